/*
 * Reads a short pasted text such as "3pm PST tomorrow" into an instant, with an optional end.
 * ReadPastedTime cuts the text into words, takes the time out first, then the zone or place, then
 * the day, and accepts the reading only if nothing but filler words is left. The zone or place
 * becomes a ClockRecord, and a temporary clock made from it turns local time into UTC. What cannot
 * be read comes back as a Problem, with the zones to choose from or the unknown words.
 * FindPastedTime runs the same search for the time alone, to tell where in the original text it
 * stands.
 */
#include "model/pastedtime.h"

#include "model/meetingplan.h"
#include "model/timebutton.h"
#include "model/typedtime.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "zones/places.h"
#include "zones/timezones.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

namespace {

// Exists for its static tr(): the class name is the context the translations are filed under, so
// renaming it would cut the messages off from them.
class PastedTexts
{
    Q_DECLARE_TR_FUNCTIONS(PastedTexts)
};

// Abbreviations in everyday use, each with the zones it is said for; a standard and a summer
// one say the same zone, whichever half of the year it is.
const QHash<QString, QStringList>& Abbreviations()
{
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        const auto add = [&t](std::initializer_list<const char*> names, QStringList zones) {
            // Names are stored in capitals because the lookup turns its word into capitals. insert
            // replaces, so a name listed in two calls would keep only the zones of the later one;
            // several zones for one name belong in one call.
            for (const char* name : names)
                t.insert(QLatin1String(name), zones);
        };
        add({"PST", "PDT", "PT"}, {QStringLiteral("America/Los_Angeles")});
        add({"MST", "MDT", "MT"}, {QStringLiteral("America/Denver")});
        // More than one zone makes the name ambiguous: the reader then returns the list as choices
        // and picks none itself.
        add({"CST", "CDT", "CT"},
            {QStringLiteral("America/Chicago"), QStringLiteral("Asia/Shanghai"),
             QStringLiteral("America/Havana")});
        add({"EST", "EDT", "ET"}, {QStringLiteral("America/New_York")});
        add({"AKST", "AKDT"}, {QStringLiteral("America/Anchorage")});
        add({"HST"}, {QStringLiteral("Pacific/Honolulu")});
        add({"GMT", "UTC", "Z"}, {QStringLiteral("UTC")});
        add({"BST"}, {QStringLiteral("Europe/London")});
        add({"WET", "WEST"}, {QStringLiteral("Europe/Lisbon")});
        add({"CET", "CEST"}, {QStringLiteral("Europe/Paris")});
        add({"EET", "EEST"}, {QStringLiteral("Europe/Athens")});
        add({"MSK"}, {QStringLiteral("Europe/Moscow")});
        add({"IST"}, {QStringLiteral("Asia/Kolkata"), QStringLiteral("Europe/Dublin"),
                      QStringLiteral("Asia/Jerusalem")});
        add({"PKT"}, {QStringLiteral("Asia/Karachi")});
        add({"ICT"}, {QStringLiteral("Asia/Bangkok")});
        add({"WIB"}, {QStringLiteral("Asia/Jakarta")});
        add({"SGT"}, {QStringLiteral("Asia/Singapore")});
        add({"HKT"}, {QStringLiteral("Asia/Hong_Kong")});
        add({"PHT"}, {QStringLiteral("Asia/Manila")});
        add({"JST"}, {QStringLiteral("Asia/Tokyo")});
        add({"KST"}, {QStringLiteral("Asia/Seoul")});
        add({"AEST", "AEDT"}, {QStringLiteral("Australia/Sydney")});
        add({"ACST", "ACDT"}, {QStringLiteral("Australia/Adelaide")});
        add({"AWST"}, {QStringLiteral("Australia/Perth")});
        add({"NZST", "NZDT"}, {QStringLiteral("Pacific/Auckland")});
        add({"BRT"}, {QStringLiteral("America/Sao_Paulo")});
        add({"ART"}, {QStringLiteral("America/Argentina/Buenos_Aires")});
        add({"SAST"}, {QStringLiteral("Africa/Johannesburg")});
        add({"CAT"}, {QStringLiteral("Africa/Maputo")});
        add({"EAT"}, {QStringLiteral("Africa/Nairobi")});
        add({"WAT"}, {QStringLiteral("Africa/Lagos")});
        return t;
    }();
    return table;
}

