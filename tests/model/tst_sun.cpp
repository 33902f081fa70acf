#include "model/clockinfo.h"
#include "model/sun.h"
#include "model/timebutton.h"
#include "platform/localeinfo.h"
#include "tests/support/fakes.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <cmath>

// Sunrise and sunset against published tables, and as a clock's tooltip tells them.
class SunTest : public QObject
{
    Q_OBJECT
private slots:
    void publishedTimes_data();
    void publishedTimes();
    void toldInTheTooltip_data();
    void toldInTheTooltip();
    void noSunriseOfAnotherPlace();
    void nearThePoles_data();
    void nearThePoles();
};

namespace {

// The sun's altitude by another method than the program's: the Astronomical Almanac's
// low-precision formulas (good to 0.01°), through right ascension and sidereal time.
double ReferenceAltitude(double latitude, double longitude, std::int64_t utcMs)
{
    constexpr double Rad = 3.14159265358979323846 / 180;
    const double n = utcMs / 86400000.0 + 2440587.5 - 2451545.0;
    const double meanLongitude = 280.460 + 0.9856474 * n;
    const double anomaly = (357.528 + 0.9856003 * n) * Rad;
    const double lambda =
        (meanLongitude + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly)) * Rad;
    const double epsilon = (23.439 - 0.0000004 * n) * Rad;
    const double ascension = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double declination = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double sidereal = 280.46061837 + 360.98564736629 * n; // Greenwich, degrees
    const double hourAngle = (sidereal + longitude) * Rad - ascension;
    const double phi = latitude * Rad;
    return std::asin(std::sin(phi) * std::sin(declination) +
                     std::cos(phi) * std::cos(declination) * std::cos(hourAngle)) /
           Rad;
}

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
    QVERIFY(day.RiseMs && day.SetMs);
    const double risen = LocalMinutes(*day.RiseMs, offset), gone = LocalMinutes(*day.SetMs, offset);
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

Q_DECLARE_METATYPE(GeoPoint)

void SunTest::toldInTheTooltip_data()
{
    const GeoPoint Tromso{69.6489, 18.95508};
    QTest::addColumn<QString>("zone");
    QTest::addColumn<GeoPoint>("city"); // the clock's place; (0, 0): the zone's main place
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("line");
    QTest::newRow("Tromso in December")
        << "Europe/Oslo" << Tromso << QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc())
        << "Polar night";
    QTest::newRow("Tromso in June")
        << "Europe/Oslo" << Tromso << QDateTime(QDate(2026, 6, 21), QTime(12, 0), QTimeZone::utc())
        << "Midnight sun";
    // The day the sun stops setting there: its last sunrise, and no sunset (not the next day's
    // sunset before it).
    QTest::newRow("70 N 20 E, the midnight sun begins")
        << "Europe/Oslo" << GeoPoint{70, 20}
        << QDateTime(QDate(2027, 5, 16), QTime(10, 0), QTimeZone::utc())
        << "Sunrise 1:08 AM, no sunset";
    QTest::newRow("70 N 20 E, the next day")
        << "Europe/Oslo" << GeoPoint{70, 20}
        << QDateTime(QDate(2027, 5, 17), QTime(10, 0), QTimeZone::utc()) << "Midnight sun";
    // Times to the minute, without the seconds of the C locale's short time.
    QTest::newRow("seconds left out")
        << "Europe/Oslo" << GeoPoint{59.91273, 10.74609}
        << QDateTime(QDate(2022, 12, 21), QTime(12, 0), QTimeZone::utc())
        << "Sunrise 09:18, sunset 15:12";
    // No coordinates: New York's, from the zone table, in the zone's own time.
    QTest::newRow("a zone clock") << "America/New_York" << GeoPoint{}
                                  << QDateTime(QDate(2022, 12, 21), QTime(15, 0), QTimeZone::utc())
                                  << "Sunrise 7:17 AM, sunset 4:32 PM";
    // The clock's own day: late evening in New York is the next day in UTC.
    QTest::newRow("the clock's own day")
        << "America/New_York" << GeoPoint{}
        << QDateTime(QDate(2022, 12, 22), QTime(4, 0), QTimeZone::utc())
        << "Sunrise 7:17 AM, sunset 4:32 PM";
    QTest::newRow("an older name") << "US/Eastern" << GeoPoint{}
                                   << QDateTime(QDate(2022, 12, 21), QTime(15, 0), QTimeZone::utc())
                                   << "Sunrise 7:17 AM, sunset 4:32 PM";
    QTest::newRow("an older name in another case")
        << "us/eastern" << GeoPoint{}
        << QDateTime(QDate(2022, 12, 21), QTime(15, 0), QTimeZone::utc())
        << "Sunrise 7:17 AM, sunset 4:32 PM";
}

