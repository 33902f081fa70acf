#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// The rules of one zone of the system's time-zone database, read from its compiled file (TZif,
// RFC 8536): the offsets of the past from the file's table, those after its last entry from the
// rule at its end ("CET-1CEST,M3.5.0,M10.5.0/3"). Read by us rather than through QTimeZone,
// which keeps what it read for the program's life: an updated database would go unseen.
// Times are seconds since 1970-01-01 UTC, offsets seconds east of UTC.
class ZoneRules
{
public:
    // nullopt where the data is no zone file, or one that does not hold together.
    static std::optional<ZoneRules> Parse(const QByteArray& data);

    struct Period
    {
        int Offset = 0;
        // Ahead of the zone's standard time. Told by the offsets, not by the file's flag: a zone
        // whose summer time is its standard one (Europe/Dublin) flags its winter instead.
        bool Daylight = false;
        QString Abbreviation; // "CET", "EDT", "+0530"
        // The period holds until this instant, when the next one begins; or for ever.
        std::int64_t Until = std::numeric_limits<std::int64_t>::max();
    };
    Period At(std::int64_t utc) const;

    struct Type
    {
        int Offset = 0;
        bool Daylight = false; // as the file flags it
        QString Abbreviation;
    };

    // The rule for the years after the table, in the form of the TZ variable.
    struct Rule
    {
        Type Standard;
        std::optional<Type> Daylight;
        struct Date
        {
            char Kind = 'M'; // 'J': day 1..365, never Feb 29; 'N': day 0..365; 'M': month.week.day
            int Month = 0, Week = 0, Day = 0; // for 'M'; Day 0 is Sunday, Week 5 the last
            int Number = 0;                   // for 'J' and 'N'
            int Time = 7200;                  // seconds after local midnight, may be negative
        };
        Date Start, End; // of daylight saving time

        static std::optional<Rule> Parse(QByteArrayView text);
        // Instants from MinInstant to MaxInstant; others are taken as the nearest of them.
        Period At(std::int64_t utc) const;
    };

    // The instants the rules answer for: some 300 million years either way, where the year's
    // arithmetic (days times seconds, plus an offset) stays far inside 64 bits.
    static constexpr std::int64_t MaxInstant = std::int64_t(1) << 53;
    static constexpr std::int64_t MinInstant = -MaxInstant;

private:
    // The type in force at an instant, and until when.
    std::pair<const Type*, std::int64_t> TypeAt(std::int64_t utc) const;

    std::vector<std::int64_t> FTimes; // transitions, ascending
    std::vector<int> FTypeOf;         // the type each transition begins
    std::vector<Type> FTypes;
    std::optional<Rule> FRule;
};
