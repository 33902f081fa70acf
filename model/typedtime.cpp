#include "model/typedtime.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Lower case, compatibility forms folded ("９：３０" is "9:30"), every script's digits as ASCII
// ones, invisible marks (of direction) dropped, spaces of any kind as one.
QString Normalized(const QString& text)
{
    const QString folded = text.normalized(QString::NormalizationForm_KC);
    QString out;
    out.reserve(folded.size());
    for (const QChar c : folded) {
        if (c.category() == QChar::Other_Format)
            continue;
        if (c.isDigit() && c.digitValue() >= 0)
            out += QChar(u'0' + c.digitValue());
        else if (c.isSpace())
            out += u' ';
        else
            out += c.toLower();
    }
    return out.simplified();
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The words for morning and afternoon: the locale's, and the English ones everyone types.
struct DayPeriod
{
    QString Word;
    bool Afternoon;
    bool Own; // the locale's
};

QList<DayPeriod> DayPeriods(const QLocale& locale)
{
    QList<DayPeriod> periods;
    const auto add = [&](const QString& word, bool afternoon, bool own) {
        QString normal = Normalized(word);
        if (normal.isEmpty())
            return;
        periods.append({normal, afternoon, own});
        normal.remove(u'.').remove(u' ');
        if (!normal.isEmpty())
            periods.append({normal, afternoon, own});
    };
    add(locale.amText(), false, true);
    add(locale.pmText(), true, true);
    for (const char* word : {"am", "a.m.", "a"})
        add(QString::fromLatin1(word), false, false);
    for (const char* word : {"pm", "p.m.", "p"})
        add(QString::fromLatin1(word), true, false);
    // The longest first: "p.m." before "p", "오후" before any shorter word.
    std::stable_sort(periods.begin(), periods.end(), [](const DayPeriod& a, const DayPeriod& b) {
        return a.Word.size() > b.Word.size();
    });
    return periods;
}

// Whether the locale's 12-hour clock counts its hours 0 to 11 ("午前0:15"), as CLDR has it.
bool CountsHoursFromZero(const QLocale& locale)
{
    static QHash<QString, bool> known;
    const QString name = locale.name();
    if (const auto it = known.constFind(name); it != known.cend())
        return *it;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(name.toLatin1().constData()),
                                                      status));
    bool fromZero = false;
    if (U_SUCCESS(status) && generator) {
        const icu::UnicodeString pattern = generator->getBestPattern(u"hmm", status);
        fromZero = U_SUCCESS(status) && pattern.indexOf(u'K') >= 0;
    }
    known.insert(name, fromZero);
    return fromZero;
}

