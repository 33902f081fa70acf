/*
 * Checks what a user finds first when typing part of a city, country or time zone, and how text is
 * reduced to a search key. Each search row builds a PlaceIndex from the system's zones, a fixed
 * moment and the row's language, then compares the text of the first entry found. The key rows
 * test SearchKey by itself.
 */
#include "places.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QTimeZone>

// Finding a clock's place from a few letters, in the user's language.
class PlacesTest : public QObject
{
    Q_OBJECT
private slots:
    void firstFound_data();
    void firstFound();
    void searchKeys_data();
    void searchKeys();
};

void PlacesTest::firstFound_data()
{
    QTest::addColumn<QString>("language"); // the interface's
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first"); // empty: nothing found
    QTest::newRow("a city")
        << "en"
        << "san franc"
        << "San Francisco, California, United States \u2014 America/Los_Angeles";
    // The entry names the zone the city lies in, here that of Los Angeles, since no zone is called
    // Seattle.
    QTest::newRow("a city with no zone of its own")
        << "en"
        << "seattle"
        << "Seattle, Washington, United States \u2014 America/Los_Angeles";
    QTest::newRow("a country with one zone") << "en"
                                             << "india"
                                             << "India \u2014 Asia/Kolkata";
    // With several zones, the zone's own description follows a colon, to tell it from the
    // country's others. India above has one zone and needs none.
    QTest::newRow("a country with several zones")
        << "en"
        << "australia"
        << "Australia \u2014 Australia/Sydney: New South Wales (most areas)";
    QTest::newRow("a country by its other name") << "en"
                                                 << "vietnam"
                                                 << "Vietnam \u2014 Asia/Ho_Chi_Minh";
    // For an abbreviation or a zone's name the entry turns round: the zone comes first, then its
    // long name and abbreviation.
    QTest::newRow("an abbreviation") << "en"
                                     << "PST"
                                     << "America/Los_Angeles \u2014 Pacific Standard Time (PST)";
    QTest::newRow("a long zone name") << "en"
                                      << "india standard"
                                      << "Asia/Kolkata \u2014 India Standard Time (IST)";
    // The two words don't stand side by side in "Pacific Standard Time", so they have to be
    // matched one by one, and without regard to case.
    QTest::newRow("words of a long name")
        << "en"
        << "Pacific time"
        << "America/Los_Angeles \u2014 Pacific Standard Time (PST)";
    QTest::newRow("a zone's full name") << "en"
                                        << "Europe/London"
                                        << "Europe/London \u2014 Greenwich Mean Time (GMT)";
    // Ireland's winter is its zone's flagged time, yet its standard one by the offsets.
    QTest::newRow("Dublin in December") << "en"
                                        << "Europe/Dublin"
                                        << "Europe/Dublin \u2014 Greenwich Mean Time (GMT)";
    // City, region and country all appear in the interface's language. The literals are read as
    // UTF-8, so this file must stay saved that way.
    QTest::newRow("a German city in German") << "de"
                                             << "münchen"
                                             << "München, Bayern, Deutschland \u2014 Europe/Berlin";
    QTest::newRow("without its accent") << "de"
                                        << "MUNCHEN"
                                        << "München, Bayern, Deutschland \u2014 Europe/Berlin";
    // The English name is found too, but the entry still shows the German one.
    QTest::newRow("its English name in German")
        << "de"
        << "munich"
        << "München, Bayern, Deutschland \u2014 Europe/Berlin";
    QTest::newRow("a country in German") << "de"
                                         << "deutschland"
                                         << "Deutschland \u2014 Europe/Berlin: most of Germany";
    QTest::newRow("Tokyo in Japanese") << "ja"
                                       << "東京"
                                       << "東京都, 日本 \u2014 Asia/Tokyo";
    QTest::newRow("nothing") << "en"
                             << "qqzzxxq"
                             << "";
}

void PlacesTest::firstFound()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    // Whatever the C library's locale (C.UTF-8 here, where gettext would give only English).
    const QLocale locale(language);
    // A fixed winter moment, because the zone names depend on it: in July the London row would
    // have summer time's name instead of GMT. The day the test runs on must not matter.
    const std::int64_t now =
        QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    const PlaceIndex index(SystemTimeZones(), now, locale);
    // Guards against city data that is absent or cut short, which would otherwise show only as odd
    // search results.
    QVERIFY(index.CityCount() > 20000);
    const QList<PlaceEntry> found = index.Find(typed, 40);
    // Only the first entry is compared, so the order of the results matters here. The empty list
    // is handled first, as front() needs an element.
    QCOMPARE(found.isEmpty() ? QString() : found.front().Text, first);
    // In these rows a comma appears only in a city's text, between city, region and country. A new
    // row for a country or zone with a comma in its text would break this check.
    if (!found.isEmpty())
        QCOMPARE(found.front().Kind == PlaceKind::City, first.count(u',') > 0);
}

void PlacesTest::searchKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("case and accents") << "São Paulo"
                                      << "sao paulo";
    // The space at the end is dropped, the slash stays.
    QTest::newRow("underscores and spaces") << "America/Port_of_Spain "
                                            << "america/port of spain";
    // One letter becomes two, so a key can be longer than its text, 7 characters against 6 here,
    // and positions in one don't fit the other.
    QTest::newRow("German sharp s") << "Straße"
                                    << "strasse";
    QTest::newRow("full-width letters") << "ＴＯＫＹＯ"
                                        << "tokyo";
}

void PlacesTest::searchKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(SearchKey(text), key);
}

QTEST_GUILESS_MAIN(PlacesTest)
#include "tst_places.moc"
