#include "zones/places.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTest>
#include <QTimeZone>
#include <map>
#include <memory>

// Finding a clock's place from a few letters, in the user's language.
class PlacesTest : public QObject
{
    Q_OBJECT
private slots:
    void firstFound_data();
    void firstFound();
    void abbreviationsBeforeCities();
    void foundHoweverSpelt_data();
    void foundHoweverSpelt();
    void searchKeys_data();
    void searchKeys();
    void keeperStoppedAtTheEnd();
};

namespace {

// One index a language: each takes half a second. Whatever the C library's locale (C.UTF-8
// here, where gettext would give only English).
const PlaceIndex& Index(const QString& language)
{
    static std::map<QString, std::unique_ptr<PlaceIndex>> indexes;
    std::unique_ptr<PlaceIndex>& index = indexes[language];
    if (!index)
        index = std::make_unique<PlaceIndex>(
            SystemTimeZones(),
            QDateTime(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch(),
            QLocale(language));
    return *index;
}

} // namespace

void PlacesTest::firstFound_data()
{
    QTest::addColumn<QString>("language"); // the interface's
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("first"); // empty: nothing found
    QTest::newRow("a city")
        << "en"
        << "san franc"
        << "San Francisco, California, United States \u2014 America/Los_Angeles";
    QTest::newRow("a city with no zone of its own")
        << "en"
        << "seattle"
        << "Seattle, Washington, United States \u2014 America/Los_Angeles";
    QTest::newRow("a country with one zone") << "en"
                                             << "india"
                                             << "India \u2014 Asia/Kolkata";
    QTest::newRow("a country with several zones")
        << "en"
        << "australia"
        << "Australia \u2014 Australia/Sydney: New South Wales (most areas)";
    QTest::newRow("a country by its other name") << "en"
                                                 << "vietnam"
                                                 << "Vietnam \u2014 Asia/Ho_Chi_Minh";
    QTest::newRow("an abbreviation") << "en"
                                     << "PST"
                                     << "America/Los_Angeles \u2014 Pacific Standard Time (PST)";
    QTest::newRow("a long zone name") << "en"
                                      << "india standard"
                                      << "Asia/Kolkata \u2014 India Standard Time (IST)";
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
    QTest::newRow("a German city in German") << "de"
                                             << "münchen"
                                             << "München, Bayern, Deutschland \u2014 Europe/Berlin";
    QTest::newRow("without its accent") << "de"
                                        << "MUNCHEN"
                                        << "München, Bayern, Deutschland \u2014 Europe/Berlin";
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
    // An abbreviation typed whole comes before places that merely begin with its letters; older
    // names of zones are found as well.
    QTest::newRow("an older name") << "en"
                                   << "US/Eastern"
                                   << "America/New_York \u2014 Eastern Standard Time (EST)";
    QTest::newRow("an older name, folder and all")
        << "en"
        << "Asia/Calcutta"
        << "Asia/Kolkata \u2014 India Standard Time (IST)";
}

void PlacesTest::firstFound()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, first);
    const QList<PlaceEntry> found = Index(language).Find(typed, 40);
    QCOMPARE(found.isEmpty() ? QString() : found.front().Text, first);
    if (!found.isEmpty())
        QCOMPARE(found.front().Kind == PlaceKind::City, first.count(u',') > 0);
}

void PlacesTest::abbreviationsBeforeCities()
{
    // "IST" is India's, Ireland's summer and Israel's: those three zones before any of the
    // districts of Istanbul.
    const QList<PlaceEntry> found = Index(QStringLiteral("en")).Find(QStringLiteral("IST"), 10);
    QStringList first;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, found.size()); ++i)
        first << found[i].Zone;
    first.sort();
    QCOMPARE(first, (QStringList{"Asia/Jerusalem", "Asia/Kolkata", "Europe/Dublin"}));
    // "CET" is the zone of much of Europe: zones first, Cetinje (a town of Montenegro) after.
    const QList<PlaceEntry> cet = Index(QStringLiteral("en")).Find(QStringLiteral("CET"), 40);
    QVERIFY(!cet.isEmpty());
    QCOMPARE(cet.front().Kind, PlaceKind::Zone);
    QVERIFY2(cet.front().Text.endsWith(QStringLiteral("(CET)")), qPrintable(cet.front().Text));
    const auto cetinje = std::find_if(cet.cbegin(), cet.cend(), [](const PlaceEntry& place) {
        return place.Name.startsWith(QStringLiteral("Cetinje"));
    });
    QVERIFY(std::all_of(cet.cbegin(), cetinje,
                        [](const PlaceEntry& place) { return place.Kind != PlaceKind::City; }));
}

