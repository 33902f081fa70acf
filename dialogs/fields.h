#pragma once

#include "model/pastedtime.h"

#include <memory>

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

class QLineEdit;
class QWidget;

// A time of day for a field: hours and minutes (minutes after midnight; 24 * 60, the day's end,
// is "24:00") in the bar's clock (its time format) and the locale's form, as the locale services
// give it.
QString TimeText(int minutes, int timeFormat);

// A date for a field or a message: the locale's short form, with the digits of the captions
// (0 to 9 in every language).
QString DateText(QDate date);

// A clock's label as a dialog's lines show it (the planner's headers and summary, the
// calendar's): one line, cut short where long, isolated; read whole in tooltips.
QString ShortLabel(const QString& caption);

// A field for a typed time or date: it reads left to right in every language ("9:05", never
// "05:9").
QLineEdit* TimeDateField(QWidget* parent);

// Where this program was built without a holiday library: what the user can do about it.
QString HolidaysMissingText();

// A time as pasted, at a clock, now. The places it may name ("10am Tokyo") are those of the
// index the clock editors search, built (half a second, once) only when the text names a place
// nothing else knows.
PastedRead ReadPastedTimeNow(const QString& text, const ClockRecord& clock);
