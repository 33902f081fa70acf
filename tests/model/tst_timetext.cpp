/*
 * Checks the text a clock shows: a format number and a day-name flag choose a pattern, the pattern
 * and a time become text, and a label goes in front. Most checks are tables: a slot ending in
 * _data adds rows, and Qt Test runs the slot named without it once for each row. Default
 * LocaleSettings keep most expected texts free of the machine's settings. Separate checks cover
 * right-to-left names, length limits and the system's own locale.
 */
#include "model/datetime.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/localeinfo.h"
#include "platform/services.h"

#include <QTest>

class TimeTextTest : public QObject
{
    Q_OBJECT
private slots:
    void systemClockPatternsWhenWanted();
    void displayPatterns_data();
    void displayPatterns();
    void captions_data();
    void captions();
    void timeSeparator();
    void rightToLeftNamesKeepTheirPlace();
    void generalRendering_data();
    void generalRendering();
    void patternElements_data();
    void patternElements();
    void limits();
    void withoutSeconds_data();
    void withoutSeconds();
};

namespace {
// 2026-12-16 is a Wednesday.
double At(int h, int n, int s, int ms = 0, int day = 16)
{
    return EncodeDate(2026, 12, day) + EncodeTime(h, n, s, ms);
}
} // namespace

void TimeTextTest::displayPatterns_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("dayName");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("expected");
    // These hours are where the two clocks part: 14 becomes 2 pm, 0 becomes 12 am, and 12 stays 12
    // but turns pm.
    const double t1 = At(14, 3, 22), t2 = At(0, 7, 5), t3 = At(12, 30, 0);
    QTest::newRow("0 afternoon") << 0 << false << t1 << "14:03:22";
    QTest::newRow("0 after midnight") << 0 << false << t2 << "0:07:05";
    QTest::newRow("0 noon") << 0 << false << t3 << "12:30:00";
    QTest::newRow("1 afternoon") << 1 << false << t1 << "14:03";
    QTest::newRow("1 after midnight") << 1 << false << t2 << "0:07";
    QTest::newRow("2 afternoon") << 2 << false << t1 << "2:03:22 pm";
    QTest::newRow("2 after midnight") << 2 << false << t2 << "12:07:05 am";
    QTest::newRow("2 noon") << 2 << false << t3 << "12:30:00 pm";
    QTest::newRow("3 afternoon") << 3 << false << t1 << "2:03 pm";
    QTest::newRow("3 after midnight") << 3 << false << t2 << "12:07 am";
    QTest::newRow("3 noon") << 3 << false << t3 << "12:30 pm";
    QTest::newRow("2 midnight") << 2 << false << At(0, 0, 0) << "12:00:00 am";
    QTest::newRow("3 midnight") << 3 << false << At(0, 0, 0) << "12:00 am";
    QTest::newRow("2 noon sharp") << 2 << false << At(12, 0, 0) << "12:00:00 pm";
    QTest::newRow("3 13:05") << 3 << false << At(13, 5, 0) << "1:05 pm";
    QTest::newRow("0 midnight") << 0 << false << At(0, 0, 0) << "0:00:00";
    QTest::newRow("1 midnight") << 1 << false << At(0, 0, 0) << "0:00";
    QTest::newRow("one hour digit") << 0 << false << At(9, 3, 7) << "9:03:07";
    // Milliseconds are cut and not rounded: 999 of them do not lift 22 seconds to 23.
    QTest::newRow("ms dropped") << 0 << false << At(14, 3, 22, 999) << "14:03:22";
    QTest::newRow("0 day name") << 0 << true << At(14, 3, 22) << "Wed, 14:03:22";
    QTest::newRow("3 day name") << 3 << true << At(1, 3, 22, 0, 17) << "Thu, 1:03 am";
    // Another format (a hand-edited file): the date and time in full, as the bar says it shows.
    QTest::newRow("7") << 7 << false << t1 << "12/16/2026 2:03:22 PM";
    QTest::newRow("9 with day name") << 9 << true << t1 << "Wed, 12/16/2026 2:03:22 PM";
}

void TimeTextTest::displayPatterns()
{
    QFETCH(int, format);
    QFETCH(bool, dayName);
    QFETCH(double, time);
    QFETCH(QString, expected);
    QCOMPARE(FormatDateTime(DisplayPattern(format, dayName), time, LocaleSettings{}), expected);
}

