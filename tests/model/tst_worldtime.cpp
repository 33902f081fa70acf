/*
 * Checks how a clock's time is worked out, from turning calendar fields into a day number and
 * back, up to applying an offset or a time zone's rules to an instant. A test sets the fake system
 * clock through FakePlatform; Now passes that instant with the clock's settings to TimeAt, and the
 * result is decoded and compared as fields or text. The FakePlatform must therefore exist before
 * Now is called. The last test goes the other way, from what a clock reads to the instant in UTC.
 * Many tests are tables: a slot ending in _data fills the rows and the slot of the same name runs
 * once for each.
 */
#include "model/datetime.h"
#include "model/timebutton.h"
#include "platform/errors.h"
#include "tests/support/fakes.h"
#include "zones/timezones.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <limits>

// Qt Test finds the private slots by name, so a test and its _data slot must be renamed together.
// Q_OBJECT in a source file is also why the moc output is included at the end.
class WorldTimeTest : public QObject
{
    Q_OBJECT
private slots:
    void encodeDate_data();
    void encodeDate();
    void encodeTime_data();
    void encodeTime();
    void decodeRoundsToMillisecond();
    void currentTime_data();
    void currentTime();
    void crossingMidnight_data();
    void crossingMidnight();
    void dateOutOfRangeFails();
    void zoneTimes_data();
    void zoneTimes();
    void zoneOffsetKeptUntilTheTransition();
    void unknownZoneFallsBack();
    void zoneDatabaseUpdatedWhileRunning();
    void momentOfClockTime_data();
    void momentOfClockTime();
};

namespace {

// The clock's date-time at the (fake) system clock's now.
double Now(const TTimeButton& entry)
{
    // Reads the clock at each call, so a test can move the time between two calls by setting
    // platform.Clock again.
    return TimeAt(entry, Services().Clock->UtcMsecsSinceEpoch());
}

// Gives text that sorts out a wrong day, hour or minute in one comparison. Milliseconds are left
// out, so two values within the same second look alike.
QString Shown(double value)
{
    const DecodedDateTime d = DecodeDateTime(value);
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(d.Year)
        .arg(d.Month, 2, 10, QChar(u'0'))
        .arg(d.Day, 2, 10, QChar(u'0'))
        .arg(d.Hour, 2, 10, QChar(u'0'))
        .arg(d.Minute, 2, 10, QChar(u'0'))
        .arg(d.Second, 2, 10, QChar(u'0'));
}

// The system's zones, counting the look-ups of an offset.
class CountingZones final : public TimeZones
{
public:
    // Mutable because OffsetAt is const in the interface. Only OffsetAt counts; asking for the
    // next change or the local offset leaves the number as it is.
    mutable int Lookups = 0;
    QStringList Ids() const override { return SystemTimeZones().Ids(); }
    bool IsKnown(const QString& id) const override { return SystemTimeZones().IsKnown(id); }
    Offset OffsetAt(const QString& id, std::int64_t utcMs) const override
    {
        ++Lookups;
        return SystemTimeZones().OffsetAt(id, utcMs);
    }
    std::optional<Change> NextChange(const QString& id, std::int64_t utcMs) const override
    {
        return SystemTimeZones().NextChange(id, utcMs);
    }
    int LocalOffsetAt(std::int64_t utcMs) const override
    {
        return SystemTimeZones().LocalOffsetAt(utcMs);
    }
    // Passed on from the system's zones, so this wrapper reports a change of the zone database
    // just as they do.
    unsigned Generation() const override { return SystemTimeZones().Generation(); }
};

} // namespace

