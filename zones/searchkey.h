#pragma once

#include <QString>

// Names as they are compared, wherever a name is looked for (places, zones, the database's files
// in any case): compatibility forms unified (full-width "ＴＯＫＹＯ", ligatures), Latin letters
// folded to ASCII the way ICU's Latin-ASCII transliteration does (ø ł ı đ æ œ ß: o l i d ae oe
// ss; accents dropped), case folded, "_" as a space, spaces simplified. Other scripts keep their
// marks: バ is not ハ, й is not и.
QString SearchKey(const QString& text);
