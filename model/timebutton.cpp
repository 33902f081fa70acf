#include "timebutton.h"

#include "datetime.h"
#include "errors.h"
#include "services.h"
#include "timezones.h"

#include <cmath>

double UtcNow()
{
    return DateTimeFromUnixMsecs(Services().Clock->UtcMsecsSinceEpoch());
}

bool LocalDstActive(std::int64_t utcMs)
{
    return Services().Daylight->IsDaylightAt(utcMs);
}

bool FollowsZone(const TTimeButton& entry)
{
    return !entry.Zone.isEmpty() && Services().Zones->IsKnown(entry.Zone);
}

namespace {

TTimeButton::ZoneCache& Refreshed(const TTimeButton& entry, std::int64_t utcMs)
{
    TTimeButton::ZoneCache& cache = entry.Cached;
    const unsigned generation = Services().Zones->Generation();
    const bool fresh = cache.Zone != entry.Zone || cache.Generation != generation;
    if (fresh) {
        cache = {};
        cache.Zone = entry.Zone;
        cache.Generation = generation;
        cache.Known = FollowsZone(entry);
    }
    // Ticks come a second apart: a longer step is the clock set, or the machine waking up,
    // and the offset is taken afresh then too.
    constexpr std::int64_t LongestStepMs = 60'000;
    const bool jumped = utcMs < cache.LastMs || utcMs - cache.LastMs > LongestStepMs;
    if (cache.Known && (fresh || jumped || utcMs >= cache.UntilMs)) {
        const TimeZones::Offset offset = Services().Zones->OffsetAt(entry.Zone, utcMs);
        cache.UntilMs = offset.UntilMs;
        cache.Seconds = offset.Seconds;
    }
    cache.LastMs = utcMs;
    return cache;
}

} // namespace

std::optional<int> ZoneOffsetAt(const TTimeButton& entry, std::int64_t utcMs)
{
    if (entry.Zone.isEmpty())
        return std::nullopt;
    const TTimeButton::ZoneCache& cache = Refreshed(entry, utcMs);
    if (!cache.Known)
        return std::nullopt;
    return cache.Seconds;
}

double CurrentTime(const TTimeButton& entry)
{
    return TimeAt(entry, Services().Clock->UtcMsecsSinceEpoch());
}

double TimeAt(const TTimeButton& entry, std::int64_t utcMs)
{
    if (const std::optional<int> offset = ZoneOffsetAt(entry, utcMs))
        return DateTimeFromUnixMsecs(utcMs + std::int64_t(*offset) * 1000);
    const float o = AdjustedOffset(entry, utcMs);
    const OffsetSpan span = SplitOffset(o);
    const double utc = DateTimeFromUnixMsecs(utcMs);
    return o > 0 ? utc + span.Value : utc - span.Value;
}

float AdjustedOffset(const TTimeButton& entry, std::int64_t utcMs)
{
    float o = entry.Offset;
    if (entry.UseDst && LocalDstActive(utcMs))
        o = o + 1.0f; // rounded to 32 bits, as the offset itself is
    return o;
}

int ClockOffsetAt(const TTimeButton& entry, std::int64_t utcMs)
{
    if (const std::optional<int> zone = ZoneOffsetAt(entry, utcMs))
        return *zone;
    const float o = AdjustedOffset(entry, utcMs);
    const OffsetSpan span = SplitOffset(o);
    return (o > 0 ? 1 : -1) * (span.Hours * 3600 + span.Minutes * 60);
}

ClockMoment MomentOfClockTime(const TTimeButton& entry, std::int64_t localMs)
{
    // An offset changes at most once or twice in two days: the offsets a day either side are
    // the only ones the time can have been read with.
    constexpr std::int64_t Day = 86400000;
    const auto offsetMs = [&](std::int64_t utc) { return ClockOffsetAt(entry, utc) * 1000LL; };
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

OffsetSpan SplitOffset(float o)
{
    const float a = std::fabs(o);
    const float wholeHours = std::floor(a);
    // Beyond 23 hours (or not a number at all) there is no time of day to encode.
    if (!(wholeHours <= 23.0f))
        throw EConvertError(ErrorTexts::tr("Invalid argument to time encode"));
    OffsetSpan span;
    span.Hours = static_cast<int>(wholeHours);
    // A float times 60 is exact in a double; nearbyint rounds ties to even. Minutes that round
    // to 60 (5.999 hours) are the next hour.
    span.Minutes = static_cast<int>(std::nearbyint((static_cast<double>(a) - span.Hours) * 60.0));
    if (span.Minutes == 60) {
        ++span.Hours;
        span.Minutes = 0;
    }
    span.Value = EncodeTime(span.Hours, span.Minutes, 0, 0);
    return span;
}
