#pragma once

#include "timezones.h"

#include <cstdint>

// When the sun rises and sets at a place, from the standard solar position formulas (NOAA's,
// after Meeus): the moments the sun's upper edge meets a level horizon, refraction allowed for.
// Good to a minute or so away from the polar circles. Times are milliseconds since 1970-01-01
// UTC.
struct SunDay
{
    enum Kind
    {
        RisesAndSets,
        PolarNight, // the sun stays below the horizon all day
        MidnightSun // and above it
    };
    Kind Kind = RisesAndSets;
    std::int64_t RiseMs = 0, SetMs = 0;
};

// The sunrise and sunset around a day's local noon (given in UTC).
SunDay SunTimes(const GeoPoint& place, std::int64_t noonUtcMs);
