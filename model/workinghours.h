#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// Days no one works whatever the week says (public holidays): by their number, days since
// 1970-01-01 in the people's own reckoning. Empty: none.
using DaysOff = std::function<bool(std::int64_t day)>;

// The hours the people at a clock work: from Start to End (minutes after their midnight; an End
// before the Start works over midnight, into the next day), on the days marked.
struct WorkingHours
{
    int StartMinutes = 9 * 60;
    int EndMinutes = 17 * 60;
    // Monday first, as ISO numbers the days (Qt's dayOfWeek() - 1).
    std::array<bool, 7> Days{true, true, true, true, true, false, false};

    bool operator==(const WorkingHours&) const = default;

    // Whether they are at work at a time of theirs: its day (1 Monday … 7 Sunday) and minute;
    // or its date and time, as milliseconds since 1970-01-01 as if that were UTC, a shift that
    // begins on a day off not worked.
    bool Covers(int dayOfWeek, int minuteOfDay) const;
    bool CoversTime(std::int64_t localMs, const DaysOff& off = {}) const;
};

// 09:00 to 17:00 on the working days of a country (an ISO 3166 code, "SA"), as CLDR has its
// weekend (Friday and Saturday in Saudi Arabia, Sunday alone in India); of this computer's
// locale where there is no country.
WorkingHours DefaultWorkingHours(const QString& country);

// The stored forms: "09:00" (24-hour, hours of one or two digits, minutes of two; "24:00" the
// day's end, as a start too), "1,2,3,4,5" (the days, Monday 1, in any order and repeated; "0"
// for none). Nothing else reads: no sign, no other digits.
QString StoredMinutes(int minutes);
std::optional<int> ReadStoredMinutes(const QString& text);
QString StoredDays(const std::array<bool, 7>& days);
std::optional<std::array<bool, 7>> ReadStoredDays(const QString& text);
// The three stored values (start, end, days) read together; none unless all three read.
std::optional<WorkingHours> ReadStoredWork(const std::array<QString, 3>& texts);

// Where the people at a clock are at a time of theirs, as the bar tells it.
struct WorkState
{
    enum Kind
    {
        AtWork,     // until Minutes (of the day their work ends)
        StartsSoon, // in Minutes, within the hour
        DayOff,     // a day they do not work ("Weekend")
        NoWorkDays, // they work on no day at all
        Night,      // 22:00 to 06:00, not at work
        OffWork,    // another time outside their hours
        Holiday     // a day off (Name), back at work at BackMs where that is within a year
    };
    WorkState(Kind what = OffWork, int minutes = 0) : What(what), Minutes(minutes) {}

    Kind What;
    int Minutes;
    QString Name;                       // of the holiday, where the caller knows it
    std::optional<std::int64_t> BackMs; // their time, as localMs is
};
// localMs: their date and time, as milliseconds since 1970-01-01 as if that were UTC.
WorkState WorkStateAt(const WorkingHours& hours, std::int64_t localMs, const DaysOff& off = {});

// The number of a day of theirs (days since 1970-01-01), and its date.
std::int64_t DayNumber(std::int64_t localMs);
QDate DateOfDay(std::int64_t day);