void SunTest::toldInTheTooltip()
{
    QFETCH(QString, zone);
    QFETCH(GeoPoint, city);
    QFETCH(QDateTime, now);
    QFETCH(QString, line);
    FakePlatform platform;
    platform.Clock.Now = now.toMSecsSinceEpoch();
    // The 12-hour clock; the 24-hour one of the C locale where it would have seconds.
    int timeFormat = 3;
    if (QTest::currentDataTag() == QLatin1String("seconds left out")) {
        platform.Locale.Mutable() = LocaleSettingsFrom(QLocale::c());
        timeFormat = 1;
    }
    TTimeButton clock;
    clock.Zone = zone;
    if (city != GeoPoint{})
        clock.Place = city;
    const QString told =
        WithoutIsolates(ClockDescription(clock, platform.Locale.Settings(), timeFormat));
    QVERIFY2(told.endsWith(u'\n' + line), qPrintable(told));
}

void SunTest::noSunriseOfAnotherPlace()
{
    // A Seattle clock whose stored place cannot be read tells no sunrise at all, not the zone's
    // main place's (Los Angeles, an hour off).
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 20, 0, 0);
    TTimeButton clock;
    clock.Zone = QStringLiteral("America/Los_Angeles");
    QVERIFY(
        ClockDescription(clock, platform.Locale.Settings(), 3).contains(QStringLiteral("Sunrise")));
    clock.PlaceAsStored = std::pair{QStringLiteral("47,6"), QStringLiteral("west")};
    QVERIFY(!ClockDescription(clock, platform.Locale.Settings(), 3)
                 .contains(QStringLiteral("Sunrise")));
}

void SunTest::nearThePoles_data()
{
    // Days where the sun begins or ends staying up or down, 66° to 80° north and south: the
    // program's answer for the day around local noon (UTC+1 in the north, UTC+13 at McMurdo)
    // is compared with a minute-by-minute scan of the reference altitude over that solar day.
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("offset");
    const struct
    {
        double Latitude, Longitude;
        int Offset;
    } places[] = {{66.5, 25.7, 2}, {70.0, 20.0, 1},    {74.5, 19.0, 1},
                  {78.2, 15.6, 1}, {-66.6, 140.0, 10}, {-77.85, 166.67, 13}};
    // Around the dates where the midnight sun and the polar night begin and end up there.
    const QDate dates[] = {QDate(2027, 5, 16),  QDate(2027, 5, 17),  QDate(2027, 5, 20),
                           QDate(2027, 7, 26),  QDate(2027, 7, 28),  QDate(2027, 4, 20),
                           QDate(2027, 8, 24),  QDate(2027, 11, 24), QDate(2027, 1, 17),
                           QDate(2027, 10, 26), QDate(2027, 2, 16),  QDate(2027, 6, 13),
                           QDate(2027, 12, 10), QDate(2027, 3, 20)};
    for (const auto& p : places)
        for (const QDate& d : dates)
            QTest::addRow("%.2f %.2f %s", p.Latitude, p.Longitude,
                          qPrintable(d.toString(Qt::ISODate)))
                << p.Latitude << p.Longitude << d << p.Offset;
}

void SunTest::nearThePoles()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QDate, date);
    QFETCH(int, offset);
    const std::int64_t noon =
        QDateTime(date, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch() - offset * 3600000LL;
    const SunDay day = SunTimes(GeoPoint{latitude, longitude}, noon);
    // The reference: the crossings of -0.833° within half a day of the reference's highest sun.
    constexpr std::int64_t Minute = 60000;
    std::int64_t highest = noon;
    for (std::int64_t t = noon - 6 * 60 * Minute; t <= noon + 6 * 60 * Minute; t += Minute)
        if (ReferenceAltitude(latitude, longitude, t) >
            ReferenceAltitude(latitude, longitude, highest))
            highest = t;
    std::optional<std::int64_t> rise, set;
    bool aboveAtNoon = ReferenceAltitude(latitude, longitude, highest) > -0.833;
    for (std::int64_t t = highest - 720 * Minute; t < highest + 720 * Minute; t += Minute) {
        const bool before = ReferenceAltitude(latitude, longitude, t) > -0.833;
        const bool after = ReferenceAltitude(latitude, longitude, t + Minute) > -0.833;
        if (!before && after && t < highest)
            rise = t;
        if (before && !after && t >= highest)
            set = t;
    }
    const auto near = [](const std::optional<std::int64_t>& ours,
                         const std::optional<std::int64_t>& theirs) {
        return ours.has_value() == theirs.has_value() &&
               (!ours || std::llabs(*ours - *theirs) <= 3 * Minute);
    };
    const QString told =
        QStringLiteral("rise %1, set %2 (reference %3, %4)")
            .arg(day.RiseMs ? QString::number(LocalMinutes(*day.RiseMs, offset)) : "none",
                 day.SetMs ? QString::number(LocalMinutes(*day.SetMs, offset)) : "none",
                 rise ? QString::number(LocalMinutes(*rise, offset)) : "none",
                 set ? QString::number(LocalMinutes(*set, offset)) : "none");
    QVERIFY2(near(day.RiseMs, rise) && near(day.SetMs, set), qPrintable(told));
    if (!rise && !set)
        QCOMPARE(day.Kind, aboveAtNoon ? SunDay::MidnightSun : SunDay::PolarNight);
    // Whatever is told lies within the day around its solar noon.
    for (const auto& at : {day.RiseMs, day.SetMs})
        if (at)
            QVERIFY(std::llabs(*at - noon) <= 14 * 60 * Minute);
}

QTEST_GUILESS_MAIN(SunTest)
#include "tst_sun.moc"
