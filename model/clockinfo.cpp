/*
 * Puts into words what a clock shows at one instant: its hover description, its pasted lines and
 * the texts for a shift of the bar. Each text starts from a UTC instant, adds the clock's offset
 * in force then, and formats the sum as if it were UTC, so a value called local here already
 * carries its offset. The description and the pasted lines are assembled from the smaller texts
 * for offsets, durations, work and sun. Calendar, zone and formatting failures raised as Exception
 * end up as words in the result instead of reaching the caller.
 */
#include "model/clockinfo.h"

#include "model/datetime.h"
#include "model/holidaysat.h"
#include "model/sun.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "zones/timezones.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <functional>

// What hovering a clock tells, in the user's language.
class ClockInfo
{
    // Gives tr() under the context "ClockInfo". Translations are looked up by that name, so
    // renaming the class would lose them.
    Q_DECLARE_TR_FUNCTIONS(ClockInfo)
};

// The split works on the size and the sign is put back afterwards: 5.5 gives 5 hours and 30
// minutes, so 19800 seconds and "UTC+5:30". Zero takes the minus branch harmlessly, since minus
// nothing is still "UTC".
QString FixedOffsetName(float hours)
{
    try {
        const OffsetSpan span = SplitOffset(hours);
        return UtcOffsetText((hours > 0 ? 1 : -1) * (span.Hours * 3600 + span.Minutes * 60));
    } catch (const EConvertError&) {
        // No time of day: the number as it is.
        return QStringLiteral("UTC") + (hours > 0 ? QChar(u'+') : QChar(0x2212)) +
               QString::number(std::fabs(hours));
    }
}

QString DurationText(int seconds)
{
    // Seconds short of a minute are dropped, and the sign with them: -19800 gives 330 minutes,
    // then "5 h 30 min". A span under a minute reads "0 min".
    const int minutes = std::abs(seconds) / 60;
    const int h = minutes / 60, m = minutes % 60;
    if (h != 0 && m != 0)
        return ClockInfo::tr("%1 h %2 min", "hours and minutes").arg(h).arg(m);
    if (h != 0)
        return ClockInfo::tr("%1 h", "hours").arg(h);
    return ClockInfo::tr("%1 min", "minutes").arg(m);
}

QString DifferenceText(int clockSeconds, int localSeconds)
{
    const int difference = clockSeconds - localSeconds;
    // Integer division rounds towards zero, so up to 59 seconds either way still count as the same
    // time.
    if (difference / 60 == 0)
        return ClockInfo::tr("same time", "as this computer's clock");
    // The sign only picks the wording, as DurationText drops it: 19800 against -14400 is 34200
    // seconds, "9 h 30 min ahead".
    return (difference > 0 ? ClockInfo::tr("%1 ahead", "of this computer's clock: 5 h 30 min")
                           : ClockInfo::tr("%1 behind", "this computer's clock: 9 h"))
        .arg(DurationText(difference));
}

namespace {

QString DateText(std::int64_t localMs, const LocaleSettings& locale)
{
    // The date is formatted without a further shift; a plain UTC instant passed here could name
    // the neighbouring day.
    return FormatDateTime(locale.LongDateFormat, DateTimeFromUnixMsecs(localMs), locale);
}

} // namespace

namespace {

// The hour a time shows (in the 12-hour clock 1 to 12): languages that say "at one" and "at two"
// differently (Spanish "a la 1:00", "a las 2:00") choose their words by it.
int ShownHour(int hour, int timeFormat, const LocaleSettings& locale)
{
    const bool twelve =
        ClockTimePattern(timeFormat, locale).contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    // Midnight and noon both show as 12 in the 12-hour clock, where the remainder alone would give
    // 0; 13 becomes 1.
    return twelve ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
}

} // namespace

