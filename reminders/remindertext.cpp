/*
 * Turns reminders and coming clock changes into translated sentences. An instant becomes local by
 * adding a zone's offset to its UTC milliseconds, and the sum is then formatted as if it were UTC;
 * LocalText does this formatting for WhenText and HereText, and the notices are built on WhenText.
 * Nothing is kept between calls: the caller passes the present as nowMs, while zones and locale
 * settings are read from shared services. A clock that yields no offset raises an exception, which
 * ReminderNotice and ChangesAhead catch and WhenText lets through.
 */
#include "reminders/remindertext.h"

#include "model/clockinfo.h"
#include "model/datetime.h"
#include "model/meetingplan.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>
#include <algorithm>

namespace {

constexpr std::int64_t DayMs = 24 * 3600000LL;

// The offset is already in localMs, so it is read as UTC; the computer's zone would add a second
// offset. 23:30 UTC at +05:30 arrives as 05:00 and gives the next day.
QDate DateOf(std::int64_t localMs)
{
    return QDateTime::fromMSecsSinceEpoch(localMs, QTimeZone::utc()).date();
}

// A local instant (milliseconds as if UTC) as the bar tells times, its date first where it is
// not the day of today.
QString LocalText(std::int64_t localMs, QDate today, int timeFormat)
{
    const LocaleSettings& locale = Services().Locale->Settings();
    const double at = DateTimeFromUnixMsecs(localMs);
    QString text = FormatDateTime(ClockTimePattern(timeFormat, locale), at, locale);
    if (DateOf(localMs) != today)
        text = FormatDateTime(locale.ShortDateFormat, at, locale) + u' ' + text;
    return Isolated(text);
}

} // namespace

// 14:00 UTC is 9:00 at a clock five hours behind and 15:00 at a computer one hour ahead. Offsets
// are taken at both instants, as a clock change may lie between atMs and nowMs.
QString WhenText(const ClockRecord& record, std::int64_t atMs, int timeFormat, std::int64_t nowMs)
{
    const TTimeButton clock(record);
    const int there = ClockOffsetAt(clock, atMs), thereNow = ClockOffsetAt(clock, nowMs);
    const int here = ZonesInUse().LocalOffsetAt(atMs), hereNow = ZonesInUse().LocalOffsetAt(nowMs);
    return ReminderTexts::tr("%1 %2, %3 here", "9:00 AM New York, 3:00 PM here")
        .arg(LocalText(atMs + there * 1000LL, DateOf(nowMs + thereNow * 1000LL), timeFormat),
             Isolated(record.Caption),
             LocalText(atMs + here * 1000LL, DateOf(nowMs + hereNow * 1000LL), timeFormat));
}

QString HereText(std::int64_t atMs, int timeFormat, std::int64_t nowMs)
{
    const TimeZones& zones = ZonesInUse();
    return LocalText(atMs + zones.LocalOffsetAt(atMs) * 1000LL,
                     DateOf(nowMs + zones.LocalOffsetAt(nowMs) * 1000LL), timeFormat);
}

QString AtClockText(const Reminder& reminder, int timeFormat)
{
    const LocaleSettings& locale = Services().Locale->Settings();
    // The time of day is counted from the epoch's midnight, with no zone involved: 9:30 is 570
    // minutes, 34,200,000 ms. Only hours and minutes are taken.
    const double at =
        DateTimeFromUnixMsecs((reminder.Time.hour() * 60 + reminder.Time.minute()) * 60000LL);
    return ReminderTexts::tr("%1 %2", "9:00 AM New York")
        .arg(Isolated(FormatDateTime(ClockTimePattern(timeFormat, locale), at, locale)),
             Isolated(reminder.Clock.Caption));
}

QString RepeatText(Reminder::Repeat every)
{
    switch (every) {
    case Reminder::Repeat::Once:
        return ReminderTexts::tr("Once");
    case Reminder::Repeat::Daily:
        return ReminderTexts::tr("Every day");
    case Reminder::Repeat::WorkDays:
        return ReminderTexts::tr("Working days");
    case Reminder::Repeat::Weekly:
        return ReminderTexts::tr("Every week");
    }
    return {};
}