// Where a text says it is: a clock that follows a zone, or one at a fixed offset.
struct Where
{
    ClockRecord Clock;
    QString Said;
    // Filled only while Found is false: the words are an abbreviation of several zones.
    QStringList Choices;
    QString Abbreviation; // as typed, where it was one
    bool Found = false;
};

// The zone's name doubles as the caption. An empty said means there is nothing to explain, as when
// the user typed the zone's own name.
Where ZoneWhere(const QString& zone, const QString& said)
{
    Where where;
    where.Clock.Caption = zone;
    where.Clock.Zone = zone;
    where.Said = said;
    where.Found = true;
    return where;
}

// "+05:30", "-3", "UTC+2", "GMT-05:00", "UTC−3" (a true minus too).
std::optional<int> OffsetMinutes(const QString& text)
{
    // The sign is required, so a bare number is no offset. The colon is not: "+0530" and "+530"
    // both read as 5 hours 30, the latter because the hours give a digit back to the minutes.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:UTC|GMT)?([+\\-\\x{2212}])(\\d{1,2})(?::?(\\d{2}))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Minutes that were left out are an empty capture, which toInt reads as 0.
    const int hours = match.captured(2).toInt(), minutes = match.captured(3).toInt();
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    // The sign covers hours and minutes together: "-03:30" is -(180 + 30) = -210.
    const int sign = match.captured(1) == u"+" ? 1 : -1;
    return sign * (hours * 60 + minutes);
}

// The where of words: an offset, an abbreviation, a zone's name, or a place of the index.
Where ReadWhere(const QString& words, const PlaceIndex* index)
{
    Where where;
    if (words.isEmpty())
        return where;
    // The readings are tried from the strictest to the loosest, and the first that fits wins, so
    // an abbreviation is never looked up as a place.
    if (const std::optional<int> minutes = OffsetMinutes(words)) {
        where.Clock.Caption = words;
        where.Clock.Offset = float(*minutes) / 60.0f;
        where.Said = PastedTexts::tr("%1 read as %2")
                         .arg(LeftToRight(words), LeftToRight(QStringLiteral("UTC") + words));
        where.Found = true;
        return where;
    }
    const QStringList zones = ZonesOfAbbreviation(words);
    if (zones.size() == 1) {
        where = ZoneWhere(zones.front(),
                          PastedTexts::tr("%1 read as %2")
                              .arg(LeftToRight(words.toUpper()), LeftToRight(zones.front())));
        where.Abbreviation = words.toUpper();
        return where;
    }
    if (zones.size() > 1) {
        where.Choices = zones;
        return where;
    }
    // Only words with a slash are tried as a zone's name; a bare "Singapore" goes on to the place
    // index.
    if (words.contains(u'/') && ZonesInUse().IsKnown(words))
        return ZoneWhere(ZonesInUse().MainName(words), {});
    if (index) {
        // Just the first hit is looked at. Without an index, or where that hit has another name or
        // no zone, the words name no place.
        const QList<PlaceEntry> found = index->Find(words, 2);
        // Only a place called so, not one whose name merely holds the words.
        if (!found.isEmpty() && found.front().Name.compare(words, Qt::CaseInsensitive) == 0 &&
            !found.front().Zone.isEmpty())
            return ZoneWhere(found.front().Zone, PastedTexts::tr("%1 read as %2")
                                                     .arg(Isolated(found.front().Name),
                                                          LeftToRight(found.front().Zone)));
    }
    return where;
}

// Words that carry no where: "let's meet at 3pm".
bool Filler(const QString& word)
{
    static const QStringList words = {QStringLiteral("at"),     QStringLiteral("on"),
                                      QStringLiteral("around"), QStringLiteral("by"),
                                      QStringLiteral("meet"),   QStringLiteral("let's"),
                                      QStringLiteral("lets"),   QStringLiteral("from"),
                                      QStringLiteral("the"),    QStringLiteral("@")};
    return words.contains(word.toLower());
}

