#include "holidays/holidays.h"
#include "model/holidaysat.h"
#include "model/timebutton.h"
#include "tests/support/fakes.h"

#include <QTest>

// The holiday library as the clocks read it: what it says of each country and date, as a person
// there expects it; and nothing at all where this program was built without it (Debian 12).
class HolidaysTest : public QObject
{
    Q_OBJECT
private slots:
    void daysOff_data();
    void daysOff();
    void regionsOfACountry();
    void noLibraryNoHolidays();

private:
    FakePlatform Platform;
};

void HolidaysTest::daysOff_data()
{
    QTest::addColumn<QString>("zone");   // the clock's; its country's usual region
    QTest::addColumn<QString>("region"); // chosen instead, or empty
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name"); // the day off the library names; empty: none
    const struct
    {
        const char *Zone, *Region;
        QDate Date;
        const char* Name;
    } cases[] = {
        {"Europe/London", "", {2026, 12, 25}, "Christmas Day"},
        {"Europe/London", "", {2026, 12, 26}, "Boxing Day"},
        // Boxing Day falls on a Saturday: the Monday after it is the bank holiday.
        {"Europe/London", "", {2026, 12, 28}, "Boxing Day Bank Holiday"},
        {"Europe/London", "", {2026, 12, 29}, ""},
        {"Europe/London", "", {2026, 1, 2}, ""}, // Scotland's, not England's
        {"Europe/London", "gb-sct_en-gb", {2026, 1, 2}, "2nd January"},
        {"Europe/Berlin", "", {2026, 10, 3}, "Tag der Deutschen Einheit"},
        // Ascension moves with Easter.
        {"Europe/Berlin", "", {2026, 5, 14}, "Christi Himmelfahrt"},
        {"Europe/Berlin", "", {2027, 5, 6}, "Christi Himmelfahrt"},
        {"Europe/Berlin", "", {2026, 1, 6}, ""}, // Bavaria's, not Germany's
        {"Europe/Berlin", "de-by_de", {2026, 1, 6}, "Heilige Drei Könige"},
        {"Europe/Berlin", "none", {2026, 10, 3}, ""},
        {"America/New_York", "", {2026, 11, 26}, "Thanksgiving"},
        {"America/New_York", "", {2027, 11, 25}, "Thanksgiving"},
        {"Asia/Kolkata", "", {2026, 1, 26}, "Republic Day"},
        // In English for an English interface.
        {"Asia/Tokyo", "", {2026, 2, 11}, "National Foundation Day"},
        {"Europe/Paris", "", {2026, 7, 14}, "Fête nationale"},
        // A lunar holiday, three days off.
        {"Africa/Cairo", "", {2026, 3, 21}, "عيد الفطر"},
        {"Asia/Riyadh", "", {2026, 9, 23}, ""}, // no file for Saudi Arabia
    };
    for (const auto& c : cases)
        QTest::addRow("%s %s %s", c.Zone, c.Region, qPrintable(c.Date.toString(Qt::ISODate)))
            << QString::fromLatin1(c.Zone) << QString::fromLatin1(c.Region) << c.Date
            << QString::fromUtf8(c.Name);
}

void HolidaysTest::daysOff()
{
    QFETCH(QString, zone);
    QFETCH(QString, region);
    QFETCH(QDate, date);
    QFETCH(QString, name);
    if (!SystemHolidays().Available())
        QSKIP("built without the holiday library");
    const ScopedHolidays real(SystemHolidays());
    TTimeButton clock;
    clock.Zone = zone;
    clock.Holidays = region;
    QCOMPARE(DayOffOn(clock, date), name);
    // At 11:00 on a weekday off, no one is at work there.
    if (!name.isEmpty() && date.dayOfWeek() <= 5) {
        const std::int64_t noon =
            MomentOfClockTime(clock,
                              QDateTime(date, QTime(11, 0), QTimeZone::utc()).toMSecsSinceEpoch())
                .UtcMs;
        QVERIFY(!AtWork(clock, noon));
        QCOMPARE(WorkStateOf(clock, noon).Name, name);
    }
}

void HolidaysTest::regionsOfACountry()
{
    if (!SystemHolidays().Available())
        QSKIP("built without the holiday library");
    QStringList codes;
    for (const HolidayRegion& region : SystemHolidays().RegionsOf(QStringLiteral("GB")))
        codes << region.Code;
    QVERIFY2(codes.contains(QStringLiteral("gb-sct_en-gb")) &&
                 codes.contains(QStringLiteral("gb-eaw_en-gb")),
             qPrintable(codes.join(u' ')));
    QCOMPARE(SystemHolidays().RegionName(QStringLiteral("de-by_de")),
             QStringLiteral("Germany, Bavaria"));
    QVERIFY(SystemHolidays().RegionName(QStringLiteral("xx-nowhere")).isEmpty());
    // A country with files in two languages: each named with its own.
    QStringList belgium;
    for (const HolidayRegion& region : SystemHolidays().RegionsOf(QStringLiteral("BE")))
        belgium << region.Name;
    QVERIFY2(belgium.size() >= 2 && belgium[0] != belgium[1], qPrintable(belgium.join(u'|')));
}

void HolidaysTest::noLibraryNoHolidays()
{
    if (SystemHolidays().Available())
        QSKIP("built with the holiday library");
    const ScopedHolidays real(SystemHolidays());
    TTimeButton clock;
    clock.Zone = QStringLiteral("Europe/London");
    QVERIFY(HolidayRegionOf(clock).isEmpty());
    QVERIFY(DayOffOn(clock, QDate(2026, 12, 25)).isEmpty());
    QVERIFY(SystemHolidays().RegionsOf(QStringLiteral("GB")).isEmpty());
}

QTEST_GUILESS_MAIN(HolidaysTest)
#include "tst_holidays.moc"
