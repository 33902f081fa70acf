#include "model/meetingplan.h"

#include "model/holidaysat.h"
#include "model/timebutton.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t DayMs = 86400000;
constexpr std::int64_t QuarterMs = 15 * 60000;

std::int64_t FloorTo(std::int64_t value, std::int64_t unit)
{
    const std::int64_t rest = ((value % unit) + unit) % unit;
    return value - rest;
}

std::int64_t LocalMsOf(const TTimeButton& clock, std::int64_t utcMs)
{
    return utcMs + ClockOffsetAt(clock, utcMs) * 1000LL;
}

// The first instant after from (and no later than to) at which the clock's offset is another
// than at from; to where it keeps its offset all along.
std::int64_t OffsetKeptUntil(const TTimeButton& clock, std::int64_t from, std::int64_t to)
{
    const int offset = ClockOffsetAt(clock, from);
    if (ClockOffsetAt(clock, to - 1) == offset)
        return to;
    std::int64_t kept = from, changed = to - 1; // offset at kept, another at changed
    while (changed - kept > 1) {
        const std::int64_t middle = kept + (changed - kept) / 2;
        (ClockOffsetAt(clock, middle) == offset ? kept : changed) = middle;
    }
    return changed;
}

} // namespace

int PlanDay::ColumnAt(std::int64_t utcMs) const
{
    if (utcMs < StartMs || utcMs >= EndMs)
        return -1;
    return static_cast<int>((utcMs - StartMs) / HourMs);
}

PlanDay PlanDayOf(const TTimeButton& first, QDate date)
{
    PlanDay day;
    day.Date = date;
    day.StartMs = MomentOfClockTime(first, MidnightMs(date)).UtcMs;
    day.EndMs = MomentOfClockTime(first, MidnightMs(date.addDays(1))).UtcMs;
    // A day the clock skipped altogether (a zone crossing the date line): none of its hours.
    if (day.EndMs <= day.StartMs) {
        day.EndMs = day.StartMs;
        day.Skipped = true;
    }
    return day;
}

std::int64_t MidnightMs(QDate date)
{
    return QDateTime(date, QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

QDate ClockDate(const TTimeButton& clock, std::int64_t utcMs)
{
    return QDateTime::fromMSecsSinceEpoch(LocalMsOf(clock, utcMs), QTimeZone::utc()).date();
}

int ClockHour::Hour() const
{
    return static_cast<int>((LocalStartMs - FloorTo(LocalStartMs, DayMs)) / PlanDay::HourMs);
}

QDate ClockHour::Date() const
{
    return QDateTime::fromMSecsSinceEpoch(LocalStartMs, QTimeZone::utc()).date();
}

std::vector<ClockHour> ClockHours(const TTimeButton& clock, std::int64_t fromMs, std::int64_t toMs)
{
    std::vector<ClockHour> hours;
    const WorkingHours work = HoursOf(clock);
    const DaysOff off = DaysOffOf(clock);
    std::int64_t at = fromMs;
    while (at < toMs) {
        const std::int64_t local = LocalMsOf(clock, at);
        const std::int64_t hourStart = FloorTo(local, PlanDay::HourMs);
        // The hour ends where the clock reaches the next one, or where its offset changes.
        const std::int64_t end =
            OffsetKeptUntil(clock, at, std::min(toMs, at + (hourStart + PlanDay::HourMs - local)));
        ClockHour hour;
        hour.StartMs = at;
        hour.EndMs = end;
        hour.LocalStartMs = hourStart;
        const int h = hour.Hour();
        // An hour half in working time counts as working time.
        const std::int64_t middle = hourStart + PlanDay::HourMs / 2;
        hour.Kind = work.CoversTime(middle, off) ? HourKind::Working
                    : work.CoversTime(middle)    ? HourKind::Holiday
                    : (h >= 22 || h < 6)         ? HourKind::Night
                                                 : HourKind::Awake;
        hours.push_back(hour);
        at = end;
    }
    return hours;
}

std::vector<PlanSpan> BestSpans(const std::vector<const TTimeButton*>& clocks, std::int64_t fromMs,
                                std::int64_t toMs)
{
    std::vector<PlanSpan> quarters;
    if (clocks.empty())
        return quarters;
    for (std::int64_t at = fromMs; at < toMs; at += QuarterMs) {
        // Judged at the quarter's middle, so that hours that begin or end inside it count
        // it out.
        const std::int64_t middle = at + QuarterMs / 2;
        int outside = 0;
        for (const TTimeButton* clock : clocks)
            outside += AtWork(*clock, middle) ? 0 : 1;
        quarters.push_back({at, std::min(toMs, at + QuarterMs), outside});
    }
    int fewest = std::numeric_limits<int>::max();
    for (const PlanSpan& quarter : quarters)
        fewest = std::min(fewest, quarter.Outside);
    std::vector<PlanSpan> best;
    for (const PlanSpan& quarter : quarters) {
        if (quarter.Outside != fewest)
            continue;
        if (!best.empty() && best.back().EndMs == quarter.StartMs)
            best.back().EndMs = quarter.EndMs;
        else
            best.push_back(quarter);
    }
    return best;
}
