#include "zones/tzfile.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::int64_t YearOf(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return yoe + era * 400 + (month <= 2);
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

bool IsLeap(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(std::int64_t y, int m)
{
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

// Local midnight of the rule date in a year, as days since 1970-01-01.
std::int64_t RuleDay(const ZoneRules::Rule::Date& date, std::int64_t year)
{
    const std::int64_t jan1 = DaysFromCivil(year, 1, 1);
    switch (date.Kind) {
    case 'J':
        return jan1 + date.Number - 1 + (IsLeap(year) && date.Number >= 60 ? 1 : 0);
    case 'N':
        return jan1 + date.Number;
    default: {
        const std::int64_t first = DaysFromCivil(year, date.Month, 1);
        const int weekday = static_cast<int>(((first + 4) % 7 + 7) % 7); // 1970-01-01: Thursday
        int day = 1 + (date.Day - weekday + 7) % 7 + (date.Week - 1) * 7;
        while (day > DaysInMonth(year, date.Month))
            day -= 7;
        return first + day - 1;
    }
    }
}

// Reads the TZ variable's pieces, each advancing the text read.
class RuleReader
{
public:
    explicit RuleReader(QByteArrayView text) : FText(text) {}

    bool AtEnd() const { return FAt >= FText.size(); }
    bool Take(char c)
    {
        if (FAt < FText.size() && FText[FAt] == c) {
            ++FAt;
            return true;
        }
        return false;
    }
    bool Peek(char c) const { return FAt < FText.size() && FText[FAt] == c; }

    std::optional<QString> Name()
    {
        const qsizetype start = FAt;
        if (Take('<')) {
            while (FAt < FText.size() && FText[FAt] != '>')
                ++FAt;
            if (!Take('>') || FAt - start < 5)
                return std::nullopt;
            return QString::fromLatin1(FText.sliced(start + 1, FAt - start - 2));
        }
        while (FAt < FText.size() && ((FText[FAt] >= 'A' && FText[FAt] <= 'Z') ||
                                      (FText[FAt] >= 'a' && FText[FAt] <= 'z')))
            ++FAt;
        if (FAt - start < 3)
            return std::nullopt;
        return QString::fromLatin1(FText.sliced(start, FAt - start));
    }

    // [+-]hh[:mm[:ss]], in seconds; hours up to 167, as rule times allow.
    std::optional<int> Time()
    {
        int sign = 1;
        if (Take('-'))
            sign = -1;
        else
            Take('+');
        const std::optional<int> h = Number();
        if (!h || *h > 167)
            return std::nullopt;
        int seconds = *h * 3600;
        for (const int unit : {60, 1}) {
            if (!Take(':'))
                break;
            const std::optional<int> n = Number();
            if (!n || *n > 59)
                return std::nullopt;
            seconds += *n * unit;
        }
        return sign * seconds;
    }

    std::optional<int> Number()
    {
        const qsizetype start = FAt;
        int n = 0;
        while (FAt < FText.size() && FText[FAt] >= '0' && FText[FAt] <= '9' && FAt - start < 4)
            n = n * 10 + (FText[FAt++] - '0');
        if (FAt == start)
            return std::nullopt;
        return n;
    }

    std::optional<ZoneRules::Rule::Date> Date()
    {
        ZoneRules::Rule::Date date;
        if (Take('M')) {
            date.Kind = 'M';
            const auto m = Number();
            if (!m || !Take('.'))
                return std::nullopt;
            const auto w = Number();
            if (!w || !Take('.'))
                return std::nullopt;
            const auto d = Number();
            if (!d || *m < 1 || *m > 12 || *w < 1 || *w > 5 || *d > 6)
                return std::nullopt;
            date.Month = *m;
            date.Week = *w;
            date.Day = *d;
        } else {
            date.Kind = Take('J') ? 'J' : 'N';
            const auto n = Number();
            if (!n || *n > 365 || (date.Kind == 'J' && *n < 1))
                return std::nullopt;
            date.Number = *n;
        }
        if (Take('/')) {
            const auto t = Time();
            if (!t)
                return std::nullopt;
            date.Time = *t;
        }
        return date;
    }

private:
    QByteArrayView FText;
    qsizetype FAt = 0;
};

quint32 Big32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}

std::int64_t Big64(const char* p)
{
    return static_cast<std::int64_t>((quint64(Big32(p)) << 32) | Big32(p + 4));
}

// An offset a zone can have (RFC 8536): more than 25 hours behind UTC, less than 26 ahead. Times
// of day come of others.
bool IsOffset(std::int64_t seconds)
{
    return seconds >= -89999 && seconds <= 93599;
}

} // namespace

