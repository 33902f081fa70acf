#pragma once

#include "model/clockrecord.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

// "Remind me at 9:00 New York time": a date and a time of day as one clock reads them, and how
// it repeats. It keeps the clock's zone (or offset and daylight flag) and label as they were
// when it was set, so that it goes on when the clock is moved, changed or deleted. Its instants
// follow that clock through its changes: a weekly 9:00 in New York stays 9:00 there, and moves
// here. Times are milliseconds since 1970-01-01 UTC.
struct Reminder
{
    enum class Repeat
    {
        Once,
        Daily,
        WorkDays, // the clock's working days, its public holidays off
        Weekly
    };
    ClockRecord Clock; // the clock as it was: its Caption, Zone, Offset and UseDst
    QDate Date;        // the first (or only) day, at the clock
    QTime Time;        // at the clock, to the minute
    Repeat Every = Repeat::Once;
    QString Text;
    std::optional<std::int64_t> DoneMs; // the last instant it was due and told

    bool operator==(const Reminder&) const = default;
};

// The first instant after afterMs at which the reminder is due: its time on a day it falls on,
// as the clock reads it (a time the clock skips, the first one after it; a time it reads twice,
// the first of the two). None where it will not come again (a reminder once, passed; working
// days at a clock that has none), or none within the next ten years.
std::optional<std::int64_t> NextDue(const Reminder& reminder, std::int64_t afterMs);

// A reminder is told as missed when it comes this long after its moment or more: the bar was
// not running, or the computer slept.
constexpr std::int64_t MissedAfterMs = 2 * 60000;

// What a reminder owes at nowMs: the last of its moments after DoneMs (after the start of its
// first day where it was never told) that is not after nowMs, and whether that came late enough
// to be told as missed. Once told, DoneMs set to nowMs makes the next moment the one after now,
// so that a reminder missed over days comes once. None where nothing is owed.
struct OwedReminder
{
    std::int64_t AtMs = 0;
    bool Missed = false;
};
std::optional<OwedReminder> Owed(const Reminder& reminder, std::int64_t nowMs);
