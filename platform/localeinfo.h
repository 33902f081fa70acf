#pragma once

#include "platform/services.h"

#include <QLocale>

// Locale values taken from a Qt locale, with the built-in values wherever it gives none.
// Without its clocks' patterns, Time24Format and Time12Format are left empty: ClockTimePattern
// then asks SystemClockPattern, when first wanted (the system's locale, read at the start).
LocaleSettings LocaleSettingsFrom(const QLocale& locale, bool withClockPatterns = true);

// ClockPatternOf the system's locale, worked out once, the first time it is asked for.
const QString& SystemClockPattern(bool twelveHours);

// Qt's date/time format language turned into the program's pattern language.
QString PatternFromQtFormat(const QString& qtFormat);

// The locale's hours and minutes in the 24-hour clock (twelveHours false) or the 12-hour one,
// whichever the locale itself uses, in the program's pattern language: CLDR's pattern for that
// clock (ICU's pattern generator).
QString ClockPatternOf(const QLocale& locale, bool twelveHours);

// A locale's time format in Qt's own language, for Qt's time fields: with the morning and
// afternoon ("AP") where the locale writes "B", its day period, which Qt does not know yet.
QString QtTimeFormat(const QLocale& locale, QLocale::FormatType format);

// The single character between hours and minutes in a Qt time format, else ':'.
QChar TimeSeparatorFromQtFormat(const QString& qtFormat);

// A locale whose values are fixed by the caller; used by tests and benchmarks.
class FixedLocaleInfo final : public LocaleInfo
{
public:
    explicit FixedLocaleInfo(LocaleSettings settings = {}) : FSettings(std::move(settings)) {}
    const LocaleSettings& Settings() const override { return FSettings; }
    LocaleSettings& Mutable() { return FSettings; }

private:
    LocaleSettings FSettings;
};