// Numbers of digits, in order; anything else between them only separates.
QList<QString> DigitRuns(QStringView text)
{
    QList<QString> runs;
    QString run;
    for (const QChar c : text) {
        if (IsAsciiDigit(c)) {
            run += c;
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs << run;
    return runs;
}

} // namespace

namespace {

// Minutes after midnight, "24:00" among them where dayEnd allows it.
std::optional<int> ReadMinutes(const QString& text, const QLocale& locale, bool dayEnd)
{
    QString rest = Normalized(text);
    // The morning or afternoon, before the time or after it.
    std::optional<bool> afternoon;
    bool ownPeriod = false;
    for (const DayPeriod& period : DayPeriods(locale)) {
        const bool single = period.Word.size() == 1;
        if (!single && rest.startsWith(period.Word)) {
            rest = rest.mid(period.Word.size()).trimmed();
        } else if (rest.endsWith(period.Word) && rest.size() > period.Word.size() &&
                   (!period.Word.front().isLetter() ||
                    !rest[rest.size() - period.Word.size() - 1].isLetter())) {
            rest.chop(period.Word.size());
            rest = rest.trimmed();
        } else {
            continue;
        }
        afternoon = period.Afternoon;
        ownPeriod = period.Own;
        break;
    }
    if (rest.isEmpty() || !IsAsciiDigit(rest.front()) || !IsAsciiDigit(rest.back()))
        return std::nullopt;
    // Between the numbers only what separates hours and minutes in some language (Arabic's
    // decimal separator among them).
    QString separators = QStringLiteral(":., h\u066B");
    for (const QChar c : Normalized(locale.timeFormat(QLocale::ShortFormat)))
        if (!c.isLetter() && c != u'\'')
            separators += c;
    for (const QChar c : std::as_const(rest))
        if (!IsAsciiDigit(c) && !separators.contains(c))
            return std::nullopt;
    const QList<QString> runs = DigitRuns(rest);
    int hour = 0, minute = 0;
    if (runs.size() == 1) {
        // "9", "21", "930", "0930", "2145"
        const QString& digits = runs.front();
        if (digits.size() <= 2) {
            hour = digits.toInt();
        } else if (digits.size() <= 4) {
            hour = digits.left(digits.size() - 2).toInt();
            minute = digits.right(2).toInt();
        } else {
            return std::nullopt;
        }
    } else if (runs.size() == 2 || runs.size() == 3) {
        // Minutes are two digits ("9:5" could be 9:05 or 9:50), seconds none but ":00".
        if (runs[0].size() > 2 || runs[1].size() != 2 ||
            (runs.size() == 3 && (runs[2].size() != 2 || runs[2].toInt() != 0)))
            return std::nullopt;
        hour = runs[0].toInt();
        minute = runs[1].toInt();
    } else {
        return std::nullopt;
    }
    if (minute > 59)
        return std::nullopt;
    if (afternoon) {
        // 1 to 12; or 0 to 11, in the locale's own words, where it counts them so.
        if (hour > 12 || (hour == 0 && !(ownPeriod && CountsHoursFromZero(locale))))
            return std::nullopt;
        hour = hour % 12 + (*afternoon ? 12 : 0);
    } else if (dayEnd && hour == 24 && minute == 0) {
        return 24 * 60;
    } else if (hour > 23) {
        return std::nullopt; // 24:00 is the next day's 0:00
    }
    return hour * 60 + minute;
}

} // namespace

std::optional<QTime> ReadTypedTime(const QString& text, const QLocale& locale)
{
    const std::optional<int> minutes = ReadMinutes(text, locale, false);
    if (!minutes)
        return std::nullopt;
    return QTime(*minutes / 60, *minutes % 60);
}

std::optional<int> ReadTypedDayMinutes(const QString& text, const QLocale& locale)
{
    return ReadMinutes(text, locale, true);
}

namespace {

// Where day, month and year stand in the locale's short date format: "dMy", "Mdy", "yMd".
QString DateOrder(const QLocale& locale)
{
    QString order;
    bool quoted = false;
    for (const QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'd' || c == u'M' || c == u'y') && !order.contains(c))
            order += c;
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

// The words a date may hold: month names and weekday names (the locale's and English ones, long
// and short), each with the number it stands for (1 to 12; 1 for Monday to 7), and the words
// that only separate: the letters of the locale's date formats that are no field ("年", "日",
// "г", "de") and the parts names share ("feira" of "segunda-feira", "יום" of "יום שני").
struct DateWords
{
    enum Kind
    {
        Month,
        Weekday,
        Other
    };
    struct Meaning
    {
        Kind What = Other;
        int Number = 0;
    };
    QHash<QString, Meaning> Words;
    QList<std::pair<QString, Meaning>> Names; // whole names, for names typed short ("dec")

    explicit DateWords(const QLocale& locale)
    {
        QHash<QString, QSet<int>> parts[2]; // of month names, of weekday names
        for (const QLocale& in : {locale, QLocale(QLocale::English)}) {
            for (const Kind kind : {Month, Weekday}) {
                for (int i = 1; i <= (kind == Month ? 12 : 7); ++i) {
                    for (const auto type : {QLocale::LongFormat, QLocale::ShortFormat}) {
                        const QStringList names =
                            kind == Month
                                ? QStringList{in.monthName(i, type),
                                              in.standaloneMonthName(i, type)}
                                : QStringList{in.dayName(i, type), in.standaloneDayName(i, type)};
                        for (const QString& name : names) {
                            const QString whole = Normalized(name).remove(u'.');
                            if (whole.isEmpty())
                                continue;
                            Names.append({whole, {kind, i}});
                            // A name of one word stands for itself, run together or not.
                            const QStringList words = Letters(whole);
                            if (words.size() == 1 && words.front() == whole)
                                Words.insert(whole, {kind, i});
                            for (const QString& part : words)
                                parts[kind][part].insert(i);
                        }
                    }
                }
            }
        }
        // A part of names that only one of them has names it ("שישי"); one they share, or a
        // single letter, only separates, even where it is a name of its own too: "월" of the
        // Korean months "11월" is Monday's short name as well.
        for (const Kind kind : {Month, Weekday})
            for (auto it = parts[kind].cbegin(); it != parts[kind].cend(); ++it) {
                if (it.value().size() > 1 || it.key().size() == 1)
                    Words.insert(it.key(), Meaning{});
                else if (!Words.contains(it.key()))
                    Words.insert(it.key(), Meaning{kind, *it.value().cbegin()});
            }
        // The words of the locale's date formats only separate, whatever else they are ("月"
        // is Monday's short name in Japanese).
        for (const auto type : {QLocale::ShortFormat, QLocale::LongFormat}) {
            QString literal;
            bool quoted = false;
            const auto flush = [&] {
                for (const QString& part : Letters(Normalized(literal)))
                    Words.insert(part, Meaning{});
                literal.clear();
            };
            for (const QChar c : locale.dateFormat(type)) {
                if (c == u'\'') {
                    quoted = !quoted;
                } else if (c.isLetter() && (quoted || !QStringView(u"dMyE").contains(c))) {
                    literal += c;
                    continue;
                }
                flush();
            }
            flush();
        }
    }

    // Runs of letters (and their marks).
    static QStringList Letters(const QString& text)
    {
        QStringList runs;
        QString run;
        for (const QChar c : text) {
            if (c.isLetter() || c.isMark()) {
                run += c;
            } else if (!run.isEmpty()) {
                runs << run;
                run.clear();
            }
        }
        if (!run.isEmpty())
            runs << run;
        return runs;
    }

    // What a typed word says: words run together as CJK writes them ("日月曜日") are taken
    // apart, the longest known word first; a name may be typed short ("dec", "thu").
    std::optional<QList<Meaning>> Read(QString word) const
    {
        QList<Meaning> meanings;
        while (!word.isEmpty()) {
            if (const auto it = Words.constFind(word); it != Words.cend()) {
                meanings << *it;
                return meanings;
            }
            qsizetype longest = 0;
            Meaning meaning;
            for (auto it = Words.cbegin(); it != Words.cend(); ++it)
                if (it.key().size() > longest && word.startsWith(it.key())) {
                    longest = it.key().size();
                    meaning = *it;
                }
            if (longest == 0) {
                for (const auto& [name, named] : Names)
                    if (word.size() >= 3 && name.startsWith(word)) {
                        meanings << named;
                        return meanings;
                    }
                return std::nullopt;
            }
            meanings << meaning;
            word = word.mid(longest);
        }
        return meanings;
    }
};

// The valid date with this day (and month and year, where given) nearest to near; of two as
// near, the later.
std::optional<QDate> Nearest(int day, std::optional<int> month, std::optional<int> year, QDate near)
{
    std::optional<QDate> best;
    for (int m = -12; m <= 12; ++m) {
        const QDate first = QDate(near.year(), near.month(), 1).addMonths(m);
        if ((month && first.month() != *month) || (year && first.year() != *year))
            continue;
        const QDate candidate(first.year(), first.month(), day);
        if (!candidate.isValid())
            continue;
        const auto distance = [&](QDate d) { return std::llabs(d.daysTo(near)); };
        if (!best || distance(candidate) < distance(*best) ||
            (distance(candidate) == distance(*best) && candidate > *best))
            best = candidate;
    }
    if (!best && year && month && QDate(*year, *month, day).isValid())
        best = QDate(*year, *month, day);
    return best;
}

// A typed date's numbers and words, in order; anything else only separates.
struct TypedParts
{
    QStringList Numbers, Words;
};

TypedParts SplitTyped(const QString& typed)
{
    TypedParts parts;
    QString run;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        (IsAsciiDigit(run.front()) ? parts.Numbers : parts.Words) << run;
        run.clear();
    };
    for (const QChar c : typed) {
        const bool digit = IsAsciiDigit(c), letter = c.isLetter() || c.isMark();
        if (!run.isEmpty() && (digit != IsAsciiDigit(run.front()) || (!digit && !letter)))
            flush();
        if (digit || letter)
            run += c;
    }
    flush();
    return parts;
}

// What a date's fields are, as far as it tells them.
struct DateFields
{
    std::optional<int> Day, Month, Year, Weekday;
};

// The month and weekday the words name; false where a word is none the date may hold, or two
// name different months (or weekdays).
bool ReadWords(const QStringList& words, const QLocale& locale, DateFields& fields)
{
    const DateWords known(locale);
    for (const QString& word : words) {
        const std::optional<QList<DateWords::Meaning>> meanings = known.Read(word);
        if (!meanings)
            return false;
        for (const DateWords::Meaning& meaning : *meanings) {
            if (meaning.What == DateWords::Other)
                continue;
            std::optional<int>& field =
                meaning.What == DateWords::Month ? fields.Month : fields.Weekday;
            if (field && *field != meaning.Number)
                return false;
            field = meaning.Number;
        }
    }
    return true;
}

std::optional<int> YearOf(const QString& digits)
{
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() == 2)
        return 2000 + digits.toInt();
    return std::nullopt;
}