// Days are counted from 30 December 1899, and earlier dates are negative. 1 January 2000 is 36526,
// so 29 February, 59 days later, is 36585. The leap-day rows cover the century rule: 2000 divides
// by 400 and has the day, 1900 divides only by 100 and has not.
void WorldTimeTest::encodeDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<double>("expected"); // NaN: fails
    // NaN can mark a failing row because no valid date encodes to it; zero and negative numbers
    // are both real results.
    const double fails = qQNaN();
    QTest::newRow("day zero") << 1899 << 12 << 30 << 0.0;
    QTest::newRow("first day") << 1 << 1 << 1 << -693593.0;
    QTest::newRow("last day") << 9999 << 12 << 31 << 2958465.0;
    QTest::newRow("2000-02-29") << 2000 << 2 << 29 << 36585.0;
    QTest::newRow("1900-02-29") << 1900 << 2 << 29 << fails;
    QTest::newRow("2024-02-29") << 2024 << 2 << 29 << 45351.0;
    QTest::newRow("2023-02-29") << 2023 << 2 << 29 << fails;
    QTest::newRow("year 0") << 0 << 1 << 1 << fails;
    QTest::newRow("year 10000") << 10000 << 1 << 1 << fails;
    QTest::newRow("month 13") << 2020 << 13 << 1 << fails;
    QTest::newRow("month 0") << 2020 << 0 << 1 << fails;
    QTest::newRow("April 31") << 2020 << 4 << 31 << fails;
    QTest::newRow("day 0") << 2020 << 4 << 0 << fails;
}

void WorldTimeTest::encodeDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(double, expected);
    // NaN compares unequal even to itself, so the marker has to be found with qIsNaN and not with
    // an equality test.
    if (qIsNaN(expected)) {
        try {
            EncodeDate(year, month, day);
            // Reached only when EncodeDate returned without throwing, which is the failure for
            // these rows.
            QFAIL("no error");
        } catch (const EConvertError& e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid argument to date encode"));
        }
    } else {
        // QCOMPARE allows doubles a tiny relative difference. Around zero that tolerance vanishes,
        // so the row for day zero needs exactly 0.
        QCOMPARE(EncodeDate(year, month, day), expected);
    }
}

// The invalid rows put a single field just outside its range and keep the others valid, so a
// refusal can come only from that field. 24:00 and a 60th second are refused, not carried over.
void WorldTimeTest::encodeTime_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("valid");
    QTest::newRow("midnight") << 0 << 0 << 0 << 0 << true;
    QTest::newRow("last ms") << 23 << 59 << 59 << 999 << true;
    QTest::newRow("hour 24") << 24 << 0 << 0 << 0 << false;
    QTest::newRow("minute 60") << 5 << 60 << 0 << 0 << false;
    QTest::newRow("second 60") << 5 << 0 << 60 << 0 << false;
    QTest::newRow("ms 1000") << 5 << 0 << 0 << 1000 << false;
    QTest::newRow("negative") << -1 << 0 << 0 << 0 << false;
}

