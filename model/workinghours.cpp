#include "model/workinghours.h"

#include <QLocale>
#include <QStringList>
#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int DayMinutes = 24 * 60;
constexpr std::int64_t DayMs = 86400000;

// The day of the week (1 Monday … 7 Sunday) of a day's number.
int DayOfWeek(std::int64_t day)
{
    return static_cast<int>(((day + 3) % 7 + 7) % 7) + 1; // 1970-01-01 was a Thursday
}

// The day of the week (1 Monday … 7 Sunday) and the minute of a local time.
std::pair<int, int> DayAndMinute(std::int64_t localMs)
{
    const std::int64_t day = DayNumber(localMs);
    return {DayOfWeek(day), static_cast<int>((localMs - day * DayMs) / 60000)};
}

// Whether the hours cover a minute of a day, the days off not worked: a shift belongs to the
// day it begins on. The days off are asked last, and only where the week would have them work.
bool CoversDay(const WorkingHours& hours, std::int64_t day, int minute, const DaysOff& off)
{
    const auto works = [&](std::int64_t d) {
        return hours.Days[static_cast<std::size_t>(DayOfWeek(d) - 1)] && !(off && off(d));
    };
    if (hours.StartMinutes == hours.EndMinutes)
        return works(day); // round the clock
    if (hours.StartMinutes < hours.EndMinutes)
        return minute >= hours.StartMinutes && minute < hours.EndMinutes && works(day);
    // Over midnight: the evening of a working day, and the morning after it.
    return (minute >= hours.StartMinutes && works(day)) ||
           (minute < hours.EndMinutes && works(day - 1));
}

// Where work begins again after a day off: the start of the next working day within a year.
std::optional<std::int64_t> NextStart(const WorkingHours& hours, std::int64_t today,
                                      const DaysOff& off)
{
    for (std::int64_t day = today + 1; day <= today + 366; ++day)
        if (hours.Days[static_cast<std::size_t>(DayOfWeek(day) - 1)] && !(off && off(day)))
            return day * DayMs + hours.StartMinutes * 60000LL;
    return std::nullopt;
}

} // namespace

std::int64_t DayNumber(std::int64_t localMs)
{
    return localMs >= 0 ? localMs / DayMs : (localMs - DayMs + 1) / DayMs;
}

QDate DateOfDay(std::int64_t day)
{
    return QDate(1970, 1, 1).addDays(day);
}

bool WorkingHours::Covers(int dayOfWeek, int minuteOfDay) const
{
    // Day -3 of 1970 was a Monday: any day of that week stands for its day of the week.
    return CoversDay(*this, dayOfWeek - 4, minuteOfDay, {});
}

bool WorkingHours::CoversTime(std::int64_t localMs, const DaysOff& off) const
{
    const std::int64_t day = DayNumber(localMs);
    return CoversDay(*this, day, static_cast<int>((localMs - day * DayMs) / 60000), off);
}

WorkingHours DefaultWorkingHours(const QString& country)
{
    QString code = country;
    if (code.isEmpty())
        code = QLocale::territoryToCode(QLocale().territory());
    WorkingHours hours;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::Locale("", code.toLatin1().constData()), status));
    if (U_FAILURE(status) || !calendar)
        return hours;
    // ICU counts Sunday 1 … Saturday 7.
    for (int day = 1; day <= 7; ++day) {
        UErrorCode asked = U_ZERO_ERROR;
        const UCalendarWeekdayType type = calendar->getDayOfWeekType(
            static_cast<UCalendarDaysOfWeek>(day == 7 ? 1 : day + 1), asked);
        hours.Days[static_cast<std::size_t>(day - 1)] = U_FAILURE(asked) || type == UCAL_WEEKDAY;
    }
    return hours;
}

QString StoredMinutes(int minutes)
{
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

namespace {

bool AsciiDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

std::optional<int> ReadStoredMinutes(const QString& text)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() != 2 || parts[0].size() > 2 || parts[1].size() != 2 ||
        !AsciiDigits(parts[0]) || !AsciiDigits(parts[1]))
        return std::nullopt;
    const int h = parts[0].toInt(), m = parts[1].toInt();
    // 24:00 is the end of the day.
    if (m > 59 || h * 60 + m > DayMinutes)
        return std::nullopt;
    return h * 60 + m;
}

QString StoredDays(const std::array<bool, 7>& days)
{
    QStringList numbers;
    for (std::size_t d = 0; d < days.size(); ++d)
        if (days[d])
            numbers << QString::number(d + 1);
    return numbers.isEmpty() ? QStringLiteral("0") : numbers.join(u',');
}

std::optional<std::array<bool, 7>> ReadStoredDays(const QString& text)
{
    std::array<bool, 7> days{};
    if (text.trimmed() == u"0")
        return days; // no working day at all
    for (const QString& part : text.split(u',')) {
        const QString digits = part.trimmed();
        if (!AsciiDigits(digits) || digits.size() != 1 || digits[0] < u'1' || digits[0] > u'7')
            return std::nullopt;
        days[static_cast<std::size_t>(digits[0].unicode() - u'1')] = true;
    }
    return days;
}

std::optional<WorkingHours> ReadStoredWork(const std::array<QString, 3>& texts)
{
    const std::optional<int> start = ReadStoredMinutes(texts[0]), end = ReadStoredMinutes(texts[1]);
    const auto days = ReadStoredDays(texts[2]);
    if (!start || !end || !days)
        return std::nullopt;
    return WorkingHours{*start, *end, *days};
}

WorkState WorkStateAt(const WorkingHours& hours, std::int64_t localMs, const DaysOff& off)
{
    if (std::none_of(hours.Days.cbegin(), hours.Days.cend(), [](bool works) { return works; }))
        return {WorkState::NoWorkDays, 0};
    const auto [dayOfWeek, minute] = DayAndMinute(localMs);
    if (hours.CoversTime(localMs, off)) {
        if (hours.StartMinutes == hours.EndMinutes)
            return {WorkState::AtWork, DayMinutes};
        return {WorkState::AtWork, hours.EndMinutes % DayMinutes};
    }
    // Work that starts within the hour, today or just after midnight.
    for (int ahead = 1; ahead <= 60; ++ahead)
        if (hours.CoversTime(localMs + ahead * 60000LL, off))
            return {WorkState::StartsSoon, ahead};
    if (const std::int64_t today = DayNumber(localMs); off && off(today)) {
        WorkState state{WorkState::Holiday, 0};
        state.BackMs = NextStart(hours, today, off);
        return state;
    }
    if (!hours.Days[static_cast<std::size_t>(dayOfWeek - 1)])
        return {WorkState::DayOff, 0};
    if (minute >= 22 * 60 || minute < 6 * 60)
        return {WorkState::Night, 0};
    return {WorkState::OffWork, 0};
}