// The meaning of state.Minutes depends on the state: the minute of the day when work ends for
// AtWork, the minutes still to wait for StartsSoon.
QString WorkText(const WorkState& state, const LocaleSettings& locale, int timeFormat)
{
    switch (state.What) {
    case WorkState::AtWork:
        // An end at 24:00 or later is no time of day that could be shown, so none is named. This
        // also keeps the hour given to EncodeTime below 24.
        if (state.Minutes >= 24 * 60)
            return ClockInfo::tr("At work");
        // The number passed to tr only chooses the plural form, as the text has no %n; the time
        // itself goes in through %1. An end of 1020 minutes is 17:00, which chooses by 17, or by 5
        // in a 12-hour format.
        return ClockInfo::tr("At work until %1", "17:00; by the hour shown",
                             ShownHour(state.Minutes / 60, timeFormat, locale))
            .arg(Isolated(FormatDateTime(ClockTimePattern(timeFormat, locale),
                                         EncodeTime(state.Minutes / 60, state.Minutes % 60, 0, 0),
                                         locale)));
    case WorkState::StartsSoon:
        return ClockInfo::tr("Starts work in %n min", nullptr, state.Minutes);
    case WorkState::DayOff:
        return ClockInfo::tr("Weekend", "not a working day");
    case WorkState::NoWorkDays:
        return ClockInfo::tr("No working days", "working hours set for no day of the week");
    case WorkState::Night:
        return ClockInfo::tr("Night", "not at work, 22:00 to 6:00");
    case WorkState::Holiday: {
        QString text =
            state.Name.isEmpty()
                ? ClockInfo::tr("Public holiday")
                : ClockInfo::tr("Public holiday: %1", "Christmas Day").arg(Isolated(state.Name));
        if (state.BackMs) {
            // BackMs is shown without adding an offset, so it has to be in the clock's own
            // reckoning already.
            const double back = DateTimeFromUnixMsecs(*state.BackMs);
            // Both values go into one arg call, so nothing inside the formatted date can be taken
            // for the second placeholder.
            text += u'\n' + ClockInfo::tr("Back at work %1, %2",
                                          "Tuesday, December 29, 2026; 9:00 AM; by the hour shown",
                                          ShownHour(DecodeDateTime(back).Hour, timeFormat, locale))
                                .arg(FormatDateTime(locale.LongDateFormat, back, locale),
                                     Isolated(FormatDateTime(ClockTimePattern(timeFormat, locale),
                                                             back, locale)));
        }
        return text;
    }
    // Leaves the switch for the general wording below, which a state without a case of its own
    // would get too.
    case WorkState::OffWork:
        break;
    }
    return ClockInfo::tr("Outside working hours");
}

namespace {

// The clock's holidays on the day that are no days off ("Christmas Eve", "Mother's Day"), told
// without stopping work; empty for none.
QString ObservancesLine(const TTimeButton& entry, std::int64_t localMs)
{
    QStringList names;
    // The day is counted from the clock's local time, so near midnight it can differ from the UTC
    // date.
    for (const Holiday& holiday : HolidaysOn(entry, DateOfDay(DayNumber(localMs))))
        if (!holiday.DayOff && !names.contains(holiday.Name))
            names << Isolated(holiday.Name);
    // An empty result tells ClockDescription to leave the line out altogether.
    return names.isEmpty()
               ? QString()
               : ClockInfo::tr("Today: %1", "holidays that are not days off: Mother's Day")
                     .arg(names.join(ClockInfo::tr(", ", "between holidays")));
}

} // namespace