void WorldTimeTest::encodeTime()
{
    QFETCH(int, h);
    QFETCH(int, n);
    QFETCH(int, s);
    QFETCH(int, ms);
    QFETCH(bool, valid);
    try {
        const double t = EncodeTime(h, n, s, ms);
        // A row that should be refused fails here if EncodeTime returns; the handler makes the
        // opposite check for a valid row that throws.
        QVERIFY(valid);
        // The time is a fraction of a day, that is, milliseconds divided by 86400000. The last
        // valid row gives 86399999 / 86400000, just under 1, so a time never spills into the date
        // it is added to.
        QCOMPARE(t, (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / 86400000.0);
    } catch (const EConvertError& e) {
        QVERIFY(!valid);
        QCOMPARE(e.Message(), QStringLiteral("Invalid argument to time encode"));
    }
}

void WorldTimeTest::decodeRoundsToMillisecond()
{
    // 0.4 ms past the last whole millisecond of the day, which must round down to 999. At this
    // date a double still resolves less than a thousandth of a millisecond, so the fraction
    // survives the addition.
    const double t = EncodeDate(2026, 12, 16) + EncodeTime(23, 59, 59, 999) + 0.4 / MSecsPerDay;
    DecodedDateTime d = DecodeDateTime(t);
    QCOMPARE(d.Second, 59);
    QCOMPARE(d.MSec, 999);
    // The carry has to go through second, minute, hour and day together: 23:59:59.9996 on the 16th
    // becomes 00:00:00.000 on the 17th, and the weekday moves with it.
    d = DecodeDateTime(t + 0.2 / MSecsPerDay); // 999.6 ms rounds into the next day
    QCOMPARE(d.Day, 17);
    QCOMPARE(d.Hour, 0);
    QCOMPARE(d.DayOfWeek, 4);                 // Thursday
    QCOMPARE(DecodeDateTime(0).DayOfWeek, 6); // 30 December 1899 was a Saturday
}

void WorldTimeTest::currentTime_data()
{
    QTest::addColumn<float>("offset");
    QTest::addColumn<bool>("useDst");
    QTest::addColumn<bool>("dstNow");
    QTest::addColumn<QString>("expected"); // "hh:nn:ss weekday", or the error text
    QTest::addColumn<bool>("dstAsked");
    const QString fails = QStringLiteral("Invalid argument to time encode");
    QTest::newRow("-3.5") << -3.5f << false << true << "10:33:22 3" << false;
    QTest::newRow("5.75 dst yes") << 5.75f << true << true << "20:48:22 3" << true;
    QTest::newRow("5.75 dst no") << 5.75f << true << false << "19:48:22 3" << true;
    QTest::newRow("-0.5 dst yes") << -0.5f << true << true << "14:33:22 3" << true;
    QTest::newRow("-1 dst yes") << -1.0f << true << true << "14:03:22 3" << true;
    QTest::newRow("0") << 0.0f << false << true << "14:03:22 3" << false;
    QTest::newRow("5.125 tie up") << 5.125f << false << true << "19:11:22 3" << false;
    QTest::newRow("5.375 tie down") << 5.375f << false << true << "19:25:22 3" << false;
    QTest::newRow("5.45") << 5.45f << false << false << "19:30:22 3" << false;
    // 14:03 plus 12 hours passes midnight, so the weekday becomes 4 along with the new hour.
    QTest::newRow("12") << 12.0f << false << false << "02:03:22 4" << false;
    // Minutes that round to 60 are the next hour.
    QTest::newRow("5.999") << 5.999f << false << false << "20:03:22 3" << false;
    QTest::newRow("5.995") << 5.995f << false << false << "20:03:22 3" << false;
    QTest::newRow("-9.999") << -9.999f << false << false << "04:03:22 3" << false;
    // 0.999 of an hour is 59.94 minutes, which rounds to 60 and makes the offset 24 hours. An
    // offset is held to the range of a time of day, so this fails with the time encoder's message.
    QTest::newRow("23.999: 24 h") << 23.999f << false << false << fails << false;
    // 0.99 of an hour is 59.4 minutes and rounds to 59, so nothing carries: 14:03 plus 5:59 is
    // 20:02.
    QTest::newRow("5.99") << 5.99f << false << false << "20:02:22 3" << false;
    // The summer hour is added before the range is checked: 23.5 alone is accepted in the next
    // row, but 24.5 is not.
    QTest::newRow("23.5 dst yes") << 23.5f << true << true << fails << true;
    QTest::newRow("23.5 dst no") << 23.5f << true << false << "13:33:22 4" << true;
    QTest::newRow("23.99") << 23.99f << false << false << "14:02:22 4" << false;
    QTest::newRow("24") << 24.0f << false << false << fails << false;
    QTest::newRow("-9.75") << -9.75f << false << false << "04:18:22 3" << false;
    QTest::newRow("0.625") << 0.625f << false << false << "14:41:22 3" << false;
    QTest::newRow("0.875") << 0.875f << false << false << "14:55:22 3" << false;
    // Too large for a 32-bit integer, so the offset must end in the ordinary error and not in an
    // overflowed hour. NaN in the next row must end there too.
    QTest::newRow("huge") << 3e9f << false << false << fails << false;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << false << false
                                  << fails << false;
}

void WorldTimeTest::currentTime()
{
    QFETCH(float, offset);
    QFETCH(bool, useDst);
    QFETCH(bool, dstNow);
    QFETCH(QString, expected);
    QFETCH(bool, dstAsked);
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22); // a Wednesday
    platform.Daylight.Daylight = dstNow;
    TTimeButton entry;
    entry.Offset = offset;
    entry.UseDst = useDst;
    try {
        const DecodedDateTime d = DecodeDateTime(Now(entry));
        QCOMPARE(QStringLiteral("%1:%2:%3 %4")
                     .arg(d.Hour, 2, 10, QChar(u'0'))
                     .arg(d.Minute, 2, 10, QChar(u'0'))
                     .arg(d.Second, 2, 10, QChar(u'0'))
                     .arg(d.DayOfWeek),
                 expected);
    } catch (const EConvertError& e) {
        // The expected column holds either a time or an error text, so an unexpected error fails
        // here against the time, and a missing error fails in the comparison above.
        QCOMPARE(e.Message(), expected);
    }
    // Checked after both outcomes: the computer's daylight state is asked for only if the clock
    // uses it, even when the result is an error.
    QCOMPARE(platform.Daylight.Asked > 0, dstAsked);
}