void TimeTextTest::captions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("dayName");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("London 0") << "London" << 0 << false << At(14, 3, 22) << "London : 14:03:22";
    QTest::newRow("London 1") << "London" << 1 << false << At(14, 3, 22) << "London : 14:03";
    QTest::newRow("Tokyo 2") << "Tokyo" << 2 << false << At(23, 3, 22) << "Tokyo : 11:03:22 pm";
    QTest::newRow("Auckland 3") << "Auckland" << 3 << false << At(0, 3, 22)
                                << "Auckland : 12:03 am";
    QTest::newRow("New York") << "New York" << 0 << true << At(9, 3, 22)
                              << "New York : Wed, 9:03:22";
    QTest::newRow("Sydney") << "Sydney" << 3 << true << At(1, 3, 22, 0, 17)
                            << "Sydney : Thu, 1:03 am";
    // The separator stays when there is no label, so the text begins with a space.
    QTest::newRow("empty label") << "" << 0 << false << At(14, 3, 22) << " : 14:03:22";
    QTest::newRow("ampersand") << "R&D" << 1 << false << At(14, 3, 22) << "R&D : 14:03";
}

void TimeTextTest::captions()
{
    QFETCH(QString, label);
    QFETCH(int, format);
    QFETCH(bool, dayName);
    QFETCH(double, time);
    QFETCH(QString, expected);
    const QString text = FormatDateTime(DisplayPattern(format, dayName), time, LocaleSettings{});
    QCOMPARE(FormatCaption(label, text), expected);
}

void TimeTextTest::timeSeparator()
{
    LocaleSettings locale;
    // The colon inside a pattern stands for the locale's time separator, so 14:03:22 becomes
    // 14.03.22; the colon between label and time is fixed text and stays.
    locale.TimeSeparator = u'.';
    const QString text = FormatDateTime(DisplayPattern(0, false), At(14, 3, 22), locale);
    QCOMPARE(FormatCaption(QStringLiteral("London"), text), QStringLiteral("London : 14.03.22"));
}

void TimeTextTest::rightToLeftNamesKeepTheirPlace()
{
    // An Arabic or Hebrew day name (and am or pm) is isolated, so that the time's numbers keep
    // their place beside it; Latin ones are left alone.
    const double t = EncodeDate(2026, 12, 16) + EncodeTime(9, 3, 8, 0); // a Wednesday
    for (const char* name : {"ar_EG", "he_IL", "en_US"}) {
        const QLocale locale(QString::fromLatin1(name));
        const LocaleSettings settings = LocaleSettingsFrom(locale);
        // Qt counts weekdays from Monday as 1, so 3 is the Wednesday of t.
        const QString day = locale.dayName(3, QLocale::ShortFormat);
        const QString shown = FormatDateTime(DisplayPattern(2, true), t, settings);
        const bool rightToLeft = locale.textDirection() == Qt::RightToLeft;
        // U+2068 opens an isolate and U+2069 closes it. Comparing with rightToLeft checks both
        // ways: the marks must be there for Arabic and Hebrew and absent for English.
        QCOMPARE(shown.startsWith(QChar(0x2068) + day + QChar(0x2069) + u','), rightToLeft);
        // With the marks taken out, the three locales differ in the day name alone: the digits,
        // colons and am are the same.
        QCOMPARE(WithoutIsolates(shown), day + QStringLiteral(", 9:03:08 am"));
    }
}

void TimeTextTest::generalRendering_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with time") << At(14, 3, 22) << "16.12.2026 14:03:22";
    QTest::newRow("midnight: date only") << At(0, 0, 0) << "16.12.2026";
}

void TimeTextTest::generalRendering()
{
    QFETCH(double, time);
    QFETCH(QString, expected);
    LocaleSettings locale;
    locale.ShortDateFormat = QStringLiteral("dd\".\"mm\".\"yyyy");
    locale.LongTimeFormat = QStringLiteral("hh:nn:ss");
    // An empty pattern asks for the general form: the short date, then a space and the long time
    // unless it is midnight.
    QCOMPARE(FormatDateTime(QString(), time, locale), expected);
    // After the day name, the same in full.
    QCOMPARE(FormatDateTime(DisplayPattern(9, true), time, locale),
             QStringLiteral("Wed, ") + expected);
}

void TimeTextTest::patternElements_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // What m means depends on what comes before it: after h it is the minute, 05, while in the
    // next row, with no hour, it is the month, 12.
    QTest::newRow("m after h is minute") << "h:mm"
                                         << "9:05";
    QTest::newRow("month") << "d/m/yy"
                           << "16/12/26";
    QTest::newRow("long names") << "dddd d mmmm yyyy"
                                << "Wednesday 16 December 2026";
    QTest::newRow("quoted h and a") << "h 'at' \"a\""
                                    << "9 at a";
    QTest::newRow("a/p") << "h a/p"
                         << "9 a";
    QTest::newRow("AM/PM case kept") << "h AM/PM"
                                     << "9 AM";
    QTest::newRow("ampm from locale") << "hh:nn ampm"
                                      << "09:05 AM";
    QTest::newRow("upper-case letters") << "H:NN:SS"
                                        << "9:05:07";
    QTest::newRow("milliseconds") << "ss.zzz"
                                  << "07.042";
}