// The day, month and year the numbers give, with the month named or not: "17 Dec", "Dec 17
// 2026", "17", "17.12.", "2026-12-17" (a year of four digits first is ISO's order), else in the
// locale's order. False where they cannot be read so.
bool ReadNumbers(const QStringList& numbers, const QLocale& locale, DateFields& fields)
{
    for (const QString& number : numbers)
        if (number.size() > 4)
            return false;
    if (fields.Month) {
        if (numbers.size() > 2)
            return false;
        for (const QString& number : numbers) {
            if (number.size() <= 2 && !fields.Day)
                fields.Day = number.toInt();
            else if (const auto y = YearOf(number); y && !fields.Year)
                fields.Year = y;
            else
                return false;
        }
        return true;
    }
    if (numbers.size() == 1) {
        if (numbers[0].size() > 2)
            return false;
        fields.Day = numbers[0].toInt();
        return true;
    }
    QString order = DateOrder(locale);
    if (numbers.size() == 2)
        order.remove(u'y');
    else if (numbers.size() != 3)
        return false;
    if (numbers.size() == 3 && numbers[0].size() == 4)
        order = QStringLiteral("yMd");
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QString& number = numbers[i];
        if (order[i] == u'y') {
            fields.Year = YearOf(number);
            if (!fields.Year)
                return false;
        } else if (number.size() > 2) {
            return false;
        } else if (order[i] == u'd') {
            fields.Day = number.toInt();
        } else {
            fields.Month = number.toInt();
        }
    }
    return true;
}

