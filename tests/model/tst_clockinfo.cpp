/*
 * Compares the texts told about a clock, its offset and a shift of the shown time with exact
 * expected wording. Most rows depend on two fixed points: the fake clock stands at noon UTC on
 * December 16, 2026, and the process zone is set once, before any test, so that differences count
 * from 5:30. Locale tests take the opposite approach and derive the expected text from QLocale,
 * whose data varies between versions. Invisible direction marks are stripped before the wording is
 * compared, and the shift test checks them separately.
 */
#include "model/clockinfo.h"
#include "model/datetime.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/localeinfo.h"
#include "tests/support/fakes.h"

#include <QLocale>
#include <QTest>
#include <ctime>

// What hovering a clock tells. This computer's zone is Asia/Kolkata (5:30 ahead of UTC, no
// daylight saving time); the locale is the built-in one.
class ClockInfoTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void description_data();
    void description();
    void names_data();
    void names();
    void localeTimes_data();
    void localeTimes();
    void shiftTexts_data();
    void shiftTexts();
};

// Runs once, ahead of all the tests. Setting TZ is not enough: tzset makes the C library read it
// again, and the "ahead" and "behind" texts rest on it.
void ClockInfoTest::initTestCase()
{
    qputenv("TZ", "Asia/Kolkata");
    tzset();
}

void ClockInfoTest::description_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<float>("offset");
    QTest::addColumn<bool>("useDst");
    QTest::addColumn<bool>("localDst"); // this computer observes daylight saving time now
    QTest::addColumn<QString>("told");
    // London is on UTC in December, so it is noon there: five hours of work left, and 5 h 30 min
    // behind Kolkata.
    QTest::newRow("zone with daylight saving")
        << "Europe/London" << 0.0f << false << false
        << "Wednesday, December 16, 2026\nAt work until 5:00 PM\nEurope/London\n5 h 30 min behind\n"
           "Clocks go forward 1 h on Sunday, March 28, 2027 at 1:00 AM\nSunrise 8:00 AM, sunset "
           "3:52 PM";
    // Summer time here is UTC+11, making it 23:00. The change in April is only half an hour, so
    // its size has to come from the zone and cannot be taken as one hour.
    QTest::newRow("zone changing by half an hour")
        << "Australia/Lord_Howe" << 0.0f << false << false
        << "Wednesday, December 16, 2026\nNight\nAustralia/Lord_Howe\n5 h 30 min ahead\n"
           "Clocks go back 30 min on Sunday, April 4, 2027 at 2:00 AM\nSunrise 5:13 AM, sunset "
           "7:25 PM";
    // Noon UTC is 17:45 at UTC+5:45, past the end of work at 17:00. With no change of clocks to
    // tell, that line is left out.
    QTest::newRow("zone without daylight saving")
        << "Asia/Kathmandu" << 0.0f << false << false
        << "Wednesday, December 16, 2026\nOutside working hours\nAsia/Kathmandu\n15 min "
           "ahead\nSunrise 6:47 AM, sunset "
           "5:11 PM";
    // An offset names no place, so there are no sunrise and sunset lines.
    QTest::newRow("fixed offset")
        << "" << 5.5f << false << false
        << "Wednesday, December 16, 2026\nOutside working hours\nUTC+5:30\n"
           "same time";
    QTest::newRow("fixed offset with the daylight flag, not in force")
        << "" << -5.0f << true << false
        << "Wednesday, December 16, 2026\nOutside working hours\nUTC\u22125\nFollows this "
           "computer's daylight saving time: one hour more while it is in force\n10 h 30 min "
           "behind";
    // The extra hour moves 7:00 to 8:00, so work at 9:00 is 60 minutes off and the difference
    // shrinks from 10 h 30 min to 9 h 30 min. The name stays UTC−5, the offset as entered.
    QTest::newRow("fixed offset with the daylight flag, in force")
        << "" << -5.0f << true << true
        << "Wednesday, December 16, 2026\nStarts work in 60 min\nUTC\u22125\nFollows this "
           "computer's daylight saving time: one hour more while it is in force, as now\n9 h 30 "
           "min behind";
    // An unknown zone falls back on the clock's offset: 14 hours after noon UTC is 2:00 on the
    // next day, hence Thursday, and 14 less 5:30 gives 8 h 30 min.
    QTest::newRow("zone this computer does not know")
        << "Mars/Olympus" << 14.0f << false << false
        << "Thursday, December 17, 2026\nNight\nUTC+14 (the time zone Mars/Olympus is not known on "
           "this computer)\n8 h 30 min ahead";
    // With no valid time, the date, work state and difference are all absent; just the offset's
    // name and the reason remain.
    QTest::newRow("offset beyond a day")
        << "" << 30.0f << false << false
        << "UTC+30\nNo time: an offset of 30 hours is beyond \u00B124. Edit the clock to give one "
           "between \u221224 and 24";
}