struct TimeOfDay
{
    QTime Start;
    std::optional<QTime> End;
};

// A time of day, or a range of two: "3pm", "noon", "3–5pm" (the start takes the end's half of
// the day where it names none).
std::optional<TimeOfDay> ReadTimeOfDay(const QString& text, const QLocale& locale)
{
    const QString lower = text.toLower();
    if (lower == u"noon" || lower == u"midday")
        return TimeOfDay{QTime(12, 0), {}};
    if (lower == u"midnight")
        return TimeOfDay{QTime(0, 0), {}};
    // The text is tried as one time before it is split at a dash.
    if (const std::optional<QTime> time = ReadTypedTime(text, locale))
        return TimeOfDay{*time, {}};
    // The first part matches as little as it can, so the split falls at the first dash: en, em or
    // hyphen.
    static const QRegularExpression range(
        QStringLiteral("^(.+?)\\s*[\\x{2013}\\x{2014}-]\\s*(.+)$"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<QTime> end = ReadTypedTime(match.captured(2), locale);
    if (!end)
        return std::nullopt;
    std::optional<QTime> start = ReadTypedTime(match.captured(1), locale);
    // "3–5pm": the start in the end's half of the day.
    static const QRegularExpression half(QStringLiteral("(a\\.?m\\.?|p\\.?m\\.?)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // For "3–5pm" the "pm" is appended to the "3", which gives 15:00 to 17:00 and replaces the
    // reading made above. In "11am–1pm" the start names its own half and is left alone.
    if (const QRegularExpressionMatch m = half.match(match.captured(2));
        m.hasMatch() && !half.match(match.captured(1)).hasMatch())
        start = ReadTypedTime(match.captured(1) + m.captured(1), locale);
    if (!start)
        return std::nullopt;
    return TimeOfDay{*start, *end};
}

// A date word or two: "today", "tomorrow", or what Show Time At reads, near the clock's today.
std::optional<QDate> ReadDay(const QString& text, const QLocale& locale, QDate today)
{
    const QString lower = text.toLower();
    if (lower == u"today")
        return today;
    if (lower == u"tomorrow")
        return today.addDays(1);
    if (lower == u"yesterday")
        return today.addDays(-1);
    return ReadTypedDate(text, locale, today);
}

// The words from from up to, but without, to.
QString Joined(const QStringList& words, qsizetype from, qsizetype to)
{
    return words.mid(from, to - from).join(u' ');
}

} // namespace

ClockRecord HereClock(std::int64_t nowMs)
{
    ClockRecord here;
    here.Caption = PastedTexts::tr("here");
    here.Zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // An id the zone database does not know would leave the clock without a usable zone, so it
    // gets the offset in force at nowMs instead: 19800 seconds are 5.5 hours. That offset is fixed
    // and does not follow later changes.
    if (!ZonesInUse().IsKnown(here.Zone)) {
        here.Zone.clear();
        here.Offset = float(ZonesInUse().LocalOffsetAt(nowMs)) / 3600.0f;
    }
    return here;
}

std::optional<PastedTimeWords> FindPastedTime(const QString& text, const QLocale& locale)
{
    static const QRegularExpression between(QStringLiteral("[\\s,;!?()\\[\\]\"“”]+"));
    const QStringList words = text.split(between, Qt::SkipEmptyParts);
    // Only the first 12 words are searched in a longer text, while ReadPastedTime refuses such a
    // text altogether.
    const qsizetype n = std::min<qsizetype>(words.size(), 12);
    // As the reader takes it: the longest span that reads, from the left.
    for (qsizetype length = std::min<qsizetype>(n, 3); length >= 1; --length)
        for (qsizetype from = 0; from + length <= n; ++from) {
            const std::optional<TimeOfDay> time =
                ReadTimeOfDay(Joined(words, from, from + length), locale);
            if (!time)
                continue;
            // Found again in the text as written, whatever stands between its words; the
            // words before it first, so that "3" of "3 pm 3pm" is the one read.
            QStringList parts;
            // Escaped, since the words go into a pattern: the dots of "p.m." must match only dots.
            for (qsizetype i = 0; i < from + length; ++i)
                parts << QRegularExpression::escape(words[i]);
            // Group 1 takes everything up to the time and group 2 the time itself, so their
            // lengths are its position and length. In "call (3 pm)", once "3 pm" has read, group 1
            // is "call (" and the result is position 6, length 4; the closing bracket stays
            // outside.
            const QRegularExpression written(
                QStringLiteral("^(.*?") + parts.mid(0, from).join(between.pattern()) +
                    (from > 0 ? between.pattern() : QString()) + QStringLiteral(")(") +
                    parts.mid(from).join(between.pattern()) + u')',
                QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch match = written.match(text);
            if (!match.hasMatch())
                return std::nullopt;
            return PastedTimeWords{match.capturedLength(1), match.capturedLength(2), time->Start,
                                   time->End};
        }
    return std::nullopt;
}

QStringList ZonesOfAbbreviation(const QString& abbreviation)
{
    // Case does not matter; an unknown name gives an empty list.
    return Abbreviations().value(abbreviation.toUpper());
}

// The clock in at is used where the text names no zone or place; nowMs decides what "today" is.
// The result has either Time or a Problem.
PastedRead ReadPastedTime(const QString& text, const ClockRecord& at, std::int64_t nowMs,
                          const QLocale& locale, const PlaceIndex* index)
{
    PastedRead read;
    QString cleaned = text.simplified();
    // "3pm," "(PST)": punctuation around words is no part of them.
    static const QRegularExpression edges(QStringLiteral("[,;!?()\\[\\]\"“”]"));
    cleaned.replace(edges, QStringLiteral(" "));
    const QStringList words = cleaned.simplified().split(u' ', Qt::SkipEmptyParts);
    const qsizetype n = words.size();
    // The limit also bounds the nested searches below, which try each run of words.
    if (n == 0 || n > 12) {
        read.Problem = PastedTexts::tr("cannot be read as a time");
        return read;
    }
    // Holds what was left over at the last time tried; a later one that fails as well overwrites
    // it.
    QStringList unknown;
    // The time first (the longest span that reads, from the left), then a day among the
    // words left, then where among the rest; leftover words may only be fillers.
    for (qsizetype length = std::min<qsizetype>(n, 3); length >= 1; --length) {
        // A time may take up to three words, as in "3 – 5pm". Longer runs go first, so that "3 pm"
        // is not read as "3" with "pm" left over.
        for (qsizetype from = 0; from + length <= n; ++from) {
            const std::optional<TimeOfDay> time =
                ReadTimeOfDay(Joined(words, from, from + length), locale);
            if (!time)
                continue;
            // The words before and after the time close up: "tomorrow 3pm PST" leaves "tomorrow
            // PST".
            QStringList rest = words.mid(0, from) + words.mid(from + length);
            // Where: the longest run of the rest that names one.
            Where where;
            qsizetype whereFrom = 0, whereTo = 0;
            // Longer runs first, so that "New York" is tried before "York". A found zone or a list
            // of choices ends the outer loop; the break leaves only the inner one.
            for (qsizetype span = rest.size(); span >= 1 && !where.Found && where.Choices.isEmpty();
                 --span)
                for (qsizetype s = 0; s + span <= rest.size(); ++s) {
                    Where w = ReadWhere(Joined(rest, s, s + span), index);
                    if (w.Found || !w.Choices.isEmpty()) {
                        where = w;
                        whereFrom = s;
                        whereTo = s + span;
                        break;
                    }
                }
            // An ambiguous zone ends the reading here, before rest is cut, as whereFrom and
            // whereTo count in the uncut list.
            if (!where.Choices.isEmpty()) {
                read.Choices = where.Choices;
                read.Problem = PastedTexts::tr("%1 may mean more than one zone")
                                   .arg(LeftToRight(Joined(rest, whereFrom, whereTo).toUpper()));
                return read;
            }
            if (where.Found)
                rest = rest.mid(0, whereFrom) + rest.mid(whereTo);
            const ClockRecord& clockRecord = where.Found ? where.Clock : at;
            // A throwaway clock, so that the record goes through the same time functions as the
            // clocks on the bar.
            TTimeButton clock;
            clock.SetRecord(clockRecord);
            QDate today;
            try {
                // Today is the date at the clock the text speaks of: at 20:00 UTC on 1 March it is
                // already 2 March in Sydney, and "tomorrow" there is the 3rd.
                today = ClockDate(clock, nowMs);
            } catch (const Exception&) {
                read.Problem = PastedTexts::tr("the clock has no time to read it at");
                return read;
            }
            // A day: one or two words of the rest.
            std::optional<QDate> day;
            // Two words before one, so that a day and month are taken together. The where is out
            // of rest by now, so its words cannot be taken for a date.
            for (qsizetype span = std::min<qsizetype>(rest.size(), 2); span >= 1 && !day; --span)
                for (qsizetype s = 0; s + span <= rest.size(); ++s)
                    if ((day = ReadDay(Joined(rest, s, s + span), locale, today))) {
                        rest = rest.mid(0, s) + rest.mid(s + span);
                        break;
                    }
            // Fillers go only now: dropped earlier, the "the" of a place such as The Hague would
            // be missing from its name.
            rest.erase(std::remove_if(rest.begin(), rest.end(), Filler), rest.end());
            if (!rest.isEmpty()) {
                unknown = rest;
                // Words are left that mean nothing here, so this may not have been the time; the
                // search goes on with the next run that reads as one.
                continue;
            }
            // Without a day it is the clock's today, even if that time has already passed there.
            const QDate date = day.value_or(today);
            try {
                // Builds the clock's local time as if it were UTC: 15:00 is 900 minutes, 54000000
                // ms after midnight. MomentOfClockTime then gives the true instant. Seconds are
                // dropped.
                const auto instant = [&](QTime t, QDate d) {
                    return MomentOfClockTime(clock,
                                             MidnightMs(d) + (t.hour() * 60 + t.minute()) * 60000LL)
                        .UtcMs;
                };
                PastedTime found;
                found.AtMs = instant(time->Start, date);
                // An end earlier than the start is on the next day: "11pm–1am" ends at 1:00 the
                // day after. An end equal to the start stays on the same day.
                if (time->End)
                    found.EndMs =
                        instant(*time->End, *time->End < time->Start ? date.addDays(1) : date);
                // Empty for a clock at a fixed offset, which has no zone to name.
                found.Zone = FollowsZone(clock) ? clock.Zone : QString();
                found.Said = where.Said;
                // "PST" in July: Pacific time, which is on PDT then; said so.
                if (!where.Abbreviation.isEmpty() && where.Abbreviation.size() > 2) {
                    const QString then = ZonesInUse().OffsetAt(clock.Zone, found.AtMs).Abbreviation;
                    // Some zones have only a number such as "+03" for an abbreviation; the letter
                    // test keeps that out of the message.
                    if (!then.isEmpty() && then != where.Abbreviation && then.front().isLetter())
                        found.Said = PastedTexts::tr("%1 read as %2, on %3 then")
                                         .arg(LeftToRight(where.Abbreviation),
                                              LeftToRight(clock.Zone), LeftToRight(then));
                }
                read.Time = found;
                return read;
            } catch (const Exception&) {
                read.Problem = PastedTexts::tr("the clock has no time to read it at");
                return read;
            }
        }
    }
    // Reached when no run of words gave a full reading. An empty unknown means that no time was
    // found at all; for "3pm" with one strange word, that word is named.
    read.Unknown = unknown.join(u' ');
    read.Problem = unknown.isEmpty() ? PastedTexts::tr("cannot be read as a time")
                                     : PastedTexts::tr("no place or zone called %1 is known")
                                           .arg(QuotedInMessage(unknown.join(u' ')));
    return read;
}