namespace {

// "Sunrise 8:45 AM, sunset 3:13 PM" on the clock's own day, at the clock's time (its offset
// at each moment from offsetAt, in seconds), to the nearest minute as tables give them.
QString SunLine(const GeoPoint& place, std::int64_t now,
                const std::function<int(std::int64_t)>& offsetAt, const LocaleSettings& locale,
                int timeFormat)
{
    constexpr std::int64_t Day = 86400000;
    const std::int64_t local = now + offsetAt(now) * 1000LL;
    // Finds the UTC instant of noon on the clock's own date. At 02:00 UTC on the 16th with an
    // offset of -5 h the clock reads 21:00 on the 15th, so noon is 17:00 UTC on the 15th. The
    // remainder is made positive because a time before 1970 would otherwise round to the wrong
    // midnight.
    const std::int64_t noon =
        local - ((local % Day) + Day) % Day + Day / 2 - offsetAt(now) * 1000LL;
    const SunDay day = SunTimes(place, noon);
    if (day.Kind == SunDay::PolarNight)
        return ClockInfo::tr("Polar night");
    if (day.Kind == SunDay::MidnightSun)
        return ClockInfo::tr("Midnight sun");
    const QString pattern = ClockTimePattern(timeFormat, locale);
    const auto shown = [&](std::int64_t utc) {
        // Adding half a minute before the division rounds to the nearest one: 8:44:30 becomes
        // 8:45, 8:44:29 becomes 8:44. The offset is then asked for that very minute, so sunrise
        // and sunset each get their own on a day when the clocks change.
        const std::int64_t minute = (utc + 30000) / 60000 * 60000;
        return Isolated(FormatDateTime(
            pattern, DateTimeFromUnixMsecs(minute + offsetAt(minute) * 1000LL), locale));
    };
    // Past the two polar kinds at least one of the times must be set: where one is missing, the
    // other is read without a check.
    if (!day.SetMs)
        return ClockInfo::tr("Sunrise %1, no sunset", "near the poles: the sun stays up")
            .arg(shown(*day.RiseMs));
    if (!day.RiseMs)
        return ClockInfo::tr("No sunrise, sunset %1", "near the poles: the sun was up already")
            .arg(shown(*day.SetMs));
    return ClockInfo::tr("Sunrise %1, sunset %2").arg(shown(*day.RiseMs), shown(*day.SetMs));
}

} // namespace

QString UtcOffsetText(int seconds)
{
    // Caught first so that an offset of less than a minute gets no sign and no zero.
    if (seconds / 60 == 0)
        return QStringLiteral("UTC");
    const int minutes = std::abs(seconds) / 60;
    // The sign comes from the seconds and not from the hours, which would lose it below one hour:
    // -1800 gives "UTC−0:30".
    QString text = QStringLiteral("UTC") + (seconds > 0 ? QChar(u'+') : QChar(0x2212)) +
                   QString::number(minutes / 60);
    // Padded to two digits, so 5 minutes read ":05"; whole hours go without minutes.
    if (minutes % 60 != 0)
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QChar(u'0'));
    return text;
}

namespace {

// " EST (UTC−5)": the zone's abbreviation where it has one of letters, and the offset.
QString ZoneSuffix(const TTimeButton& entry, std::int64_t utcMs, int offset)
{
    QString suffix;
    // Zones without a lettered abbreviation can carry a numeric one such as "-03", which would
    // only repeat the offset in the brackets. The emptiness test must come first, because front()
    // needs a character.
    if (FollowsZone(entry)) {
        const QString abbreviation = ZonesInUse().OffsetAt(entry.Zone, utcMs).Abbreviation;
        if (!abbreviation.isEmpty() && abbreviation.front().isLetter())
            suffix = u' ' + abbreviation;
    }
    return suffix + QStringLiteral(" (") + UtcOffsetText(offset) + u')';
}

} // namespace