void ClockInfoTest::description()
{
    QFETCH(QString, zone);
    QFETCH(float, offset);
    QFETCH(bool, useDst);
    QFETCH(bool, localDst);
    QFETCH(QString, told);
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 12, 0, 0); // a Wednesday
    platform.Daylight.Daylight = localDst;
    TTimeButton clock;
    clock.Zone = zone;
    clock.Offset = offset;
    clock.UseDst = useDst;
    // Times in the 12-hour clock (time format 3), as the locale writes it.
    QCOMPARE(WithoutIsolates(ClockDescription(clock, platform.Locale.Settings(), 3)), told);
}

void ClockInfoTest::names_data()
{
    QTest::addColumn<float>("hours");
    QTest::addColumn<int>("clockMinutes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("difference"); // against a local offset of 0
    QTest::newRow("0") << 0.0f << 0 << "UTC"
                       << "same time";
    QTest::newRow("+5:30") << 5.5f << 330 << "UTC+5:30"
                           << "5 h 30 min ahead";
    // The sign covers hours and minutes together: -3.5 is 3:30 behind UTC, neither -4 plus 30
    // minutes nor a second sign before the minutes. It is written as a true minus sign, U+2212.
    QTest::newRow("-3:30") << -3.5f << -210 << "UTC\u22123:30"
                           << "3 h 30 min behind";
    QTest::newRow("-9") << -9.0f << -540 << "UTC\u22129"
                        << "9 h behind";
    QTest::newRow("+0:45") << 0.75f << 45 << "UTC+0:45"
                           << "45 min ahead";
    QTest::newRow("+5:45") << 5.75f << 345 << "UTC+5:45"
                           << "5 h 45 min ahead";
}

void ClockInfoTest::names()
{
    QFETCH(float, hours);
    QFETCH(int, clockMinutes);
    QFETCH(QString, name);
    QFETCH(QString, difference);
    QCOMPARE(FixedOffsetName(hours), name);
    // DifferenceText takes both offsets in seconds, so the row's minutes are multiplied: 330
    // becomes 19,800.
    QCOMPARE(DifferenceText(clockMinutes * 60, 0), difference);
}

void ClockInfoTest::localeTimes_data()
{
    // What a time looks like is the locale's business (CLDR changes it: "2:05\u202FPM" since
    // 42): the times are compared with the locale's own rendering, and where the day period
    // stands with what the locale does.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("periodFirst"); // the afternoon's word before the hour
    QTest::newRow("English") << "en_US" << false;
    QTest::newRow("German") << "de_DE" << false;
    QTest::newRow("Korean: its own words, first") << "ko_KR" << true;
    QTest::newRow("Traditional Chinese: the day period") << "zh_TW" << true;
}

void ClockInfoTest::localeTimes()
{
    QFETCH(QString, locale);
    QFETCH(bool, periodFirst);
    const QLocale qt(locale);
    const QString format = QtTimeFormat(qt, QLocale::ShortFormat);
    const QString afternoon = qt.toString(QTime(14, 5), format);
    // Tests the row's own claim against this Qt's locale data, so that outdated data fails here
    // and not in the checks of the program's code below.
    if (periodFirst)
        QVERIFY2(afternoon.startsWith(qt.pmText()), qPrintable(afternoon));
    FakePlatform platform;
    // The QLocale is translated into the program's own settings; FormatDateTime must then render
    // 14:05 from them exactly as Qt does.
    platform.Locale.Mutable() = LocaleSettingsFrom(qt);
    const LocaleSettings& settings = platform.Locale.Settings();
    QCOMPARE(FormatDateTime(settings.ShortTimeFormat, EncodeTime(14, 5, 0, 0), settings),
             afternoon);
    // Told outside the captions, times follow the bar's clock, in the locale's words: the
    // afternoon's word where the locale puts it in the 12-hour clock, none in the 24-hour one.
    const auto at = [&](int timeFormat) {
        return FormatDateTime(ClockTimePattern(timeFormat, settings), EncodeTime(14, 5, 0, 0),
                              settings);
    };
    // In the 12-hour clock 14:05 has to appear as 2:05 with the afternoon's word, even in German,
    // whose usual format is the 24-hour one.
    QVERIFY2(at(3).contains(qt.pmText()) && at(3).contains(u'2') && !at(3).contains(u"14"),
             qPrintable(at(3)));
    // Compared as a yes or no, so it also fails where a locale that puts the word last gets it
    // first.
    QVERIFY2(at(3).startsWith(qt.pmText()) == periodFirst, qPrintable(at(3)));
    QVERIFY2(at(1).contains(u"14") && !at(1).contains(qt.pmText()), qPrintable(at(1)));
    platform.Clock.Set(2026, 12, 16, 12, 0, 0);
    TTimeButton clock;
    clock.Zone = QStringLiteral("Europe/London");
    // London's next change is at 1:00, so the description must give that hour in whichever format
    // was asked for.
    for (const int timeFormat : {1, 3}) {
        const QString told = WithoutIsolates(ClockDescription(clock, settings, timeFormat));
        const QString change =
            QStringLiteral(" at ") + FormatDateTime(ClockTimePattern(timeFormat, settings),
                                                    EncodeTime(1, 0, 0, 0), settings);
        // The line break belongs to the match: without it, a 1:00 followed by an unwanted day
        // period would pass.
        QVERIFY2(told.contains(change + u'\n'), qPrintable(told));
    }
}

void ClockInfoTest::shiftTexts_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("told");
    QTest::newRow("+0:15") << 15 << "+0:15"
                           << "Times shown 15 min from now; click to return to now";
    QTest::newRow("-0:45") << -45 << "\u22120:45"
                           << "Times shown 45 min before now; click to return to now";
    QTest::newRow("+1:00") << 60 << "+1:00"
                           << "Times shown 1 h from now; click to return to now";
    QTest::newRow("+23:45") << 23 * 60 + 45 << "+23:45"
                            << "Times shown 23 h 45 min from now; click to return to now";
    // From 1,440 minutes on, whole days are split off. The short text keeps 0:00 after them, while
    // the sentence drops the parts that are zero.
    QTest::newRow("+1 d 0:00") << 1440 << "+1 d 0:00"
                               << "Times shown 1 d from now; click to return to now";
    // 1,575 minutes are one day and 135 minutes, which is 2:15.
    QTest::newRow("+1 d 2:15") << 1440 + 135 << "+1 d 2:15"
                               << "Times shown 1 d 2 h 15 min from now; click to return to now";
    QTest::newRow("-7 d 0:00") << -7 * 1440 << "\u22127 d 0:00"
                               << "Times shown 7 d before now; click to return to now";
}

void ClockInfoTest::shiftTexts()
{
    QFETCH(int, minutes);
    QFETCH(QString, shown);
    QFETCH(QString, told);
    // Left to right as a whole, the days with their unit too, in either direction.
    const QString text = ShiftText(minutes * 60000LL);
    // U+2066 opens a left-to-right isolate and U+2069 closes it, so the sign and digits keep their
    // order inside right-to-left text.
    QVERIFY(text.startsWith(QChar(0x2066)) && text.endsWith(QChar(0x2069)));
    // A shift of a day or more has a second isolate around the days: 45 minutes gives one opening
    // mark, 1,440 gives two.
    QCOMPARE(text.count(QChar(0x2066)), std::abs(minutes) >= 1440 ? 2 : 1);
    QCOMPARE(WithoutIsolates(text), shown);
    QCOMPARE(ShiftDescription(minutes * 60000LL), told);
}

QTEST_GUILESS_MAIN(ClockInfoTest)
#include "tst_clockinfo.moc"