// The offset has to move the date as well as the hour: 23:30 on the 15th plus 2 hours is 01:30 on
// the 16th, and 01:00 on the 16th minus 2 is 23:00 on the 15th.
void WorldTimeTest::crossingMidnight_data()
{
    QTest::addColumn<int>("utcHour");
    QTest::addColumn<int>("utcMinute");
    QTest::addColumn<float>("offset");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::newRow("Tue 23:30 +2") << 23 << 30 << 2.0f << 16 << 1;
    QTest::newRow("Wed 01:00 -2") << 1 << 0 << -2.0f << 15 << 23;
}

void WorldTimeTest::crossingMidnight()
{
    QFETCH(int, utcHour);
    QFETCH(int, utcMinute);
    QFETCH(float, offset);
    QFETCH(int, day);
    QFETCH(int, hour);
    FakePlatform platform;
    // The row has no column for the UTC day, so it is picked by the hour: the 23:30 row starts on
    // Tuesday the 15th, the other on Wednesday the 16th.
    platform.Clock.Set(2026, 12, utcHour == 23 ? 15 : 16, utcHour, utcMinute, 0);
    TTimeButton entry;
    entry.Offset = offset;
    const DecodedDateTime d = DecodeDateTime(Now(entry));
    QCOMPARE(d.Day, day);
    QCOMPARE(d.Hour, hour);
}

void WorldTimeTest::dateOutOfRangeFails()
{
    FakePlatform platform;
    // The first instant after 31 December 9999, the last date that can be encoded. It is set as
    // raw milliseconds, and the error of EncodeDate must come out of TimeAt unchanged.
    platform.Clock.Now =
        QDateTime(QDate(10000, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    TTimeButton entry;
    try {
        TimeAt(entry, platform.Clock.Now);
        QFAIL("a date past 9999 was encoded");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Invalid argument to date encode"));
    }
}

// Each row is an instant in UTC and the text the zone's clock shows then. The instants lie in
// different seasons and close to changes, where a fixed offset or another region's rules would be
// an hour or half an hour out.
void WorldTimeTest::zoneTimes_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QString>("shown");
    const auto utc = [](int y, int m, int d, int h, int n, int s = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, n, s), QTimeZone::utc());
    };
    QTest::newRow("Sydney in December (summer)")
        << "Australia/Sydney" << utc(2026, 12, 16, 12, 0) << "2026-12-16 23:00:00";
    QTest::newRow("Sydney in July (winter)")
        << "Australia/Sydney" << utc(2027, 7, 1, 12, 0) << "2027-07-01 22:00:00";
    // In 2027 the US changes on 14 March and Europe on 28 March. Between them New York is already
    // 4 hours behind UTC, so 12:00 shows as 08:00; by Europe's dates it would be 07:00.
    QTest::newRow("New York, US changed and Europe not")
        << "America/New_York" << utc(2027, 3, 20, 12, 0) << "2027-03-20 08:00:00";
    QTest::newRow("New York, Europe back and the US not")
        << "America/New_York" << utc(2027, 11, 2, 12, 0) << "2027-11-02 08:00:00";
    QTest::newRow("New York in winter")
        << "America/New_York" << utc(2027, 11, 8, 12, 0) << "2027-11-08 07:00:00";
    // This instant and the next row's are one second apart, but the clock goes from 00:59:59 to
    // 02:00:00.
    QTest::newRow("London, before the skipped hour")
        << "Europe/London" << utc(2027, 3, 28, 0, 59, 59) << "2027-03-28 00:59:59";
    QTest::newRow("London, after the skipped hour")
        << "Europe/London" << utc(2027, 3, 28, 1, 0) << "2027-03-28 02:00:00";
    // Going from UTC to the clock is never ambiguous: 00:30 and 01:30 UTC both read 01:30, first
    // on summer time and then on winter time.
    QTest::newRow("London, the repeated hour the first time")
        << "Europe/London" << utc(2027, 10, 31, 0, 30) << "2027-10-31 01:30:00";
    QTest::newRow("London, the repeated hour again")
        << "Europe/London" << utc(2027, 10, 31, 1, 30) << "2027-10-31 01:30:00";
    QTest::newRow("Kathmandu, 5:45 ahead")
        << "Asia/Kathmandu" << utc(2026, 12, 16, 12, 0) << "2026-12-16 17:45:00";
    // Summer time here is UTC+11 and standard time UTC+10:30, so a minute later the clock reads
    // 01:30 and not 02:00. A change must not be taken for a whole hour.
    QTest::newRow("Lord Howe, half an hour of summer time")
        << "Australia/Lord_Howe" << utc(2027, 4, 3, 14, 59) << "2027-04-04 01:59:00";
    QTest::newRow("Lord Howe, back by half an hour")
        << "Australia/Lord_Howe" << utc(2027, 4, 3, 15, 0) << "2027-04-04 01:30:00";
    QTest::newRow("Tokyo, no daylight saving")
        << "Asia/Tokyo" << utc(2027, 7, 1, 20, 0) << "2027-07-02 05:00:00";
    QTest::newRow("Kiritimati, a day ahead")
        << "Pacific/Kiritimati" << utc(2026, 12, 16, 12, 0) << "2026-12-17 02:00:00";
    QTest::newRow("UTC") << "UTC" << utc(2026, 12, 16, 12, 0) << "2026-12-16 12:00:00";
}