std::optional<ZoneRules::Rule> ZoneRules::Rule::Parse(QByteArrayView text)
{
    RuleReader read(text);
    Rule rule;
    const auto stdName = read.Name();
    const auto stdOffset = read.Time();
    if (!stdName || !stdOffset || !IsOffset(-std::int64_t(*stdOffset)))
        return std::nullopt;
    // The TZ variable counts west of UTC as positive.
    rule.Standard = Type{-*stdOffset, false, *stdName};
    if (read.AtEnd())
        return rule;
    const auto dstName = read.Name();
    if (!dstName)
        return std::nullopt;
    Type daylight{rule.Standard.Offset + 3600, true, *dstName};
    if (!read.Peek(',') && !read.AtEnd()) {
        const auto offset = read.Time();
        if (!offset)
            return std::nullopt;
        daylight.Offset = -*offset;
    }
    if (!IsOffset(daylight.Offset))
        return std::nullopt;
    rule.Daylight = daylight;
    if (read.AtEnd()) {
        // No dates: the rule of the United States, as POSIX has it.
        rule.Start = Date{'M', 3, 2, 0, 0, 7200};
        rule.End = Date{'M', 11, 1, 0, 0, 7200};
        return rule;
    }
    if (!read.Take(','))
        return std::nullopt;
    const auto start = read.Date();
    if (!start || !read.Take(','))
        return std::nullopt;
    const auto end = read.Date();
    if (!end || !read.AtEnd())
        return std::nullopt;
    rule.Start = *start;
    rule.End = *end;
    return rule;
}

ZoneRules::Period ZoneRules::Rule::At(std::int64_t utc) const
{
    utc = std::clamp(utc, MinInstant, MaxInstant);
    if (!Daylight)
        return Period{Standard.Offset, false, Standard.Abbreviation};
    // The changes of the year around the instant, and of the years on either side.
    struct Change
    {
        std::int64_t At;
        bool ToDaylight;
    };
    std::array<Change, 6> changes{};
    const std::int64_t year = YearOf(FloorDiv(utc + Standard.Offset, SecondsPerDay));
    for (int k = 0; k < 3; ++k) {
        const std::int64_t y = year - 1 + k;
        // The start is told in standard time, the end in daylight saving time.
        changes[static_cast<std::size_t>(2 * k)] = {
            RuleDay(Start, y) * SecondsPerDay + Start.Time - Standard.Offset, true};
        changes[static_cast<std::size_t>(2 * k + 1)] = {
            RuleDay(End, y) * SecondsPerDay + End.Time - Daylight->Offset, false};
    }
    // At one instant an end comes before a start: a zone in daylight saving time all year.
    std::sort(changes.begin(), changes.end(), [](const Change& a, const Change& b) {
        return a.At != b.At ? a.At < b.At : !a.ToDaylight && b.ToDaylight;
    });
    bool daylight = !changes.front().ToDaylight;
    std::int64_t until = std::numeric_limits<std::int64_t>::max();
    for (const Change& change : changes) {
        if (change.At > utc) {
            until = change.At;
            break;
        }
        daylight = change.ToDaylight;
    }
    // Summer time is the part ahead of the other: the rule's standard part where it is the
    // later one ("IST-1GMT0,M10.5.0,M3.5.0/1").
    const Type& type = daylight ? *Daylight : Standard;
    const Type& other = daylight ? Standard : *Daylight;
    return Period{type.Offset, type.Offset > other.Offset, type.Abbreviation, until};
}

