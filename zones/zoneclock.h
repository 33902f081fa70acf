#pragma once

#include "zones/timezones.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// A clock's view of its zone: the offset kept between ticks, and the instant a time read on the
// clock was.

// The offset of one zone, found last, and until when it holds: a tick looks nothing up. Looked
// up again when the zone's next transition has passed, the instant is not a tick after the last
// one asked for (the clock was set, the machine slept), or the database was updated.
class ZoneOffsetCache
{
public:
    // The offset of the zone at an instant, in seconds; none where the database holds no zone of
    // that name (nor for an empty one).
    std::optional<int> OffsetAt(const TimeZones& zones, const QString& zone, std::int64_t utcMs);

private:
    QString FZone;
    unsigned FGeneration = 0; // of the zone database it was taken from
    bool FKnown = false;
    bool FLooked = false;
    std::int64_t FLastMs = 0;  // the instant it was last asked for
    std::int64_t FUntilMs = 0; // it holds until this instant (the next transition)
    int FSeconds = 0;
};

// The instant at which a clock reads a date and time (given as milliseconds since 1970-01-01 as
// if that were UTC); offsetAt gives the clock's offset in seconds at an instant. A time that
// occurs twice (clocks set back) is its first instant; one the clock never reads (clocks set
// forward over it) gives the first instant after it, with Skipped set.
struct ClockMoment
{
    std::int64_t UtcMs = 0;
    bool Skipped = false;
};
ClockMoment MomentOfClockTime(const std::function<int(std::int64_t utcMs)>& offsetAt,
                              std::int64_t localMs);