// The day of a weekday nearest to near, three days either way at most, ahead first.
std::optional<QDate> NearestWeekday(int weekday, QDate near)
{
    for (int days = 0; days <= 3; ++days)
        if (near.addDays(days).dayOfWeek() == weekday)
            return near.addDays(days);
    for (int days = 1; days <= 3; ++days)
        if (near.addDays(-days).dayOfWeek() == weekday)
            return near.addDays(-days);
    return std::nullopt;
}

} // namespace

std::optional<QDate> ReadTypedDate(const QString& text, const QLocale& locale, QDate near)
{
    const TypedParts parts = SplitTyped(Normalized(text));
    DateFields fields;
    if (!ReadWords(parts.Words, locale, fields))
        return std::nullopt;
    if (parts.Numbers.isEmpty()) {
        // A weekday alone: the nearest such day.
        if (!fields.Weekday || fields.Month)
            return std::nullopt;
        return NearestWeekday(*fields.Weekday, near);
    }
    if (!ReadNumbers(parts.Numbers, locale, fields))
        return std::nullopt;
    const std::optional<int> day = fields.Day, month = fields.Month;
    if (!day || *day < 1 || *day > 31 || (month && (*month < 1 || *month > 12)))
        return std::nullopt;
    const std::optional<QDate> date = Nearest(*day, month, fields.Year, near);
    // A weekday typed with the date must be the date's.
    if (date && fields.Weekday && date->dayOfWeek() != *fields.Weekday)
        return std::nullopt;
    return date;
}
