#pragma once

#include <QString>

struct LocaleSettings;

// The time text of a date-time value in the program's pattern language:
//   h hh (hour, 12-hour form when an "a" follows before any further h, or when an "ampm" came
//   since the last hour, as locales that put it first have it), n nn (minute),
//   s ss (second), z zzz (milliseconds), d dd ddd dddd (day, short and long day name),
//   m mm mmm mmmm (month, or minute right after an hour), yy yyyy, am/pm a/p ampm,
//   ":" the time separator, "/" the date separator, text in quotes as it stands.
// An empty pattern gives the short date and, unless the time is 00:00:00, the long time.
// The result is cut at 256 characters.
QString FormatDateTime(const QString& pattern, double value, const LocaleSettings& locale);

// A pattern with its seconds left out, and the separator before them: "h:nn:ss ampm" is
// "h:nn ampm".
QString WithoutSeconds(const QString& pattern);
// And without its minutes too: the hour alone, with the morning or afternoon ("9 AM", "午前9").
QString WithoutMinutes(const QString& pattern);

// Hours and minutes in the bar's clock, for times told outside the captions (tooltips, the
// planner, messages): the locale's 24-hour form for formats 0 and 1, its 12-hour form for 2
// and 3, its own short time for any other.
QString ClockTimePattern(int timeFormat, const LocaleSettings& locale);

// The pattern for a time format (0..3) with or without the day name; other formats show the
// date and time in full (the empty pattern, "c" after the day name).
QString DisplayPattern(int timeFormat, bool showDayName);

// "label : time"; throws EConvertError when longer than 4096 characters.
QString FormatCaption(const QString& label, const QString& timeText);

// The longest label shown whole: its caption fits with any time text.
constexpr qsizetype MaxLabelLength = 4096 - 3 - 256;

// A label as the bar shows it: on one line (its line breaks as spaces), cut short past
// MaxLabelLength with "…", and isolated (U+2068 … U+2069) where it holds anything that could
// turn the text after it around (right-to-left letters, an override mark).
QString ShownLabel(const QString& label);

// "label : time" as a clock shows it. On a bar read right to left the label and the time are
// each isolated, so that every caption reads right to left as a whole, whatever script its
// label begins with ("Tokyo : 10:00" as "10:00 : Tokyo" beside Hebrew captions).
QString ShownCaption(const QString& label, const QString& timeText, bool rightToLeft = false);
// The same from a label already as ShownLabel gives it (a clock's, kept from tick to tick).
QString CaptionOfShownLabel(const QString& shownLabel, const QString& timeText, bool rightToLeft);
