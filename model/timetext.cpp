#include "model/timetext.h"

#include "model/datetime.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/localeinfo.h"
#include "platform/services.h"

namespace {

constexpr qsizetype MaxTimeText = 256;
constexpr qsizetype MaxCaption = 4096;

// A name of the locale (a day, a month, am or pm) written right to left is isolated: among the
// numbers of a time it would otherwise take them along and turn their order ("9:03:08
// الأربعاء, am").
QString LocaleName(const QString& name)
{
    for (const QChar c : name)
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
            return Isolated(name);
    return name;
}

class Formatter
{
public:
    Formatter(double value, const LocaleSettings& locale)
        : FTime(DecodeDateTime(value)), FLocale(locale)
    {
        FOut.reserve(32); // a clock's time, every second: one allocation
    }

    void Append(QStringView pattern, int depth = 0)
    {
        if (pattern.isEmpty()) {
            if (depth == 0)
                AppendGeneral(depth);
            return;
        }
        QChar lastLetter;
        for (qsizetype i = 0; i < pattern.size() && FOut.size() < MaxTimeText;) {
            const QChar u = Upper(pattern[i]);
            qsizetype count = 1;
            if (QStringView(u"YMDHNSZ").contains(u))
                while (i + count < pattern.size() && Upper(pattern[i + count]) == u)
                    ++count;
            // m right after an hour (letters only count) is the minute.
            const QChar token = u == u'M' && lastLetter == u'H' && count <= 2 ? QChar(u'N') : u;
            if (token.isLetter())
                lastLetter = token;
            i += AppendField(token, count, pattern, i, depth);
        }
    }

    QString Result() { return FOut.left(MaxTimeText); }

private:
    // The fields' letters are ASCII; anything else stands as it is.
    static QChar Upper(QChar c) { return c >= u'a' && c <= u'z' ? QChar(c.unicode() - 32) : c; }

    // Appends the field a token of count letters at pattern[i] stands for; how many characters of
    // the pattern it took.
    qsizetype AppendField(QChar token, qsizetype count, QStringView pattern, qsizetype i, int depth)
    {
        const QChar c = pattern[i];
        switch (token.unicode()) {
        case 'Y':
            AppendNumber(count <= 2 ? FTime.Year % 100 : FTime.Year, count <= 2 ? 2 : 4);
            break;
        case 'M':
            if (count <= 2)
                AppendNumber(FTime.Month, count);
            else
                FOut += LocaleName((count == 3 ? FLocale.ShortMonthNames
                                               : FLocale.LongMonthNames)[FTime.Month - 1]);
            break;
        case 'D':
            if (count <= 2)
                AppendNumber(FTime.Day, count);
            else if (count <= 4)
                FOut += LocaleName(
                    (count == 3 ? FLocale.ShortDayNames : FLocale.LongDayNames)[FTime.DayOfWeek]);
            else if (depth == 0)
                Append(FLocale.ShortDateFormat, depth + 1);
            break;
        case 'H': {
            int hour = FTime.Hour;
            if (FLocaleAmPmBefore || TwelveHourAhead(pattern.mid(i + count)))
                hour = hour % 12 == 0 ? 12 : hour % 12;
            FLocaleAmPmBefore = false;
            AppendNumber(hour, count);
            break;
        }
        case 'N':
            AppendNumber(FTime.Minute, count);
            break;
        case 'S':
            AppendNumber(FTime.Second, count);
            break;
        case 'Z':
            AppendNumber(FTime.MSec, count == 1 ? 1 : 3);
            break;
        case 'C':
            if (depth == 0)
                AppendGeneral(depth + 1);
            break;
        case 'T':
            if (depth == 0) {
                const bool longForm = i + 1 < pattern.size() && Upper(pattern[i + 1]) == u'T';
                count = longForm ? 2 : 1;
                Append(FLocale.LongTimeFormat, depth + 1);
            }
            break;
        case 'A':
            count = AppendAmPm(pattern.mid(i));
            break;
        case '/':
            FOut += FLocale.DateSeparator;
            break;
        case ':':
            FOut += FLocale.TimeSeparator;
            break;
        case '"':
        case '\'': {
            qsizetype end = i + 1;
            while (end < pattern.size() && pattern[end] != c)
                ++end;
            FOut += pattern.mid(i + 1, end - i - 1);
            count = end - i + (end < pattern.size() ? 1 : 0);
            break;
        }
        default:
            FOut += c;
            break;
        }
        return count;
    }

    void AppendNumber(int n, qsizetype width)
    {
        if (n < 0 || n > 99) {
            FOut += QString::number(n).rightJustified(width >= 2 ? width : 1, u'0');
            return;
        }
        // The hours, minutes and seconds of every tick, without a string of their own.
        for (qsizetype pad = width - (n > 9 ? 2 : 1); pad > 0; --pad)
            FOut += u'0';
        if (n > 9)
            FOut += QChar(u'0' + n / 10);
        FOut += QChar(u'0' + n % 10);
    }

