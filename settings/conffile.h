#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMap>
#include <QString>

// The settings file's format: INI as people write it by hand, UTF-8. Values are texts as
// written (commas and all), or quoted with C escapes; [General] is the top level, so a value
// there is keyed by its name alone and one in a section by "section/name".

// The messages of the settings store, in the user's language.
class SettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(SettingsTexts)
};

// A value as it stands in the file. Typed values (written by other programs in QSettings'
// @Variant(...) or @ByteArray(...) forms) are no texts: they are kept as written.
struct StoredValue
{
    QString Text;
    bool Typed = false;
    bool operator==(const StoredValue&) const = default;
};

using ConfValues = QMap<QString, StoredValue>;

struct ParsedConf
{
    ConfValues Values;
    // Something in the file is no setting, is not valid UTF-8, or is there twice (a section or
    // a value): what could be read is in Values, and the file must be kept aside before it is
    // replaced.
    bool Damaged = false;
    QString Problem; // the first such thing, and its line: "line 7: the section [button1] is there
                     // a second time"
};

ParsedConf ParseConf(const QByteArray& bytes);

// The file for a set of values: the top level first, then each section in order. Parsing it
// gives the same values back, undamaged.
QByteArray SerializeConf(const ConfValues& values);