std::optional<ZoneRules> ZoneRules::Parse(const QByteArray& data)
{
    struct Counts
    {
        quint32 IsUt, IsStd, Leap, Time, Type, Char;
    };
    const auto header = [&](qsizetype at) -> std::optional<Counts> {
        if (at < 0 || data.size() < at + 44 || !data.sliced(at).startsWith("TZif"))
            return std::nullopt;
        const char* p = data.constData() + at + 20;
        Counts c{Big32(p), Big32(p + 4), Big32(p + 8), Big32(p + 12), Big32(p + 16), Big32(p + 20)};
        // Far more than any zone has: a file that claims more is not one.
        if (c.Time > 100000 || c.Type == 0 || c.Type > 256 || c.Char > 65536 || c.Leap > 10000 ||
            (c.IsUt != 0 && c.IsUt != c.Type) || (c.IsStd != 0 && c.IsStd != c.Type))
            return std::nullopt;
        return c;
    };
    const auto blockSize = [](const Counts& c, int timeSize) {
        return qsizetype(c.Time) * timeSize + c.Time + qsizetype(c.Type) * 6 + c.Char +
               qsizetype(c.Leap) * (timeSize + 4) + c.IsStd + c.IsUt;
    };
    const auto v1 = header(0);
    if (!v1)
        return std::nullopt;
    const char version = data[4];
    qsizetype at = 44;
    Counts counts = *v1;
    int timeSize = 4;
    if (version >= '2') {
        at += blockSize(*v1, 4);
        const auto v2 = header(at);
        if (!v2)
            return std::nullopt;
        counts = *v2;
        at += 44;
        timeSize = 8;
    }
    if (data.size() < at + blockSize(counts, timeSize))
        return std::nullopt;

    ZoneRules rules;
    const char* p = data.constData() + at;
    rules.FTimes.reserve(counts.Time);
    for (quint32 i = 0; i < counts.Time; ++i, p += timeSize) {
        const std::int64_t t = timeSize == 8 ? Big64(p) : static_cast<qint32>(Big32(p));
        if (!rules.FTimes.empty() && t <= rules.FTimes.back())
            return std::nullopt;
        rules.FTimes.push_back(t);
    }
    for (quint32 i = 0; i < counts.Time; ++i, ++p) {
        const auto type = static_cast<unsigned char>(*p);
        if (type >= counts.Type)
            return std::nullopt;
        rules.FTypeOf.push_back(type);
    }
    const char* chars = p + qsizetype(counts.Type) * 6;
    for (quint32 i = 0; i < counts.Type; ++i, p += 6) {
        const auto index = static_cast<unsigned char>(p[5]);
        if (index >= counts.Char)
            return std::nullopt;
        const char* name = chars + index;
        const qsizetype length = qstrnlen(name, counts.Char - index);
        const auto offset = static_cast<qint32>(Big32(p));
        if (!IsOffset(offset))
            return std::nullopt;
        rules.FTypes.push_back(Type{offset, p[4] != 0, QString::fromLatin1(name, length)});
    }
    at += blockSize(counts, timeSize);
    // Version 2 and later end with the rule for the years after the table, between newlines.
    if (version >= '2' && at < data.size() && data[at] == '\n') {
        const qsizetype end = data.indexOf('\n', at + 1);
        if (end > at + 1) {
            rules.FRule = Rule::Parse(QByteArrayView(data).sliced(at + 1, end - at - 1));
            if (!rules.FRule)
                return std::nullopt;
        }
    }
    return rules;
}

std::pair<const ZoneRules::Type*, std::int64_t> ZoneRules::TypeAt(std::int64_t utc) const
{
    const auto next = std::upper_bound(FTimes.cbegin(), FTimes.cend(), utc);
    // Before the first transition the first type holds.
    const Type* type = next == FTimes.cbegin()
                           ? &FTypes.front()
                           : &FTypes[static_cast<std::size_t>(FTypeOf[next - FTimes.cbegin() - 1])];
    return {type, next != FTimes.cend() ? *next : std::numeric_limits<std::int64_t>::max()};
}

ZoneRules::Period ZoneRules::At(std::int64_t utc) const
{
    // After the table's last transition the rule holds, where the file has one.
    if (FRule && (FTimes.empty() || utc >= FTimes.back()))
        return FRule->At(utc);
    const auto [type, until] = TypeAt(utc);
    Period period{type->Offset, false, type->Abbreviation, until};
    // Summer time is the offset ahead of the standard one: a flagged period is summer time when
    // it is ahead of the unflagged one beside it, an unflagged one when the flagged one beside
    // it is behind (negative summer time, as Ireland keeps it). The offset and the file's flag
    // of a period beside this one:
    const auto flaggedAt = [this](std::int64_t at) -> std::pair<int, bool> {
        if (FRule && at >= FTimes.back()) {
            const int offset = FRule->At(at).Offset;
            return {offset, FRule->Daylight && offset == FRule->Daylight->Offset &&
                                offset != FRule->Standard.Offset};
        }
        const Type* type = TypeAt(at).first;
        return {type->Offset, type->Daylight};
    };
    std::optional<std::pair<int, bool>> before, after;
    // (A change at the earliest instant there is has nothing before it.)
    if (const auto next = std::upper_bound(FTimes.cbegin(), FTimes.cend(), utc);
        next != FTimes.cbegin() && *(next - 1) != std::numeric_limits<std::int64_t>::min())
        before = flaggedAt(*(next - 1) - 1);
    if (until != std::numeric_limits<std::int64_t>::max())
        after = flaggedAt(until);
    const auto partner = [&](bool flagged) -> std::optional<int> {
        for (const auto& beside : {before, after})
            if (beside && beside->second == flagged)
                return beside->first;
        return std::nullopt;
    };
    if (type->Daylight) {
        const std::optional<int> standard = partner(false);
        period.Daylight = !standard || type->Offset > *standard;
    } else {
        const std::optional<int> flagged = partner(true);
        period.Daylight = flagged && *flagged < type->Offset;
    }
    return period;
}