    // 12-hour form when an "a" follows, outside quotes, before any further h.
    static bool TwelveHourAhead(QStringView rest)
    {
        QChar quote;
        for (const QChar c : rest) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == u'"' || c == u'\'')
                quote = c;
            else if (Upper(c) == u'H')
                return false;
            else if (Upper(c) == u'A')
                return true;
        }
        return false;
    }

    qsizetype AppendAmPm(QStringView at)
    {
        const bool pm = FTime.Hour >= 12;
        if (at.startsWith(u"am/pm", Qt::CaseInsensitive)) {
            FOut += pm ? at.mid(3, 2) : at.mid(0, 2);
            return 5;
        }
        if (at.startsWith(u"a/p", Qt::CaseInsensitive)) {
            FOut += pm ? at[2] : at[0];
            return 3;
        }
        if (at.startsWith(u"ampm", Qt::CaseInsensitive)) {
            FOut += LocaleName(pm ? FLocale.TimePMString : FLocale.TimeAMString);
            FLocaleAmPmBefore = true;
            return 4;
        }
        FOut += at[0];
        return 1;
    }

    void AppendGeneral(int depth)
    {
        Append(FLocale.ShortDateFormat, depth + 1);
        if (FTime.Hour != 0 || FTime.Minute != 0 || FTime.Second != 0) {
            FOut += u' ';
            Append(FLocale.LongTimeFormat, depth + 1);
        }
    }

    DecodedDateTime FTime;
    const LocaleSettings& FLocale;
    QString FOut;
    bool FLocaleAmPmBefore = false; // an "ampm" since the last hour: the next is in 12-hour form
};

} // namespace

QString FormatDateTime(const QString& pattern, double value, const LocaleSettings& locale)
{
    Formatter formatter(value, locale);
    formatter.Append(pattern);
    return formatter.Result();
}

namespace {

// A pattern without one field (its letter, in lower case) and the separator before it.
QString WithoutField(const QString& pattern, QChar field)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'')
            quoted = !quoted;
        if (quoted || c.toLower() != field) {
            out += c;
            continue;
        }
        while (i + 1 < pattern.size() && pattern[i + 1].toLower() == field)
            ++i;
        // The separator before them, as it stands or quoted (":" or ".").
        for (const QString& separator :
             {QStringLiteral("\":\""), QStringLiteral("\".\""), QStringLiteral("':'"),
              QStringLiteral("'.'"), QStringLiteral(":"), QStringLiteral(".")})
            if (out.endsWith(separator)) {
                out.chop(separator.size());
                break;
            }
    }
    return out;
}

} // namespace

QString WithoutSeconds(const QString& pattern)
{
    return WithoutField(pattern, u's');
}

QString WithoutMinutes(const QString& pattern)
{
    return WithoutField(WithoutSeconds(pattern), u'n');
}

QString ClockTimePattern(int timeFormat, const LocaleSettings& locale)
{
    // Empty: the system's locale, whose patterns are read when first wanted.
    if (timeFormat == 0 || timeFormat == 1)
        return locale.Time24Format.isEmpty() ? SystemClockPattern(false) : locale.Time24Format;
    if (timeFormat == 2 || timeFormat == 3)
        return locale.Time12Format.isEmpty() ? SystemClockPattern(true) : locale.Time12Format;
    return WithoutSeconds(locale.ShortTimeFormat);
}

QString DisplayPattern(int timeFormat, bool showDayName)
{
    static const QString patterns[] = {QStringLiteral("h:nn:ss"), QStringLiteral("h:nn"),
                                       QStringLiteral("h:nn:ss am/pm"),
                                       QStringLiteral("h:nn am/pm")};
    // Another format (a hand-edited file) shows the date and time in full: the empty pattern,
    // or "c" after the day name.
    QString pattern = timeFormat >= 0 && timeFormat <= 3 ? patterns[timeFormat] : QString();
    if (!showDayName)
        return pattern;
    return QStringLiteral("ddd, ") + (pattern.isEmpty() ? QStringLiteral("c") : pattern);
}

namespace {

// Whether a text can turn the order of what stands around it: letters written right to left,
// or the marks that embed, override or isolate.
bool TurnsText(const QString& text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

QString ShownLabel(const QString& label)
{
    // One line: line breaks are spaces.
    QString shown = label;
    for (QChar& c : shown)
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    const bool isolate = TurnsText(shown);
    const qsizetype most = MaxLabelLength - (isolate ? 2 : 0);
    if (shown.size() > most) {
        qsizetype keep = most - 1;
        if (shown[keep - 1].isHighSurrogate()) // never half a character
            --keep;
        shown = shown.left(keep) + QChar(0x2026);
    }
    // Kept apart from the rest, whatever it holds (a right-to-left override included): the
    // caption reads "label : time" in every case.
    return isolate ? QChar(0x2068) + shown + QChar(0x2069) : shown;
}

QString ShownCaption(const QString& label, const QString& timeText, bool rightToLeft)
{
    return CaptionOfShownLabel(ShownLabel(label), timeText, rightToLeft);
}

QString CaptionOfShownLabel(const QString& shownLabel, const QString& timeText, bool rightToLeft)
{
    if (!rightToLeft)
        return FormatCaption(shownLabel, timeText);
    return FormatCaption(shownLabel.startsWith(QChar(0x2068)) ? shownLabel : Isolated(shownLabel),
                         Isolated(timeText));
}

QString FormatCaption(const QString& label, const QString& timeText)
{
    if (label.size() + 3 + timeText.size() > MaxCaption)
        throw EConvertError(ErrorTexts::tr("Format result longer than 4096 characters"));
    return label + QStringLiteral(" : ") + timeText;
}