void TimeTextTest::patternElements()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // Hour 9, minute 5, second 7, millisecond 42, day 16 and month 12 all differ, so an element
    // mistaken for another shows in the result.
    QCOMPARE(FormatDateTime(pattern, At(9, 5, 7, 42), LocaleSettings{}), expected);
}

void TimeTextTest::limits()
{
    // The time text is cut at 256 characters.
    const QString longText = FormatDateTime(QString(300, u'x'), At(9, 5, 7), LocaleSettings{});
    QCOMPARE(longText.size(), 256);
    // The caption may reach 4096 characters, not more.
    QCOMPARE(FormatCaption(QString(4085, u'L'), QStringLiteral("14:03:22")).size(), 4096);
    // The separator takes 3 characters and the time 8: 4085 + 3 + 8 is 4096, and one letter more
    // makes 4097, which throws instead of being cut.
    try {
        FormatCaption(QString(4086, u'L'), QStringLiteral("14:03:22"));
        // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Format result longer than 4096 characters"));
    }
    // A clock shows a label up to the length that fits with any time text; a longer one cut
    // short, never in the middle of a character.
    const QString time(256, u'9');
    // With the time at its own limit of 256 and 3 for the separator, 4096 leaves 3837 for the
    // label, which MaxLabelLength must match.
    QCOMPARE(ShownCaption(QString(MaxLabelLength, u'L'), time).size(), 4096);
    const QString emoji = QStringLiteral("\U0001F600");
    // Each emoji is two UTF-16 units, so this label is MaxLabelLength + 2 long. Keeping
    // MaxLabelLength - 1 units before the ellipsis would split the first emoji, so it goes as a
    // whole and the shown label is one unit shorter than the limit.
    const QString cut = ShownCaption(QString(MaxLabelLength - 2, u'L') + emoji + emoji, time);
    QCOMPARE(cut, QString(MaxLabelLength - 2, u'L') + QChar(0x2026) + " : " + time);
    // The label's limit is the same beside a short time: 40000 letters become MaxLabelLength - 1
    // and the ellipsis, though 14:03 would leave room for more.
    QCOMPARE(ShownCaption(QString(40000, u'L'), QStringLiteral("14:03")),
             QString(MaxLabelLength - 1, u'L') + QChar(0x2026) + " : 14:03");
}

void TimeTextTest::withoutSeconds_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shorter");
    QTest::newRow("12-hour") << "h:nn:ss ampm"
                             << "h:nn ampm";
    // A quoted separator is removed whole, quotes included, so that no unpaired quote is left.
    QTest::newRow("quoted separators, as locales give them") << "hh\":\"nn\":\"ss"
                                                             << "hh\":\"nn";
    QTest::newRow("dots") << "hh.nn.ss"
                          << "hh.nn";
    QTest::newRow("none") << "h:nn"
                          << "h:nn";
    QTest::newRow("an s in quoted text stays") << "h:nn:ss \"Uhrs\""
                                               << "h:nn \"Uhrs\"";
}

void TimeTextTest::withoutSeconds()
{
    QFETCH(QString, pattern);
    QFETCH(QString, shorter);
    QCOMPARE(WithoutSeconds(pattern), shorter);
}

void TimeTextTest::systemClockPatternsWhenWanted()
{
    // The system's settings come without the clocks' patterns (CLDR's data is read only when a
    // tooltip or a dialog wants them); what they then show is the locale's.
    const LocaleSettings& system = SystemLocaleInfo().Settings();
    // Empty patterns are the starting point here: ClockTimePattern must find one by itself and not
    // hand back the empty text.
    QVERIFY(system.Time24Format.isEmpty() && system.Time12Format.isEmpty());
    // Formats 0 and 1 ask for the same 24-hour pattern, and 2 and 3 for the same 12-hour one: the
    // flag given to ClockPatternOf chooses the clock, and seconds play no part.
    for (const int timeFormat : {0, 1})
        QCOMPARE(ClockTimePattern(timeFormat, system), ClockPatternOf(QLocale::system(), false));
    for (const int timeFormat : {2, 3})
        QCOMPARE(ClockTimePattern(timeFormat, system), ClockPatternOf(QLocale::system(), true));
}

QTEST_GUILESS_MAIN(TimeTextTest)
#include "tst_timetext.moc"
