#pragma once

#include "model/reminder.h"
#include "settings/storedsettings.h"

#include <cstdint>
#include <vector>

class TRegLink;

// Reminders are kept one to a section, "reminder<N>", beside the clocks: the clock's "zone" (or
// its "offset" and "usedst"), its "label", "date" (2027-01-04), "time" (09:00), "repeat" (once,
// daily, workdays or weekly), "text" and "done" (the last instant it was told, in ISO 8601); the
// clock's own "work_days" and "holidays" where it had them. A reminder keeps its number while
// it lives, and each change rewrites its section alone, so that two bars of one user change the
// file without undoing each other, and a section that cannot be read stays as it is.
struct StoredReminder
{
    int Number = 0;
    Reminder Value;
};

struct ReminderLoad
{
    std::vector<StoredReminder> Reminders; // in the order of their numbers
    LoadNotes Notes;                       // sections that cannot be read, told and kept
};

ReminderLoad ReadReminders(TRegLink& store);

// Writes a reminder into its section as one save; number 0 gives it the first number no section
// has. The number it is stored under.
int WriteReminder(TRegLink& store, int number, const Reminder& reminder);
void RemoveReminder(TRegLink& store, int number);
// When it was told, where its section still holds a reminder (another bar may have deleted it).
void WriteReminderDone(TRegLink& store, int number, std::int64_t doneMs);

// The stored forms of its repeat, "once", "daily", "workdays" and "weekly".
QString StoredRepeat(Reminder::Repeat every);