void WorldTimeTest::zoneTimes()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, utc);
    QFETCH(QString, shown);
    FakePlatform platform;
    platform.Daylight.Daylight = true; // this computer's summer has nothing to do with it
    platform.Clock.Now = utc.toMSecsSinceEpoch();
    TTimeButton clock;
    clock.Zone = zone;
    // With the offset and the summer hour, 12:00 UTC would show as 06:00, so a zone that was
    // ignored would be noticed.
    clock.Offset = -7; // not used while the zone is known
    clock.UseDst = true;
    QVERIFY(FollowsZone(clock));
    QCOMPARE(Shown(Now(clock)), shown);
    QCOMPARE(platform.Daylight.Asked, 0);
}

// Follows one clock through a series of times with a running count of look-ups. The steps depend
// on their order, since each starts from the offset kept by the one before.
void WorldTimeTest::zoneOffsetKeptUntilTheTransition()
{
    FakePlatform platform;
    // Declared before the object that installs it, so it is destroyed after it and stays valid for
    // as long as it is in use.
    CountingZones zones;
    ScopedTimeZones installed(zones);
    TTimeButton clock;
    clock.Zone = QStringLiteral("Europe/London");
    const auto at = [&](int y, int m, int d, int h, int n, int s) {
        platform.Clock.Set(y, m, d, h, n, s);
        return Shown(Now(clock));
    };
    QCOMPARE(at(2027, 3, 28, 0, 59, 57), QStringLiteral("2027-03-28 00:59:57"));
    QCOMPARE(zones.Lookups, 1);
    // Ticks up to the transition look nothing up.
    QCOMPARE(at(2027, 3, 28, 0, 59, 58), QStringLiteral("2027-03-28 00:59:58"));
    QCOMPARE(at(2027, 3, 28, 0, 59, 59), QStringLiteral("2027-03-28 00:59:59"));
    QCOMPARE(zones.Lookups, 1);
    // The transition: looked up once, then kept again.
    QCOMPARE(at(2027, 3, 28, 1, 0, 0), QStringLiteral("2027-03-28 02:00:00"));
    QCOMPARE(at(2027, 3, 28, 1, 0, 1), QStringLiteral("2027-03-28 02:00:01"));
    QCOMPARE(zones.Lookups, 2);
    // The clock set back: taken afresh.
    QCOMPARE(at(2027, 3, 27, 12, 0, 0), QStringLiteral("2027-03-27 12:00:00"));
    QCOMPARE(zones.Lookups, 3);
    // A resume an hour later, or months later past the next transitions: taken afresh.
    QCOMPARE(at(2027, 3, 27, 13, 0, 0), QStringLiteral("2027-03-27 13:00:00"));
    // Still the same day and the same offset, yet looked up again: a jump forward ends the keeping
    // just as a step back does.
    QCOMPARE(zones.Lookups, 4);
    QCOMPARE(at(2027, 12, 1, 12, 0, 0), QStringLiteral("2027-12-01 12:00:00"));
    QCOMPARE(at(2028, 7, 1, 12, 0, 0), QStringLiteral("2028-07-01 13:00:00"));
    // Two jumps, two more look-ups. December shows 12:00 and July 13:00, so neither used the
    // offset of the time before it.
    QCOMPARE(zones.Lookups, 6);
    // Another zone chosen for the clock: looked up for it.
    clock.Zone = QStringLiteral("Asia/Kathmandu");
    // Only one second after the last time, which alone would need no look-up, so the seventh is
    // due to the new zone.
    QCOMPARE(at(2028, 7, 1, 12, 0, 1), QStringLiteral("2028-07-01 17:45:01"));
    QCOMPARE(zones.Lookups, 7);
}