void PlacesTest::foundHoweverSpelt_data()
{
    // The city's name in the interface's language: its region and country differ between
    // releases of the city list.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // Letters without a decomposition…
    QTest::newRow("o with a stroke") << "en"
                                     << "tromso"
                                     << "Troms\u00f8";
    QTest::newRow("dotless i") << "en"
                               << "diyarbakir"
                               << "Diyarbak\u0131r";
    QTest::newRow("l with a stroke") << "en"
                                     << "walbrzych"
                                     << "Wa\u0142brzych";
    QTest::newRow("d with a stroke") << "en"
                                     << "nam dinh"
                                     << "Nam \u0110\u1ecbnh";
    // …and the name in the city's own language, in any interface.
    QTest::newRow("München in English") << "en"
                                        << "münchen"
                                        << "Munich";
    QTest::newRow("Wien in English") << "en"
                                     << "wien"
                                     << "Vienna";
    QTest::newRow("Genève in Japanese") << "ja"
                                        << "geneve"
                                        << "\u30b8\u30e5\u30cd\u30fc\u30f4";
    QTest::newRow("Praha in French") << "fr"
                                     << "praha"
                                     << "Prague";
    // Kana keep their voicing marks: Bath (バース) is not Perth (パース).
    QTest::newRow("Bath in Japanese") << "ja"
                                      << "バース"
                                      << "バース";
}

void PlacesTest::foundHoweverSpelt()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    const QList<PlaceEntry> found = Index(language).Find(typed, 40);
    QVERIFY2(!found.isEmpty(), qPrintable(typed));
    QCOMPARE(found.front().Name, name);
    QCOMPARE(found.front().Kind, PlaceKind::City);
}

void PlacesTest::searchKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("case and accents") << "São Paulo"
                                      << "sao paulo";
    QTest::newRow("underscores and spaces") << "America/Port_of_Spain "
                                            << "america/port of spain";
    QTest::newRow("German sharp s") << "Straße"
                                    << "strasse";
    QTest::newRow("full-width letters") << "ＴＯＫＹＯ"
                                        << "tokyo";
    QTest::newRow("letters with no decomposition") << "Tromsø Diyarbakır Płock Nam Định"
                                                   << "tromso diyarbakir plock nam dinh";
    QTest::newRow("ligatures") << "Æbeltoft Œuf"
                               << "aebeltoft oeuf";
    QTest::newRow("kana keep their voicing marks") << "バース パース ﾊﾞｰｽ"
                                                   << "バース パース バース";
    QTest::newRow("Cyrillic keeps its marks") << "Йошкар-Ола"
                                              << "йошкар-ола";
    QTest::newRow("Hangul") << "서울"
                            << "서울";
}

void PlacesTest::searchKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(SearchKey(text), key);
}

QTEST_GUILESS_MAIN(PlacesTest)
void PlacesTest::keeperStoppedAtTheEnd()
{
    // The program ending while an index is built (PlaceIndexKeeper::Stop): the build stops
    // early instead of being waited for to its end; one told to stop from the start holds
    // nothing.
    const QString english = QStringLiteral("en");
    QVERIFY(!Index(english).Find(QStringLiteral("london"), 5).isEmpty()); // the list read first
    const std::atomic<bool> stop{true};
    const PlaceIndex stopped(SystemTimeZones(), 0, QLocale(english), &stop);
    QVERIFY(stopped.Find(QStringLiteral("london"), 5).isEmpty());
}

#include "tst_places.moc"
