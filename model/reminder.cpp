#include "model/reminder.h"

#include "model/holidaysat.h"
#include "model/meetingplan.h"
#include "model/timebutton.h"
#include "platform/errors.h"

#include <algorithm>

namespace {

bool FallsOn(const Reminder& reminder, const TTimeButton& clock, const WorkingHours& hours,
             QDate date)
{
    if (date < reminder.Date)
        return false;
    switch (reminder.Every) {
    case Reminder::Repeat::Once:
        return date == reminder.Date;
    case Reminder::Repeat::Daily:
        return true;
    case Reminder::Repeat::WorkDays:
        return hours.Days[std::size_t(date.dayOfWeek() - 1)] && DayOffOn(clock, date).isEmpty();
    case Reminder::Repeat::Weekly:
        return reminder.Date.daysTo(date) % 7 == 0;
    }
    return false;
}

} // namespace

std::optional<std::int64_t> NextDue(const Reminder& reminder, std::int64_t afterMs)
{
    if (!reminder.Date.isValid() || !reminder.Time.isValid())
        return std::nullopt;
    TTimeButton clock;
    clock.SetRecord(reminder.Clock);
    const WorkingHours hours = HoursOf(clock);
    if (reminder.Every == Reminder::Repeat::WorkDays &&
        std::find(hours.Days.begin(), hours.Days.end(), true) == hours.Days.end())
        return std::nullopt;
    try {
        // From the clock's date a day before: a time it skips may be due on the day after.
        QDate date = std::max(reminder.Date, ClockDate(clock, afterMs).addDays(-1));
        const QDate last = date.addYears(10);
        for (; date <= last; date = date.addDays(1)) {
            if (!FallsOn(reminder, clock, hours, date)) {
                if (reminder.Every == Reminder::Repeat::Once && date > reminder.Date)
                    return std::nullopt;
                continue;
            }
            const std::int64_t local =
                MidnightMs(date) + (reminder.Time.hour() * 60 + reminder.Time.minute()) * 60000LL;
            const std::int64_t at = MomentOfClockTime(clock, local).UtcMs;
            if (at > afterMs)
                return at;
            if (reminder.Every == Reminder::Repeat::Once)
                return std::nullopt;
        }
    } catch (const Exception&) {
        // A clock with no time of day has no moment to remind at.
    }
    return std::nullopt;
}

std::optional<OwedReminder> Owed(const Reminder& reminder, std::int64_t nowMs)
{
    if (!reminder.Date.isValid())
        return std::nullopt;
    // No clock is more than a day and a few hours from UTC.
    constexpr std::int64_t DayMs = 24 * 3600000LL;
    const std::int64_t from = reminder.DoneMs.value_or(MidnightMs(reminder.Date) - 2 * DayMs);
    std::optional<std::int64_t> at = NextDue(reminder, from);
    if (!at || *at > nowMs)
        return std::nullopt;
    // Long away: the last moment is found from a few weeks before now, not step by step.
    constexpr std::int64_t Weeks = 6 * 7 * DayMs;
    if (*at < nowMs - Weeks)
        if (const std::optional<std::int64_t> late = NextDue(reminder, nowMs - Weeks);
            late && *late <= nowMs)
            at = late;
    while (const std::optional<std::int64_t> next = NextDue(reminder, *at)) {
        if (*next > nowMs)
            break;
        at = next;
    }
    return OwedReminder{*at, nowMs - *at >= MissedAfterMs};
}
