#include "zones/zoneclock.h"

std::optional<int> ZoneOffsetCache::OffsetAt(const TimeZones& zones, const QString& zone,
                                             std::int64_t utcMs)
{
    if (zone.isEmpty())
        return std::nullopt;
    const unsigned generation = zones.Generation();
    const bool fresh = !FLooked || FZone != zone || FGeneration != generation;
    if (fresh) {
        *this = {};
        FLooked = true;
        FZone = zone;
        FGeneration = generation;
        FKnown = zones.IsKnown(zone);
    }
    // Ticks come a second apart: a longer step is the clock set, or the machine waking up,
    // and the offset is taken afresh then too.
    constexpr std::int64_t LongestStepMs = 60'000;
    const bool jumped = utcMs < FLastMs || utcMs - FLastMs > LongestStepMs;
    if (FKnown && (fresh || jumped || utcMs >= FUntilMs)) {
        const TimeZones::Offset offset = zones.OffsetAt(zone, utcMs);
        FUntilMs = offset.UntilMs;
        FSeconds = offset.Seconds;
    }
    FLastMs = utcMs;
    if (!FKnown)
        return std::nullopt;
    return FSeconds;
}

ClockMoment MomentOfClockTime(const std::function<int(std::int64_t utcMs)>& offsetAt,
                              std::int64_t localMs)
{
    // An offset changes at most once or twice in two days: the offsets a day either side are
    // the only ones the time can have been read with.
    constexpr std::int64_t Day = 86400000;
    const auto offsetMs = [&](std::int64_t utc) { return offsetAt(utc) * 1000LL; };
    std::optional<std::int64_t> first;
    for (const std::int64_t probe : {localMs - Day, localMs, localMs + Day}) {
        const std::int64_t utc = localMs - offsetMs(probe);
        if (offsetMs(utc) + utc == localMs && (!first || utc < *first))
            first = utc;
    }
    if (first)
        return ClockMoment{*first, false};
    // Skipped: the clocks moved forward over it. Read with the later offset the time lies
    // before the change, with the earlier one after it; the change itself is the first instant
    // after the time, found by halving.
    std::int64_t before = localMs - offsetMs(localMs + Day);
    std::int64_t after = localMs - offsetMs(localMs - Day);
    const std::int64_t earlier = offsetMs(before);
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        (offsetMs(middle) == earlier ? before : after) = middle;
    }
    return ClockMoment{after, true};
}