QString TimeLine(const TTimeButton& entry, const LocaleSettings& locale, std::int64_t utcMs,
                 int timeFormat)
{
    // Made before the try so that a line telling a failure still says which clock it belongs to.
    const QString label = ShownLabel(entry.Caption) + QStringLiteral(": ");
    try {
        const int offset = ClockOffsetAt(entry, utcMs);
        const double local = DateTimeFromUnixMsecs(utcMs + offset * 1000LL);
        // The time as the caption shows it; a format of a hand-edited file in the locale's.
        const QString time = DisplayPattern(timeFormat, false);
        QString line = label + FormatDateTime(QStringLiteral("ddd d mmm "), local, locale) +
                       FormatDateTime(time.isEmpty() ? locale.LongTimeFormat : time, local, locale);
        line += ZoneSuffix(entry, utcMs, offset);
        // The holiday is looked up by the clock's own date. Line and holiday are filled in
        // together, so a "%2" in a user's label stays plain text.
        if (const QString off = DayOffOn(entry, DateOfDay(DayNumber(utcMs + offset * 1000LL)));
            !off.isEmpty())
            line = ClockInfo::tr("%1; public holiday: %2",
                                 "a clock's line of Copy Times, then its holiday: Christmas Day")
                       .arg(line, off);
        return line;
    } catch (const Exception& error) {
        return label + error.Message();
    }
}

QString TimeLines(const std::vector<const TTimeButton*>& clocks, std::int64_t utcMs,
                  const FaceStyle& style)
{
    QString lines;
    // The last line ends with a break too, and no clocks give an empty text. The pointers are
    // followed unchecked, so none may be null.
    for (const TTimeButton* clock : clocks)
        lines += clock->CopyLineAt(utcMs, style) + u'\n';
    return lines;
}

// Setting the lowest bit of the time format turns 0 into 1 and 2 into 3 and leaves 1 and 3 alone,
// which picks the variant without seconds. That holds for 0 to 3 only, hence the range test before
// it.
QString RangeLine(const TTimeButton& entry, const LocaleSettings& locale, std::int64_t startMs,
                  std::int64_t endMs, int timeFormat)
{
    const QString label = ShownLabel(entry.Caption) + QStringLiteral(": ");
    try {
        // Each end gets its own offset, since the zone may change its clocks within the span.
        const int offset = ClockOffsetAt(entry, startMs);
        const int endOffset = ClockOffsetAt(entry, endMs);
        const double start = DateTimeFromUnixMsecs(startMs + offset * 1000LL);
        const double end = DateTimeFromUnixMsecs(endMs + endOffset * 1000LL);
        // Minutes: a span has no seconds. A format of a hand-edited file: the locale's short one.
        const QString time = timeFormat >= 0 && timeFormat <= 3
                                 ? DisplayPattern(timeFormat | 1, false)
                                 : locale.ShortTimeFormat;
        const QString day = QStringLiteral("ddd d mmm ");
        QString from = FormatDateTime(time, start, locale);
        QString to = FormatDateTime(time, end, locale);
        // Days are compared as this clock reads them, so one span can lie within a day for one
        // clock and cross midnight for another.
        const bool sameDay =
            DayNumber(startMs + offset * 1000LL) == DayNumber(endMs + endOffset * 1000LL);
        if (sameDay) {
            // "6:00–8:00 PM": what follows the last digit of both is said once.
            qsizetype tail = from.size();
            while (tail > 0 && !from[tail - 1].isDigit())
                --tail;
            const QString suffix = from.mid(tail);
            // "6:00 PM" and "8:00 PM" share " PM", so the first is cut to "6:00"; "11:00 AM" and
            // "1:00 PM" differ and stay whole. A 24-hour time ends in a digit, leaving nothing to
            // cut.
            if (!suffix.trimmed().isEmpty() && to.endsWith(suffix))
                from.truncate(tail);
        } else {
            to = FormatDateTime(day, end, locale) + to;
        }
        QString line = label + FormatDateTime(day, start, locale) + from + QChar(0x2013) + to;
        // The abbreviation and offset are those of the start, also where the end has others.
        return line + ZoneSuffix(entry, startMs, offset);
    } catch (const Exception& error) {
        return label + error.Message();
    }
}

