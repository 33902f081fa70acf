#include "platform/localeinfo.h"

#include <QLocale>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>

#include <array>
#include <memory>

namespace {

bool IsQtFieldLetter(QChar c)
{
    return QStringView(u"dMyhHmszaAt").contains(c);
}

QString Quoted(const QString& literal)
{
    return literal.isEmpty() ? QString() : u'"' + literal + u'"';
}

} // namespace

QString PatternFromQtFormat(const QString& qtFormat)
{
    QString out;
    QString literal;
    const auto flushLiteral = [&] {
        out += Quoted(literal);
        literal.clear();
    };
    for (qsizetype i = 0; i < qtFormat.size();) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            // Qt quotes literals with ' and writes a quote itself as ''.
            qsizetype j = i + 1;
            if (j < qtFormat.size() && qtFormat[j] == u'\'') {
                literal += u'\'';
                i = j + 1;
                continue;
            }
            while (j < qtFormat.size() && qtFormat[j] != u'\'')
                literal += qtFormat[j++];
            i = j + 1;
            continue;
        }
        // "B", the day period ("下午") Qt does not know yet, is the morning or afternoon.
        if (c == u'B') {
            flushLiteral();
            out += QStringLiteral("ampm");
            ++i;
            continue;
        }
        if (!IsQtFieldLetter(c)) {
            literal += c;
            ++i;
            continue;
        }
        qsizetype n = 1;
        while (i + n < qtFormat.size() && qtFormat[i + n] == c)
            ++n;
        const QChar lower = c.toLower();
        if (c == u't') {
            // The time zone has no place in the program's patterns; drop it with its lead space
            // (and the brackets some locales put around it).
            i += n;
            if (literal.endsWith(u'[') && i < qtFormat.size() && qtFormat[i] == u']') {
                literal.chop(1);
                ++i;
            }
            if (literal.endsWith(u' '))
                literal.chop(1);
            continue;
        }
        if (lower == u'a') {
            // "AP" / "ap" are one field in Qt: the locale's own texts for morning and
            // afternoon, wherever it puts them ("오후 2:00").
            if (i + 1 < qtFormat.size() && qtFormat[i + 1].toLower() == u'p')
                n = 2;
            flushLiteral();
            out += QStringLiteral("ampm");
            i += n;
            continue;
        }
        flushLiteral();
        QChar letter = lower;
        if (c == u'M')
            letter = u'm';
        else if (c == u'm')
            letter = u'n';
        else if (c == u'H')
            letter = u'h';
        if (c == u'y')
            n = n >= 3 ? 4 : 2;
        if (c == u'z')
            n = n >= 2 ? 3 : 1;
        out += QString(n, letter);
        i += n;
    }
    flushLiteral();
    return out;
}

namespace {

// CLDR's data for a locale is costly to load: one generator gives both clocks' patterns.
std::unique_ptr<icu::DateTimePatternGenerator> PatternGenerator(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(
            icu::Locale(locale.name().toLatin1().constData()), status));
    return U_FAILURE(status) ? nullptr : std::move(generator);
}

QString ClockPatternFrom(icu::DateTimePatternGenerator* generator, bool twelveHours)
{
    const QString fallback = twelveHours ? QStringLiteral("h:nn ampm") : QStringLiteral("h:nn");
    if (!generator)
        return fallback;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString best =
        generator->getBestPattern(twelveHours ? u"hmm" : u"Hmm", status);
    if (U_FAILURE(status) || best.isEmpty())
        return fallback;
    // CLDR's letters as Qt's, where they differ: the day period (a, b, B) is the morning or
    // afternoon, K and k the hours of the clocks that count from 0 or to 24.
    QString qt;
    bool quoted = false;
    for (const QChar c : QString(reinterpret_cast<const QChar*>(best.getBuffer()), best.length())) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || !QStringView(u"abBKk").contains(c))
            qt += c;
        else if (c == u'K')
            qt += u'h';
        else if (c == u'k')
            qt += u'H';
        else if (!qt.endsWith(QLatin1String("AP")))
            qt += QStringLiteral("AP");
    }
    const QString pattern = PatternFromQtFormat(qt);
    return pattern.isEmpty() ? fallback : pattern;
}

} // namespace

QString ClockPatternOf(const QLocale& locale, bool twelveHours)
{
    return ClockPatternFrom(PatternGenerator(locale).get(), twelveHours);
}

