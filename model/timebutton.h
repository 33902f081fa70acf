#pragma once

#include "model/clockrecord.h"
#include "model/workinghours.h"
#include "zones/zoneclock.h"

#include <QString>
#include <cstdint>
#include <optional>

class TSpeedButton;

// One world clock on the bar: what is stored of it, its button, and what it keeps between ticks.
class TTimeButton : public ClockRecord
{
public:
    TTimeButton() = default;
    explicit TTimeButton(const ClockRecord& record) : ClockRecord(record) {}

    const ClockRecord& Record() const { return *this; }
    void SetRecord(const ClockRecord& record) { static_cast<ClockRecord&>(*this) = record; }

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
};

// The clock's working hours: its own, or its zone's country's (this computer's locale's for a
// clock that follows no zone).
WorkingHours HoursOf(const TTimeButton& entry);
// The default ones alone (what a clock without hours of its own keeps).
WorkingHours UsualHoursOf(const TTimeButton& entry);

// Whether the people at the clock are at work at an instant, and what the bar tells of it.
bool AtWork(const TTimeButton& entry, std::int64_t utcMs);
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