QString RangeLines(const std::vector<const TTimeButton*>& clocks, std::int64_t startMs,
                   std::int64_t endMs, int timeFormat)
{
    QString lines;
    for (const TTimeButton* clock : clocks)
        lines +=
            RangeLine(*clock, Services().Locale->Settings(), startMs, endMs, timeFormat) + u'\n';
    return lines;
}

namespace {

// A shift split once: its direction, whole days, and the minutes left.
struct ShiftParts
{
    // Holds the sign alone; the other two fields are magnitudes, so 45 minutes back is Behind with
    // Minutes at 45.
    bool Behind = false;
    int Days = 0;
    // From 0 to 1439, as whole days are taken out.
    int Minutes = 0;
};

ShiftParts SplitShift(std::int64_t shiftMs)
{
    // Cut to whole minutes: 94500000 ms are 1575 minutes, which make 1 day and 135 minutes, shown
    // as "+1 d 2:15".
    const std::int64_t minutes = std::abs(shiftMs) / 60000;
    return ShiftParts{shiftMs < 0, static_cast<int>(minutes / 1440),
                      static_cast<int>(minutes % 1440)};
}

} // namespace

QString ShiftText(std::int64_t shiftMs)
{
    const ShiftParts shift = SplitShift(shiftMs);
    QString text = shift.Behind ? QString(QChar(0x2212)) : QStringLiteral("+");
    // Left to right, as a clock's time reads, in a right-to-left interface too: the days with
    // their unit ("1 d") as well, so that the unit stays beside its number.
    if (shift.Days != 0)
        text +=
            LeftToRight(ClockInfo::tr("%n d", "days, on the menu button: +1 d 2:15", shift.Days)) +
            u' ';
    // The arguments fill only the "%1:%2" literal; the sign and days are joined on afterwards and
    // are not searched for placeholders.
    return LeftToRight(text + QStringLiteral("%1:%2")
                                  .arg(shift.Minutes / 60)
                                  .arg(shift.Minutes % 60, 2, 10, QChar(u'0')));
}

// Needs a shift of at least a minute: a shorter one leaves no span, and the sentence would lack
// its length.
QString ShiftDescription(std::int64_t shiftMs)
{
    const ShiftParts shift = SplitShift(shiftMs);
    QStringList spans;
    if (shift.Days != 0)
        spans << ClockInfo::tr("%n d", "days, on the menu button: +1 d 2:15", shift.Days);
    if (shift.Minutes != 0)
        spans << DurationText(shift.Minutes * 60);
    return (shift.Behind ? ClockInfo::tr("Times shown %1 before now; click to return to now")
                         : ClockInfo::tr("Times shown %1 from now; click to return to now"))
        .arg(spans.join(u' '));
}