QString QtTimeFormat(const QLocale& locale, QLocale::FormatType format)
{
    QString qt = locale.timeFormat(format);
    bool quoted = false;
    for (qsizetype i = 0; i < qt.size(); ++i) {
        if (qt[i] == u'\'')
            quoted = !quoted;
        else if (!quoted && qt[i] == u'B')
            qt.replace(i, 1, QStringLiteral("AP"));
    }
    return qt;
}

QChar TimeSeparatorFromQtFormat(const QString& qtFormat)
{
    qsizetype i = 0;
    while (i < qtFormat.size() && qtFormat[i].toLower() != u'h')
        ++i;
    while (i < qtFormat.size() && qtFormat[i].toLower() == u'h')
        ++i;
    const qsizetype start = i;
    while (i < qtFormat.size() && qtFormat[i] != u'm')
        ++i;
    if (i < qtFormat.size() && i - start == 1 && qtFormat[start] != u'\'')
        return qtFormat[start];
    return u':';
}

LocaleSettings LocaleSettingsFrom(const QLocale& locale, bool withClockPatterns)
{
    LocaleSettings s;
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d; // Qt counts Monday as 1, Sunday as 7
        const QString shortName = locale.dayName(qtDay, QLocale::ShortFormat);
        const QString longName = locale.dayName(qtDay, QLocale::LongFormat);
        if (!shortName.isEmpty())
            s.ShortDayNames[d] = shortName;
        if (!longName.isEmpty())
            s.LongDayNames[d] = longName;
    }
    for (int m = 0; m < 12; ++m) {
        const QString shortName = locale.monthName(m + 1, QLocale::ShortFormat);
        const QString longName = locale.monthName(m + 1, QLocale::LongFormat);
        if (!shortName.isEmpty())
            s.ShortMonthNames[m] = shortName;
        if (!longName.isEmpty())
            s.LongMonthNames[m] = longName;
    }
    s.TimeSeparator = TimeSeparatorFromQtFormat(locale.timeFormat(QLocale::ShortFormat));
    const QString decimal = locale.decimalPoint();
    s.DecimalSeparator = decimal.size() == 1 ? decimal[0] : QChar(u'.');
    const QString shortDate = PatternFromQtFormat(locale.dateFormat(QLocale::ShortFormat));
    const QString longDate = PatternFromQtFormat(locale.dateFormat(QLocale::LongFormat));
    const QString longTime = PatternFromQtFormat(locale.timeFormat(QLocale::LongFormat));
    const QString shortTime = PatternFromQtFormat(locale.timeFormat(QLocale::ShortFormat));
    if (!shortDate.isEmpty())
        s.ShortDateFormat = shortDate;
    if (!longDate.isEmpty())
        s.LongDateFormat = longDate;
    if (!longTime.isEmpty())
        s.LongTimeFormat = longTime;
    if (!shortTime.isEmpty())
        s.ShortTimeFormat = shortTime;
    if (!locale.amText().isEmpty())
        s.TimeAMString = locale.amText();
    if (!locale.pmText().isEmpty())
        s.TimePMString = locale.pmText();
    if (!withClockPatterns) {
        s.Time24Format.clear();
        s.Time12Format.clear();
        return s;
    }
    const auto generator = PatternGenerator(locale);
    s.Time24Format = ClockPatternFrom(generator.get(), false);
    s.Time12Format = ClockPatternFrom(generator.get(), true);
    return s;
}

const QString& SystemClockPattern(bool twelveHours)
{
    static const std::array<QString, 2> patterns = [] {
        const auto generator = PatternGenerator(QLocale::system());
        return std::array<QString, 2>{ClockPatternFrom(generator.get(), false),
                                      ClockPatternFrom(generator.get(), true)};
    }();
    return patterns[twelveHours ? 1 : 0];
}

namespace {

class SystemLocale final : public LocaleInfo
{
public:
    const LocaleSettings& Settings() const override
    {
        // Read once: Qt itself reads the system locale once per run. Its clocks' patterns
        // take CLDR's data, which costs the start a good part of its time: they are read
        // when first wanted, by the tooltips and the dialogs.
        static const LocaleSettings settings = LocaleSettingsFrom(QLocale::system(), false);
        return settings;
    }
};

} // namespace

LocaleInfo& SystemLocaleInfo()
{
    static SystemLocale locale;
    return locale;
}