// A zone name the database does not know must not stop the clock: it goes by its offset and
// daylight setting, here 12:00 + 2 + 1 = 15:00, and ZoneOffsetAt yields no value.
void WorldTimeTest::unknownZoneFallsBack()
{
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 12, 0, 0);
    platform.Daylight.Daylight = true;
    TTimeButton clock;
    clock.Zone = QStringLiteral("Mars/Olympus");
    clock.Offset = 2;
    clock.UseDst = true;
    QVERIFY(!FollowsZone(clock));
    QCOMPARE(Shown(Now(clock)), QStringLiteral("2026-12-16 15:00:00"));
    QVERIFY(!ZoneOffsetAt(clock, platform.Clock.Now));
}

void WorldTimeTest::zoneDatabaseUpdatedWhileRunning()
{
    // A database of its own, updated as a package update does it: a new file renamed over.
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/Test")));
    const QString zone = folder.path() + QStringLiteral("/Test/Zone");
    // Needs the system's zone files in this folder. The zone gets a name of its own, so it can be
    // found only through TZDIR.
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/America/New_York"), zone));
    qputenv("TZDIR", QFile::encodeName(folder.path()));
    // Runs even if a check returns early, so later tests do not look in this folder. It is
    // declared after the folder and so runs before the folder is deleted.
    const auto restore = qScopeGuard([] { qunsetenv("TZDIR"); });
    FakePlatform platform;
    TTimeButton clock;
    clock.Zone = QStringLiteral("Test/Zone");
    platform.Clock.Set(2026, 12, 16, 12, 0, 0);
    // Has to come before the file is replaced, so that the clock already holds New York's offset
    // when the rules change.
    QCOMPARE(Shown(Now(clock)), QStringLiteral("2026-12-16 07:00:00"));
    const unsigned before = SystemTimeZones().Generation();
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"), zone + ".new"));
    // The C function replaces an existing file in one step, whereas QFile::rename refuses when the
    // target exists. The new file lies in the same folder, so the rename stays within one file
    // system.
    QVERIFY(::rename(QFile::encodeName(zone + ".new").constData(),
                     QFile::encodeName(zone).constData()) == 0);
    // Runs the event loop while it waits, for up to five seconds by default, as the change may be
    // noticed only some time after the rename.
    QTRY_VERIFY(SystemTimeZones().Generation() != before);
    // The next tick shows the new rules, with no jump of the clock needed.
    platform.Clock.Set(2026, 12, 16, 12, 0, 1);
    // A tick of one second would normally keep the offset and show 07:00:01. Tokyo's 21:00:01
    // shows that a new generation drops it.
    QCOMPARE(Shown(Now(clock)), QStringLiteral("2026-12-16 21:00:01"));
}