QString ClockDescription(const TTimeButton& entry, const LocaleSettings& locale, int timeFormat,
                         std::optional<std::int64_t> atMs)
{
    // Read once and used for each line below, so that date, work state, offset and sun all tell of
    // the same instant.
    const std::int64_t now = atMs.value_or(Services().Clock->UtcMsecsSinceEpoch());
    QStringList lines;
    try {
        // An offset here means the clock follows a zone that could be used. Otherwise control goes
        // on to the fixed offset below, also for a clock that names an unknown zone.
        if (const std::optional<int> zone = ZoneOffsetAt(entry, now)) {
            lines << DateText(now + std::int64_t(*zone) * 1000, locale)
                  << WorkText(WorkStateOf(entry, now), locale, timeFormat);
            if (const QString other = ObservancesLine(entry, now + std::int64_t(*zone) * 1000);
                !other.isEmpty())
                lines << other;
            // This computer's offset is taken at the same instant, so daylight saving time on
            // either side is counted in the difference.
            lines << entry.Zone << DifferenceText(*zone, ZonesInUse().LocalOffsetAt(now));
            if (const auto change = ZonesInUse().NextChange(entry.Zone, now)) {
                // Told as the zone's clocks read just before it.
                const double at = DateTimeFromUnixMsecs(change->AtMs + change->Before * 1000LL);
                const int hour = ShownHour(DecodeDateTime(at).Hour, timeFormat, locale);
                // The larger offset after the change means forward: from -18000 to -14400 seconds
                // is "forward 1 h". At 07:00 UTC the old offset makes that 2:00, the time people
                // there see just before the change.
                lines << (change->After > change->Before
                              ? ClockInfo::tr("Clocks go forward %1 on %2 at %3",
                                              "1 h, Sunday, March 28, 2027, 1:00 AM; by the hour "
                                              "shown",
                                              hour)
                              : ClockInfo::tr("Clocks go back %1 on %2 at %3",
                                              "1 h, Sunday, October 31, 2027, 2:00 AM; by the hour "
                                              "shown",
                                              hour))
                             .arg(DurationText(change->After - change->Before),
                                  FormatDateTime(locale.LongDateFormat, at, locale),
                                  Isolated(FormatDateTime(ClockTimePattern(timeFormat, locale), at,
                                                          locale)));
            }
            // The zone's main place stands in for a clock that never had one of its own, not
            // for one whose stored place cannot be read (another city's sunrise would be told).
            if (const auto place = entry.Place           ? entry.Place
                                   : entry.PlaceAsStored ? std::nullopt
                                                         : ZonesInUse().MainPlace(entry.Zone))
                lines << SunLine(
                    *place, now,
                    [&](std::int64_t at) { return ZonesInUse().OffsetAt(entry.Zone, at).Seconds; },
                    locale, timeFormat);
            return lines.join(u'\n');
        }
        const int seconds = ClockOffsetAt(entry, now);
        lines << DateText(now + std::int64_t(seconds) * 1000, locale)
              << WorkText(WorkStateOf(entry, now), locale, timeFormat);
        if (const QString other = ObservancesLine(entry, now + std::int64_t(seconds) * 1000);
            !other.isEmpty())
            lines << other;
        // Names the offset as set, without the daylight saving hour, which has a line of its own
        // below; the difference further down uses the offset in force.
        QString name = FixedOffsetName(entry.Offset);
        if (!entry.Zone.isEmpty())
            name = ClockInfo::tr("%1 (the time zone %2 is not known on this computer)",
                                 "UTC+14, Mars/Olympus")
                       .arg(LeftToRight(name), QuotedInMessage(entry.Zone));
        lines << name;
        if (entry.UseDst)
            lines << (LocalDstActive(now)
                          ? ClockInfo::tr("Follows this computer's daylight saving time: one "
                                          "hour more while it is in force, as now")
                          : ClockInfo::tr("Follows this computer's daylight saving time: one "
                                          "hour more while it is in force"));
        lines << DifferenceText(seconds, ZonesInUse().LocalOffsetAt(now));
        // Only a place of the clock's own will do here, as there is no usable zone to take a main
        // place from. The one offset serves for the whole day.
        if (entry.Place)
            lines << SunLine(
                *entry.Place, now, [seconds](std::int64_t) { return seconds; }, locale, timeFormat);
    } catch (const Exception& error) {
        // The failure may come after some lines were added; they are dropped so that the reason
        // does not follow half a description.
        lines.clear();
        lines << FixedOffsetName(entry.Offset);
        // Why the clock has no time: an offset no time of day can hold, or a moment beyond the
        // calendar.
        const float offset = AdjustedOffset(entry, now);
        // Written as a negated comparison so that an offset that is not a number is reported here
        // too; exactly 24 also counts as beyond.
        if (!(std::fabs(offset) < 24.0f))
            lines << ClockInfo::tr("No time: an offset of %1 hours is beyond ±24. Edit the clock "
                                   "to give one between −24 and 24")
                         .arg(LeftToRight(QString::number(offset)));
        else
            lines << error.Message();
    }
    // Reached by clocks on a fixed offset and after a failure; a clock with a usable zone has
    // returned above.
    return lines.join(u'\n');
}