// Key stays 0 here; ReminderSchedule::Check sets it to the reminder's number, and without that a
// snooze would be ignored.
Notice ReminderNotice(const Reminder& reminder, const OwedReminder& owed, int timeFormat,
                      std::int64_t nowMs)
{
    Notice notice;
    // A text edited by hand may be any length: a notice shows its beginning.
    constexpr qsizetype Most = 200;
    // 200 characters fit whole; 201 become the first 199 and an ellipsis, so the title stays
    // within Most. A text of spaces alone counts as none.
    notice.Title =
        reminder.Text.trimmed().isEmpty()
            ? ReminderTexts::tr("Reminder at %1").arg(QuotedInMessage(reminder.Clock.Caption))
        : reminder.Text.size() <= Most ? reminder.Text
                                       : reminder.Text.left(Most - 1) + QChar(0x2026);
    try {
        const QString when = WhenText(reminder.Clock, owed.AtMs, timeFormat, nowMs);
        notice.Body = owed.Missed ? ReminderTexts::tr("Missed at %1", "Missed at 9:00 AM New "
                                                                      "York, 3:00 PM here")
                                        .arg(when)
                                  : when;
    } catch (const Exception&) {
        // A clock without a time of day has no moment to tell; the text alone is told.
    }
    return notice;
}

namespace {

// How a clock stands to another: "New York will be 4 h behind London until 1 November".
QString StandingText(const QString& other, int difference, const QString& changing,
                     std::optional<std::int64_t> untilLocalMs)
{
    const LocaleSettings& locale = Services().Locale->Settings();
    const QString until =
        untilLocalMs ? Isolated(FormatDateTime(locale.LongDateFormat,
                                               DateTimeFromUnixMsecs(*untilLocalMs), locale))
                     : QString();
    // difference is in seconds, other minus changing: -14400 for New York against London reads "4
    // h behind". Each case is a whole sentence, because word order differs between languages.
    if (difference == 0)
        return untilLocalMs ? ReminderTexts::tr("%1 will show the same time as %2 until %3.")
                                  .arg(Isolated(other), Isolated(changing), until)
                            : ReminderTexts::tr("%1 will show the same time as %2.")
                                  .arg(Isolated(other), Isolated(changing));
    const QString span = DurationText(difference);
    if (difference > 0)
        return untilLocalMs ? ReminderTexts::tr("%1 will be %2 ahead of %3 until %4.")
                                  .arg(Isolated(other), span, Isolated(changing), until)
                            : ReminderTexts::tr("%1 will be %2 ahead of %3.")
                                  .arg(Isolated(other), span, Isolated(changing));
    return untilLocalMs ? ReminderTexts::tr("%1 will be %2 behind %3 until %4.")
                              .arg(Isolated(other), span, Isolated(changing), until)
                        : ReminderTexts::tr("%1 will be %2 behind %3.")
                              .arg(Isolated(other), span, Isolated(changing));
}

} // namespace

