#pragma once

#include "model/reminder.h"
#include "reminders/notices.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class ReminderTexts
{
    Q_DECLARE_TR_FUNCTIONS(Reminders)
};

// "9:00 AM New York, 3:00 PM here": an instant at the reminder's clock and at this computer, in
// the bar's clock; each with its date where that is not the day of nowMs there.
QString WhenText(const ClockRecord& clock, std::int64_t atMs, int timeFormat, std::int64_t nowMs);
// An instant at this computer alone, its date first where that is not today: "3:00 PM",
// "12/21/2026 3:00 PM".
QString HereText(std::int64_t atMs, int timeFormat, std::int64_t nowMs);
// The time alone at the clock, with its label: "9:00 AM New York".
QString AtClockText(const Reminder& reminder, int timeFormat);
// "Once", "Every day", "Working days", "Every week".
QString RepeatText(Reminder::Repeat every);

// What a reminder says when it is due, or when it comes late ("Missed at …").
Notice ReminderNotice(const Reminder& reminder, const OwedReminder& owed, int timeFormat,
                      std::int64_t nowMs);

// The changes of the clocks' zones to tell at nowMs: each on the day two days before it (at
// 9:00 here, or later), until it happens; what moves, how the other clocks then stand to it,
// and which reminders' times here move. Key: the zone and the instant, as told is to keep.
struct ChangeNotice
{
    QString Key;
    Notice Told;
};
std::vector<ChangeNotice> ChangesAhead(const std::vector<ClockRecord>& clocks,
                                       const std::vector<Reminder>& reminders, int timeFormat,
                                       std::int64_t nowMs);
