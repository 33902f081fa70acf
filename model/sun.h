#pragma once

#include "zones/timezones.h"

#include <cstdint>
#include <optional>

// When the sun rises and sets at a place, from the standard solar position formulas (NOAA's,
// after Meeus): the moments the sun's upper edge meets a level horizon, refraction allowed for
// (its centre 0.833° below it). Times are milliseconds since 1970-01-01 UTC.
struct SunDay
{
    enum Kind
    {
        RisesAndSets, // one of the two at least: near the polar circles a day may have only one
        PolarNight,   // the sun stays below the horizon all day
        MidnightSun   // and above it
    };
    Kind Kind = RisesAndSets;
    std::optional<std::int64_t> RiseMs, SetMs;
};

// The sunrise before and the sunset after the solar noon nearest a moment (a day's local noon,
// given in UTC): each searched for within half a day of that noon, so that both belong to the
// day asked about.
SunDay SunTimes(const GeoPoint& place, std::int64_t noonUtcMs);
