#include "clockinfo.h"
#include "fakes.h"
#include "sun.h"
#include "timebutton.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

// Sunrise and sunset against published tables, and as a clock's tooltip tells them.
class SunTest : public QObject
{
    Q_OBJECT
private slots:
    void publishedTimes_data();
    void publishedTimes();
    void toldInTheTooltip_data();
    void toldInTheTooltip();
};

namespace {

// Minutes since local midnight of a moment, at a fixed offset.
double LocalMinutes(std::int64_t utcMs, int offsetHours)
{
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(utcMs + offsetHours * 3600000LL, QTimeZone::utc());
    return local.time().msecsSinceStartOfDay() / 60000.0;
}

double Minutes(const QString& hhmm)
{
    const QTime t = QTime::fromString(hhmm, QStringLiteral("HH:mm"));
    return t.hour() * 60 + t.minute();
}

} // namespace

void SunTest::publishedTimes_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("offset"); // hours ahead of UTC that day
    QTest::addColumn<QString>("rise");
    QTest::addColumn<QString>("set");
    // The Finnish Meteorological Institute's times for 21 December 2022, as Wikipedia's
    // "December solstice" table gives them.
    QTest::newRow("Oslo, December solstice")
        << 59.91273 << 10.74609 << QDate(2022, 12, 21) << 1 << "09:17"
        << "15:11";
    QTest::newRow("Helsinki, December solstice")
        << 60.16952 << 24.93545 << QDate(2022, 12, 21) << 2 << "09:23"
        << "15:12";
    QTest::newRow("Reykjavik, December solstice")
        << 64.13548 << -21.89541 << QDate(2022, 12, 21) << 0 << "11:21"
        << "15:29";
    QTest::newRow("Bodo, the last sun before the polar night")
        << 67.28 << 14.40 << QDate(2022, 12, 21) << 1 << "11:35"
        << "12:24";
    // Singapore's earliest and latest sunrises and sunsets (H. Aslaksen, NUS).
    QTest::newRow("Singapore, earliest sunrise")
        << 1.28967 << 103.85007 << QDate(2024, 11, 1) << 8 << "06:46"
        << "";
    QTest::newRow("Singapore, latest sunrise")
        << 1.28967 << 103.85007 << QDate(2024, 2, 9) << 8 << "07:17"
        << "";
    QTest::newRow("Singapore, earliest sunset")
        << 1.28967 << 103.85007 << QDate(2024, 11, 5) << 8 << ""
        << "18:50";
    QTest::newRow("Singapore, latest sunset")
        << 1.28967 << 103.85007 << QDate(2024, 2, 13) << 8 << ""
        << "19:21";
    // At the March equinox the sun was overhead at 13:11 (noon halfway between the two).
    QTest::newRow("Singapore, March equinox")
        << 1.28967 << 103.85007 << QDate(2013, 3, 20) << 8 << "noon"
        << "13:11";
    // New Year's Day in summer time (UTC+11), as timeanddate.com lists it.
    QTest::newRow("Sydney, January") << -33.86785 << 151.20732 << QDate(2025, 1, 1) << 11 << "05:47"
                                     << "20:09";
}

void SunTest::publishedTimes()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QDate, date);
    QFETCH(int, offset);
    QFETCH(QString, rise);
    QFETCH(QString, set);
    const std::int64_t noon =
        QDateTime(date, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch() - offset * 3600000LL;
    const SunDay day = SunTimes(GeoPoint{latitude, longitude}, noon);
    QCOMPARE(day.Kind, SunDay::RisesAndSets);
    const double risen = LocalMinutes(day.RiseMs, offset), gone = LocalMinutes(day.SetMs, offset);
    // Within two minutes of the table's, which are rounded to the minute.
    if (rise == QLatin1String("noon")) {
        QVERIFY2(std::abs((risen + gone) / 2 - Minutes(set)) <= 2,
                 qPrintable(QString::number(risen)));
        return;
    }
    if (!rise.isEmpty())
        QVERIFY2(std::abs(risen - Minutes(rise)) <= 2, qPrintable(QString::number(risen)));
    if (!set.isEmpty())
        QVERIFY2(std::abs(gone - Minutes(set)) <= 2, qPrintable(QString::number(gone)));
}

void SunTest::toldInTheTooltip_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("city"); // Tromsø's own coordinates, else the zone's main place
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("line");
    QTest::newRow("Tromso in December")
        << "Europe/Oslo" << true << QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc())
        << "Polar night";
    QTest::newRow("Tromso in June")
        << "Europe/Oslo" << true << QDateTime(QDate(2026, 6, 21), QTime(12, 0), QTimeZone::utc())
        << "Midnight sun";
    // No coordinates: New York's, from the zone table, in the zone's own time.
    QTest::newRow("a zone clock") << "America/New_York" << false
                                  << QDateTime(QDate(2022, 12, 21), QTime(15, 0), QTimeZone::utc())
                                  << "Sunrise 7:17 AM, sunset 4:32 PM";
    // The clock's own day: late evening in New York is the next day in UTC.
    QTest::newRow("the clock's own day")
        << "America/New_York" << false
        << QDateTime(QDate(2022, 12, 22), QTime(4, 0), QTimeZone::utc())
        << "Sunrise 7:17 AM, sunset 4:32 PM";
    QTest::newRow("an older name")
        << "US/Eastern" << false << QDateTime(QDate(2022, 12, 21), QTime(15, 0), QTimeZone::utc())
        << "Sunrise 7:17 AM, sunset 4:32 PM";
}

void SunTest::toldInTheTooltip()
{
    QFETCH(QString, zone);
    QFETCH(bool, city);
    QFETCH(QDateTime, now);
    QFETCH(QString, line);
    FakePlatform platform;
    platform.Clock.Now = now.toMSecsSinceEpoch();
    TTimeButton clock;
    clock.Zone = zone;
    if (city)
        clock.Place = GeoPoint{69.6489, 18.95508};
    const QString told = ClockDescription(clock, platform.Locale.Settings());
    QVERIFY2(told.endsWith(u'\n' + line), qPrintable(told));
}

QTEST_GUILESS_MAIN(SunTest)
#include "tst_sun.moc"
