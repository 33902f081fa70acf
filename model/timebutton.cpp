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

bool LocalDstActive()
{
    return Services().Daylight->IsDaylightNow();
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
    if (!entry.Zone.isEmpty()) {
        const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
        if (const std::optional<int> offset = ZoneOffsetAt(entry, now))
            return DateTimeFromUnixMsecs(now + std::int64_t(*offset) * 1000);
    }
    const float o = AdjustedOffset(entry);
    const OffsetSpan span = SplitOffset(o);
    const double utc = UtcNow();
    return o > 0 ? utc + span.Value : utc - span.Value;
}

float AdjustedOffset(const TTimeButton& entry)
{
    float o = entry.Offset;
    if (entry.UseDst && LocalDstActive())
        o = o + 1.0f; // rounded to 32 bits, as the offset itself is
    return o;
}

OffsetSpan SplitOffset(float o)
{
    const float a = std::fabs(o);
    const float wholeHours = std::floor(a);
    // Beyond 23 hours (or not a number at all) there is no time of day to encode.
    if (!(wholeHours <= 23.0f))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    OffsetSpan span;
    span.Hours = static_cast<int>(wholeHours);
    // A float times 60 is exact in a double; nearbyint rounds ties to even.
    span.Minutes = static_cast<int>(std::nearbyint((static_cast<double>(a) - span.Hours) * 60.0));
    span.Value = EncodeTime(span.Hours, span.Minutes, 0, 0);
    return span;
}
