/*
 * Works out what a clock reads at an instant, whether it is at work then, and the face and texts
 * shown for it. An offset comes from the zone database where that gives one, otherwise from the
 * clock's fixed offset, which SplitOffset turns into hours and minutes or rejects by throwing. The
 * usual working hours and the last face are cached in the clock itself, even through const
 * references, and a new zones generation makes both stale.
 */
#include "model/timebutton.h"

#include "model/clockinfo.h"
#include "model/datetime.h"
#include "model/holidaysat.h"
#include "model/timetext.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "zones/timezones.h"

#include <cmath>

bool LocalDstActive(std::int64_t utcMs)
{
    return Services().Daylight->IsDaylightAt(utcMs);
}

bool FollowsZone(const TTimeButton& entry)
{
    return !entry.Zone.isEmpty() && ZonesInUse().IsKnown(entry.Zone);
}

std::optional<int> ZoneOffsetAt(const TTimeButton& entry, std::int64_t utcMs)
{
    return entry.Cached.OffsetAt(ZonesInUse(), entry.Zone, utcMs);
}

double TimeAt(const TTimeButton& entry, std::int64_t utcMs)
{
    if (const std::optional<int> offset = ZoneOffsetAt(entry, utcMs))
        return DateTimeFromUnixMsecs(utcMs + std::int64_t(*offset) * 1000);
    const float o = AdjustedOffset(entry, utcMs);
    const OffsetSpan span = SplitOffset(o);
    const double utc = DateTimeFromUnixMsecs(utcMs);
    // The span is split from the absolute value, so the sign is put back here: -3.5 gives 3:30,
    // taken off UTC.
    return o > 0 ? utc + span.Value : utc - span.Value;
}

float AdjustedOffset(const TTimeButton& entry, std::int64_t utcMs)
{
    float o = entry.Offset;
    // The extra hour follows the daylight service's answer for the instant, not the place of the
    // clock.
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
    // In seconds east of UTC: 5.5 gives 19800, -3.5 gives -12600.
    return (o > 0 ? 1 : -1) * (span.Hours * 3600 + span.Minutes * 60);
}

ClockMoment MomentOfClockTime(const TTimeButton& entry, std::int64_t localMs)
{
    return MomentOfClockTime([&](std::int64_t utc) { return ClockOffsetAt(entry, utc); }, localMs);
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

WorkingHours HoursOf(const TTimeButton& entry)
{
    return entry.Work ? *entry.Work : UsualHoursOf(entry);
}

WorkingHours UsualHoursOf(const TTimeButton& entry)
{
    // Asked on every tick: whether the zone is known is looked up only when the zone or the
    // database changed.
    const TimeZones& zones = ZonesInUse();
    // The generation is compared too, as a changed database may know the same zone differently. A
    // clock that follows no known zone gets the default hours for an empty country.
    if (!entry.CachedWork || entry.CachedWork->Zone != entry.Zone ||
        entry.CachedWork->Generation != zones.Generation())
        entry.CachedWork = TTimeButton::DefaultWork{
            entry.Zone, zones.Generation(),
            DefaultWorkingHours(FollowsZone(entry) ? zones.CountryOf(entry.Zone) : QString())};
    return entry.CachedWork->Hours;
}

bool AtWork(const TTimeButton& entry, std::int64_t utcMs)
{
    return AtWorkLocal(entry, utcMs + ClockOffsetAt(entry, utcMs) * 1000LL);
}

bool AtWorkLocal(const TTimeButton& entry, std::int64_t localMs)
{
    return HoursOf(entry).CoversTime(localMs, DaysOffOf(entry));
}

WorkState WorkStateOf(const TTimeButton& entry, std::int64_t utcMs)
{
    const std::int64_t local = utcMs + ClockOffsetAt(entry, utcMs) * 1000LL;
    WorkState state = WorkStateAt(HoursOf(entry), local, DaysOffOf(entry));
    // The date is taken from the clock's local time, so the holiday named is that of its own day,
    // not of UTC's.
    if (state.What == WorkState::Holiday)
        state.Name = DayOffOn(entry, DateOfDay(DayNumber(local)));
    return state;
}

namespace {

std::int64_t SecondOf(std::int64_t ms)
{
    // Rounds down on both sides of 1970: -1 ms and -1000 ms are both second -1, where plain
    // division would put -999 to 999 ms in second 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

} // namespace

// The reference points into the clock's own cache: a later call for another second, style or
// record rewrites it, so copy what must last.
const ClockFace& TTimeButton::FaceAt(std::int64_t atMs, const FaceStyle& style) const
{
    const std::int64_t second = SecondOf(atMs);
    const unsigned generation = ZonesInUse().Generation();
    const bool sameClock = FFace && FFace->Record == Record();
    if (sameClock && FFace->Second == second && FFace->ZonesGeneration == generation &&
        FFace->Face.Style == style)
        return FFace->Face;
    if (!sameClock) {
        if (!FFace)
            FFace.emplace();
        FFace->Record = Record();
        FFace->ShownLabel = ShownLabel(Caption);
    }
    // A tick, as a rule: the clock as it was, its face anew.
    FFace->Second = second;
    FFace->ZonesGeneration = generation;
    ComputeFace(FFace->Face, *this, FFace->ShownLabel, atMs, style);
    return FFace->Face;
}

const QString& TTimeButton::DescriptionAt(std::int64_t atMs, const FaceStyle& style) const
{
    const ClockFace& face = FaceAt(atMs, style);
    // Made on first asking and kept in the face. It is written for face.AtMs, not atMs, so that it
    // agrees with a face computed earlier in the same second.
    if (!face.Description)
        face.Description =
            ClockDescription(*this, Services().Locale->Settings(), style.TimeFormat, face.AtMs);
    return *face.Description;
}

const QString& TTimeButton::CopyLineAt(std::int64_t atMs, const FaceStyle& style) const
{
    const ClockFace& face = FaceAt(atMs, style);
    // Kept apart from the description, so that asking for one text does not build the other.
    if (!face.CopyLine)
        face.CopyLine = TimeLine(*this, Services().Locale->Settings(), face.AtMs, style.TimeFormat);
    return *face.CopyLine;
}
