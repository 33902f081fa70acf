#pragma once

#include <cstdint>

// Date-time values count days since 30 December 1899 (day 0, a Saturday); the fraction is
// the time of day.
constexpr double MSecsPerDay = 86400000.0;

// Throw EConvertError "Invalid argument to date encode" / "... time encode" out of range.
double EncodeDate(int year, int month, int day);
double EncodeTime(int hour, int minute, int second, int msec);

struct DecodedDateTime
{
    int Year = 0, Month = 0, Day = 0;
    int DayOfWeek = 0; // 0 Sunday … 6 Saturday
    int Hour = 0, Minute = 0, Second = 0, MSec = 0;
};

// Decodes after rounding to the nearest millisecond (ties to even).
DecodedDateTime DecodeDateTime(double value);

// The date-time value of a moment given in milliseconds since 1970-01-01 UTC.
double DateTimeFromUnixMsecs(std::int64_t msecs);

bool IsLeapYear(int year);