std::vector<ChangeNotice> ChangesAhead(const std::vector<ClockRecord>& clocks,
                                       const std::vector<Reminder>& reminders, int timeFormat,
                                       std::int64_t nowMs)
{
    std::vector<ChangeNotice> found;
    const TimeZones& zones = ZonesInUse();
    const LocaleSettings& locale = Services().Locale->Settings();
    QSet<QString> seen;
    for (const ClockRecord& record : clocks) {
        const TTimeButton clock(record);
        if (!FollowsZone(clock) || seen.contains(record.Zone))
            continue;
        // The first clock of a zone gives the notice its caption; later clocks of that zone add no
        // second one.
        seen.insert(record.Zone);
        const std::optional<TimeZones::Change> change = zones.NextChange(record.Zone, nowMs);
        // A quick bound, and wide enough: 9:00 two days earlier lies about 63 hours at most before
        // the end of the day of the change.
        if (!change || change->AtMs - nowMs > 4 * DayMs)
            continue;
        // 9:00 here, two days before the day the clocks change here.
        const QDate day = DateOf(change->AtMs + zones.LocalOffsetAt(change->AtMs) * 1000LL);
        const std::int64_t nine = MidnightMs(day.addDays(-2)) + 9 * 3600000LL;
        // nine is local time written as UTC, so the present offset comes off first. For a change
        // at 01:00 UTC on Sunday 25 October 2026, seen from London, nine is Friday 09:00; London
        // is still an hour ahead, and telling starts at 08:00 UTC.
        if (nowMs < nine - zones.LocalOffsetAt(nowMs) * 1000LL)
            continue;
        const int moved = change->After - change->Before;
        // Dated by the offset before the change: a clock going back from midnight to 23:00 would
        // otherwise be dated a day early.
        const double at = DateTimeFromUnixMsecs(change->AtMs + change->Before * 1000LL);
        QStringList lines;
        lines << (moved > 0 ? ReminderTexts::tr("%1: %2's clocks go forward %3.",
                                                "Sunday, March 28, 2027: London's clocks go "
                                                "forward 1 h.")
                            : ReminderTexts::tr("%1: %2's clocks go back %3.",
                                                "Sunday, October 25, 2026: London's clocks go "
                                                "back 1 h."))
                     .arg(Isolated(FormatDateTime(locale.LongDateFormat, at, locale)),
                          Isolated(record.Caption), DurationText(moved));
        // The others whose difference to it changes, until the next change of either.
        int told = 0;
        for (const ClockRecord& otherRecord : clocks) {
            // Compared by address, so only this very record is left out. At most six lines are
            // told, counting only clocks whose difference changes.
            if (&otherRecord == &record || told == 6)
                continue;
            try {
                const TTimeButton other(otherRecord);
                // AtMs - 1 is the last millisecond under the old offset. When London falls back,
                // New York goes from -18000 to -14400 seconds against it and is told as 4 h
                // behind; a clock that shifts at the same instant by the same amount is passed
                // over.
                const int before =
                    ClockOffsetAt(other, change->AtMs - 1) - ClockOffsetAt(clock, change->AtMs - 1);
                const int after =
                    ClockOffsetAt(other, change->AtMs) - ClockOffsetAt(clock, change->AtMs);
                if (before == after)
                    continue;
                // The new standing lasts until whichever zone changes first: for London and New
                // York in October 2026, New York's change on 1 November. If no further change is
                // known, the sentence has no end date.
                std::optional<std::int64_t> until;
                if (const auto next = zones.NextChange(record.Zone, change->AtMs))
                    until = next->AtMs;
                if (FollowsZone(other))
                    if (const auto next = zones.NextChange(otherRecord.Zone, change->AtMs))
                        until = until ? std::min(*until, next->AtMs) : next->AtMs;
                std::optional<std::int64_t> untilLocal;
                if (until)
                    untilLocal = *until + ClockOffsetAt(clock, *until) * 1000LL;
                lines << StandingText(otherRecord.Caption, after, record.Caption, untilLocal);
                ++told;
            } catch (const Exception&) {
                // A clock without a time of day stands in no relation to it.
            }
        }
        // Reminders whose instant here moves: their clock and this computer part or meet.
        QStringList moving;
        for (const Reminder& reminder : reminders) {
            try {
                const TTimeButton at(reminder.Clock);
                // A reminder's time here moves only if this difference jumps. For a London
                // reminder on a computer in Paris it is -3600 on both sides, as both change
                // together, so nothing is told.
                const auto apart = [&](std::int64_t ms) {
                    return ClockOffsetAt(at, ms) - zones.LocalOffsetAt(ms);
                };
                if (apart(change->AtMs - 1) == apart(change->AtMs))
                    continue;
                const std::optional<std::int64_t> next = NextDue(reminder, change->AtMs);
                if (!next || moving.size() == 6)
                    continue;
                const QString name = reminder.Text.trimmed().isEmpty()
                                         ? AtClockText(reminder, timeFormat)
                                         : QuotedInMessage(reminder.Text, 40);
                moving << ReminderTexts::tr("%1 comes at %2",
                                            "“stand-up” comes at 9:00 AM New York, 3:00 PM here")
                              .arg(name, WhenText(reminder.Clock, *next, timeFormat, nowMs));
            } catch (const Exception&) {
            }
        }
        if (!moving.isEmpty())
            lines << ReminderTexts::tr("Reminders whose time here moves: %1.")
                         .arg(moving.join(QStringLiteral("; ")));
        Notice notice;
        notice.Title = ReminderTexts::tr("Clocks change at %1").arg(Isolated(record.Caption));
        notice.Body = lines.join(u'\n');
        // These notices keep Key 0, which ReminderSchedule::Snooze ignores, so no snooze is
        // offered.
        notice.Snooze = false;
        // The key ends in the instant after the last "@", as in "Europe/London@1792890000000";
        // SaveToldChanges reads it back from there to drop old entries, so the form must stay.
        found.push_back({record.Zone + u'@' + QString::number(change->AtMs), notice});
    }
    return found;
}
