#pragma once

#include <QDate>
#include <cstdint>
#include <vector>

class TTimeButton;

// The planner's day: one day of the first clock, from its midnight to the next (23 or 25 hours
// on a day its clocks change), laid out in hour columns from that midnight; each column is one
// moment for every clock. A day the clock skipped altogether (a zone that moved across the date
// line) has no columns. Times are milliseconds since 1970-01-01 UTC. Throws as ClockOffsetAt
// does for a clock with no time of day.
struct PlanDay
{
    static constexpr std::int64_t HourMs = 3600000;
    QDate Date;
    std::int64_t StartMs = 0, EndMs = 0;
    bool Skipped = false;

    int Columns() const { return static_cast<int>((EndMs - StartMs + HourMs - 1) / HourMs); }
    std::int64_t ColumnStart(int column) const { return StartMs + column * HourMs; }
    // The column an instant falls in; -1 outside the day.
    int ColumnAt(std::int64_t utcMs) const;
};
PlanDay PlanDayOf(const TTimeButton& first, QDate date);
// The first clock's date at an instant.
QDate ClockDate(const TTimeButton& clock, std::int64_t utcMs);
// A date's midnight as milliseconds since 1970-01-01 as if that were UTC: a clock's local time
// in the form MomentOfClockTime takes.
std::int64_t MidnightMs(QDate date);

// What an hour at a clock is to the people there: within their working hours, awake around
// them (mornings, evenings, days off), night (22:00 to 6:00), or working hours on a public
// holiday, not worked.
enum class HourKind
{
    Working,
    Awake,
    Night,
    Holiday
};

// One of a clock's own hours, as much of it as falls in the span asked for: from StartMs to
// EndMs, the clock reading LocalStartMs (as if its time were UTC) at the hour's start. A clock
// whose offset is not whole hours from the first's has its hours across the columns.
struct ClockHour
{
    std::int64_t StartMs = 0, EndMs = 0;
    std::int64_t LocalStartMs = 0;
    HourKind Kind = HourKind::Awake;
    int Hour() const;   // 0 … 23, of the clock
    QDate Date() const; // of the clock
};
std::vector<ClockHour> ClockHours(const TTimeButton& clock, std::int64_t fromMs, std::int64_t toMs);

// Stretches of the day (quarter hours from its start) where the fewest clocks are outside their
// working hours: Outside 0 where everyone is at work. Contiguous quarters join; none for no
// clocks.
struct PlanSpan
{
    std::int64_t StartMs = 0, EndMs = 0;
    int Outside = 0;
};
std::vector<PlanSpan> BestSpans(const std::vector<const TTimeButton*>& clocks, std::int64_t fromMs,
                                std::int64_t toMs);
