#pragma once

#include "model/clockface.h"
#include "model/clockrecord.h"
#include "model/workinghours.h"
#include "zones/zoneclock.h"

#include <QString>
#include <cstdint>
#include <optional>

class TSpeedButton;

// One world clock on the bar: what is stored of it, its button, what it shows and what it keeps
// between ticks.
class TTimeButton : public ClockRecord
{
public:
    TTimeButton() = default;
    explicit TTimeButton(const ClockRecord& record) : ClockRecord(record) {}

    const ClockRecord& Record() const { return *this; }
    void SetRecord(const ClockRecord& record) { static_cast<ClockRecord&>(*this) = record; }

    // What the clock shows at an instant in a style (see ClockFace): computed when first asked
    // for that second and style, and kept until another is asked for or the clock changes.
    const ClockFace& FaceAt(std::int64_t atMs, const FaceStyle& style) const;
    // That face's description (ClockDescription) and line of Copy Times (TimeLine), made once.
    const QString& DescriptionAt(std::int64_t atMs, const FaceStyle& style) const;
    const QString& CopyLineAt(std::int64_t atMs, const FaceStyle& style) const;

    TSpeedButton* Button = nullptr; // owned by the bar window

    mutable ZoneOffsetCache Cached; // of Zone
    // The default working hours found last, for the zone (and database) they were found for.
    struct DefaultWork
    {
        QString Zone;
        unsigned Generation = 0;
        WorkingHours Hours;
    };
    mutable std::optional<DefaultWork> CachedWork;
    // The usual holiday region found last, for what it was found for (see holidaysat.h).
    struct UsualHolidays
    {
        QString Zone;
        const void* Book = nullptr;
        unsigned Generation = 0;
        QString Language;
        QString Region;
    };
    mutable std::optional<UsualHolidays> CachedHolidays;

private:
    struct KeptFace
    {
        std::int64_t Second = 0;
        unsigned ZonesGeneration = 0;
        ClockRecord Record; // the face is of: a clock changed in place shows anew
        QString ShownLabel; // of Record
        ClockFace Face;
    };
    mutable std::optional<KeptFace> FFace;
};

// The clock's working hours: its own, or its zone's country's (this computer's locale's for a
// clock that follows no zone).
WorkingHours HoursOf(const TTimeButton& entry);
// The default ones alone (what a clock without hours of its own keeps).
WorkingHours UsualHoursOf(const TTimeButton& entry);

// Whether the people at the clock are at work at an instant (or a time of theirs, as
// milliseconds since 1970-01-01 as if that were UTC), their public holidays off; and what the
// bar tells of it.
bool AtWork(const TTimeButton& entry, std::int64_t utcMs);
bool AtWorkLocal(const TTimeButton& entry, std::int64_t localMs);
WorkState WorkStateOf(const TTimeButton& entry, std::int64_t utcMs);

// Whether the local machine is in daylight saving time at an instant (milliseconds since
// 1970-01-01 UTC); asked afresh on every call.
bool LocalDstActive(std::int64_t utcMs);

// The date-time at the clock at an instant (milliseconds since 1970-01-01 UTC): now, or a moment
// the bar shows ahead of or behind now. Throws EConvertError when its offset cannot be turned
// into a time of day.
double TimeAt(const TTimeButton& entry, std::int64_t utcMs);

// The offset in hours with the daylight hour added where the clock asks for it and the local
// machine observes daylight saving time at the instant.
float AdjustedOffset(const TTimeButton& entry, std::int64_t utcMs);

// How far the clock is ahead of UTC at an instant, in seconds: its zone's offset, or its fixed
// offset in whole minutes with the daylight hour where it asks for it. Throws as TimeAt does.
int ClockOffsetAt(const TTimeButton& entry, std::int64_t utcMs);

// The instant at which the clock reads a date and time: see zoneclock.h.
ClockMoment MomentOfClockTime(const TTimeButton& entry, std::int64_t localMs);

// Whole hours and minutes of an offset's magnitude, rounded to the minute, and the span they
// make as a time of day. Throws EConvertError "Invalid argument to time encode" beyond 23 hours
// 59 minutes.
struct OffsetSpan
{
    int Hours = 0, Minutes = 0;
    double Value = 0;
};
OffsetSpan SplitOffset(float hours);

// Whether the clock follows a zone the system knows.
bool FollowsZone(const TTimeButton& entry);

// The offset of the clock's zone at an instant, in seconds; none where the clock follows no
// zone the system knows. Kept between ticks (see ZoneOffsetCache).
std::optional<int> ZoneOffsetAt(const TTimeButton& entry, std::int64_t utcMs);
