/*
 * Converts between calendar dates and times and a double that counts days. Encoding checks its
 * ranges and sums days. Decoding rounds to whole milliseconds, splits them into day and time of
 * day with FloorDiv, and lets CivilFromDays turn the day into a date. DateTimeFromUnixMsecs runs
 * through both directions, so it throws for years outside 1 to 9999, as EncodeDate does.
 */
#include "model/datetime.h"

#include "platform/errors.h"

#include <cmath>

namespace {

constexpr int DaysInMonth[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Day 0 (30 December 1899) is 25569 days before 1970-01-01.
constexpr std::int64_t UnixEpochDay = 25569;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division rounds towards zero; one less where the signs differ and a rest remains, so -1
    // over 86400000 gives -1 and an instant before day 0 keeps a time of day from 0 up.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Civil date of a count of days since 1970-01-01 (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& year, int& month, int& day)
{
    // Counts from 1 March of year 0, which puts the leap day last in its year. Day 0 ends with doy
    // 306 and mp 10, so 1 January, and year 1969 + 1.
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

double EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth[IsLeapYear(year)][month - 1])
        throw EConvertError(ErrorTexts::tr("Invalid argument to date encode"));
    int dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += DaysInMonth[IsLeapYear(year)][m - 1];
    const int y = year - 1;
    // 30 December 1899: 692770 + 474 - 18 + 4 + 364 - 693594 = 0.
    return y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - 693594;
}

double EncodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        msec < 0 || msec > 999)
        throw EConvertError(ErrorTexts::tr("Invalid argument to time encode"));
    return (hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + msec) / MSecsPerDay;
}

DecodedDateTime DecodeDateTime(double value)
{
    const auto ms = static_cast<std::int64_t>(std::nearbyint(value * MSecsPerDay));
    // -0.25 is day -1 with 64800000 ms left: 18:00 on 29 December 1899.
    const std::int64_t day = FloorDiv(ms, 86400000);
    std::int64_t time = ms - day * 86400000;
    DecodedDateTime d;
    CivilFromDays(day - UnixEpochDay, d.Year, d.Month, d.Day);
    // Day 0 gives 13 % 7 = 6, Saturday; the added 7 keeps days before it from a negative result.
    d.DayOfWeek = static_cast<int>((day % 7 + 7 + 6) % 7);
    d.Hour = static_cast<int>(time / 3600000);
    time %= 3600000;
    d.Minute = static_cast<int>(time / 60000);
    time %= 60000;
    d.Second = static_cast<int>(time / 1000);
    d.MSec = static_cast<int>(time % 1000);
    return d;
}

double DateTimeFromUnixMsecs(std::int64_t msecs)
{
    const std::int64_t days = FloorDiv(msecs, 86400000);
    const std::int64_t rest = msecs - days * 86400000;
    int year = 0, month = 0, day = 0;
    CivilFromDays(days, year, month, day);
    const auto ms = static_cast<int>(rest);
    return EncodeDate(year, month, day) +
           EncodeTime(ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}