void WorldTimeTest::momentOfClockTime_data()
{
    QTest::addColumn<QString>("zone");   // empty: a fixed offset of -5 following local summer time
    // Marked as UTC only to carry the fields of the reading: its milliseconds are those the
    // reading would have if it were UTC.
    QTest::addColumn<QDateTime>("read"); // what the clock reads
    QTest::addColumn<QDateTime>("utc");  // the instant
    QTest::addColumn<bool>("skipped");
    const auto at = [](int y, int m, int d, int h, int n) {
        return QDateTime(QDate(y, m, d), QTime(h, n), QTimeZone::utc());
    };
    QTest::newRow("an ordinary time")
        << "America/New_York" << at(2026, 12, 16, 9, 0) << at(2026, 12, 16, 14, 0) << false;
    // On 8 March 2026 New York's clocks went from 2:00 to 3:00: 2:30 never happened.
    QTest::newRow("an hour skipped")
        << "America/New_York" << at(2026, 3, 8, 2, 30) << at(2026, 3, 8, 7, 0) << true;
    // Gives the same instant as the skipped 2:30, because a reading within a gap is taken to the
    // moment of the change. Only the flag tells the two apart.
    QTest::newRow("the hour after")
        << "America/New_York" << at(2026, 3, 8, 3, 0) << at(2026, 3, 8, 7, 0) << false;
    // On 1 November 2026 they went back from 2:00 to 1:00: 1:30 happened twice.
    QTest::newRow("an hour twice: the first")
        << "America/New_York" << at(2026, 11, 1, 1, 30) << at(2026, 11, 1, 5, 30) << false;
    // The clock jumps from 2:00 to 2:30, so 2:15 is skipped. The change is at 2:00 less 10:30,
    // which is 15:30 UTC the day before.
    QTest::newRow("half an hour skipped")
        << "Australia/Lord_Howe" << at(2026, 10, 4, 2, 15) << at(2026, 10, 3, 15, 30) << true;
    QTest::newRow("past midnight")
        << "Asia/Tokyo" << at(2026, 12, 17, 0, 30) << at(2026, 12, 16, 15, 30) << false;
    QTest::newRow("across the date line")
        << "Pacific/Kiritimati" << at(2026, 12, 17, 9, 0) << at(2026, 12, 16, 19, 0) << false;
    QTest::newRow("the other side of it")
        << "Pacific/Pago_Pago" << at(2026, 12, 16, 9, 0) << at(2026, 12, 16, 20, 0) << false;
    // Read before the computer's summer time begins at 12:00 UTC, so only the offset counts: 6:00
    // + 5 = 11:00.
    QTest::newRow("a fixed offset")
        << "" << at(2026, 12, 16, 6, 0) << at(2026, 12, 16, 11, 0) << false;
    // The fixed clock follows this computer's summer time, which begins at 12:00 UTC here.
    QTest::newRow("a fixed offset, an hour skipped")
        << "" << at(2026, 12, 16, 7, 30) << at(2026, 12, 16, 12, 0) << true;
}

// Turns a reading back into an instant. A reading that happens twice gives the earlier one: 1:30
// in New York on 1 November is 05:30 UTC, not 06:30.
void WorldTimeTest::momentOfClockTime()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, read);
    QFETCH(QDateTime, utc);
    QFETCH(bool, skipped);
    FakePlatform platform;
    // At -5 the change falls at 7:00 on the clock, which then jumps to 8:00. So 7:30 is skipped
    // and leads to 12:00 UTC.
    platform.Daylight.ChangesAt =
        QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    TTimeButton clock;
    clock.Zone = zone;
    clock.Offset = -5;
    clock.UseDst = zone.isEmpty();
    const ClockMoment moment = MomentOfClockTime(clock, read.toMSecsSinceEpoch());
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(moment.UtcMs, QTimeZone::utc()), utc);
    QCOMPARE(moment.Skipped, skipped);
}

// Runs with a core application and no display, while still providing the event loop that the
// waiting test needs.
QTEST_GUILESS_MAIN(WorldTimeTest)
#include "tst_worldtime.moc"
