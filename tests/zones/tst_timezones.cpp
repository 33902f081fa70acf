/*
 * Checks the zone reader at three levels: named zones through SystemTimeZones(), POSIX rule
 * strings through ZoneRules::Rule::Parse, and the bytes of a zone file through ZoneRules::Parse.
 * Each _data slot fills the table for the slot it is named after, which then runs once a row.
 * Expected instants are UTC seconds made by At(); ZoneRules takes seconds too, but TimeZones takes
 * milliseconds, hence the factor of 1000 in its calls. Two tests point TZDIR at a temporary folder
 * and must put it back, since the variable belongs to the whole process.
 */
#include "zones/timezones.h"
#include "zones/tzfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

// The system's zone files read by our own reader, against Qt's reading of the same files.
class TimeZonesTest : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithQtOnEveryZone();
    void rules_data();
    void rules();
    void names_data();
    void names();
    void notZoneFiles_data();
    void notZoneFiles();
    void summerTimeIsTheOffsetAhead_data();
    void summerTimeIsTheOffsetAhead();
    void databaseInstalledWhileRunning();
    void countryOfAZone_data();
    void countryOfAZone();
    void instantsAtTheEnds();
};

namespace {

// Seconds since 1970 in UTC, whatever the machine's own zone: At(1970, 1, 2) is 86400.
qint64 At(int y, int m, int d, int h = 0, int n = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n), QTimeZone::utc()).toSecsSinceEpoch();
}

} // namespace

// Walks from change to change by our own UntilMs, so a change our reader missed would not be
// visited; the random instants afterwards give such a gap a chance to show.
void TimeZonesTest::agreesWithQtOnEveryZone()
{
    const TimeZones& zones = SystemTimeZones();
    const QStringList ids = zones.Ids();
    // Without this an empty or tiny list would let the loop below pass with little compared.
    QVERIFY(ids.size() > 300);
    // A fixed seed: a failure comes back at the same instants on the next run.
    QRandomGenerator random(1);
    int compared = 0;
    for (const QString& id : ids) {
        const QTimeZone qt(id.toUtf8());
        QVERIFY2(zones.IsKnown(id), qPrintable(id));
        QVERIFY2(qt.isValid(), qPrintable(id));
        const auto check = [&](std::int64_t seconds) {
            const int ours = zones.OffsetAt(id, seconds * 1000).Seconds;
            const int theirs =
                qt.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()));
            ++compared;
            return ours == theirs;
        };
        // Every change from 1970 to 2100 (the file's table, then its rule), on both sides.
        std::int64_t t = At(1970, 1, 1);
        // The step limit ends the walk even if UntilMs stopped advancing. The date is tested
        // before the lookup, so the last change compared may lie just past 2100.
        for (int step = 0; step < 1000 && t < At(2100, 1, 1); ++step) {
            const std::int64_t until = zones.OffsetAt(id, t * 1000).UntilMs;
            // The largest value means the offset holds for ever, so there is no further change to
            // visit.
            if (until == std::numeric_limits<std::int64_t>::max())
                break;
            // UntilMs is the first instant of the next period: t must have the new offset and t -
            // 1 still the old one.
            t = until / 1000;
            QVERIFY2(check(t) && check(t - 1),
                     qPrintable(QStringLiteral("%1 at %2").arg(id).arg(t)));
        }
        for (int k = 0; k < 20; ++k) {
            const std::int64_t s = random.bounded(qint64(At(1970, 1, 1)), qint64(At(2100, 1, 1)));
            QVERIFY2(check(s), qPrintable(QStringLiteral("%1 at %2").arg(id).arg(s)));
        }
    }
    qInfo("%d instants compared", compared);
}

void TimeZonesTest::rules_data()
{
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<qint64>("until"); // 0: for ever
    // POSIX signs run against the usual ones: CET-1 is an hour ahead of UTC. M3.5.0 is month 3,
    // last week, Sunday, at 02:00 local time by default, and /3 sets 03:00. 02:00 CET and 03:00
    // CEST are both 01:00 UTC.
    const QByteArray cet = "CET-1CEST,M3.5.0,M10.5.0/3";
    // Last Sunday of March 2027 is the 28th: 01:00 UTC; of October the 31st: 01:00 UTC.
    QTest::newRow("central Europe, winter")
        << cet << At(2027, 1, 10) << 3600 << "CET" << At(2027, 3, 28, 1);
    // The instant of the change already belongs to the new period; the next row, one second
    // earlier, to the old one.
    QTest::newRow("central Europe, the change")
        << cet << At(2027, 3, 28, 1) << 7200 << "CEST" << At(2027, 10, 31, 1);
    QTest::newRow("central Europe, a second before")
        << cet << At(2027, 3, 28, 1) - 1 << 3600 << "CET" << At(2027, 3, 28, 1);
    // The south: summer across the new year. 2027-04-04 03:00 NZDT is 14:00 UTC the day before.
    QTest::newRow("New Zealand, summer") << QByteArray("NZST-12NZDT,M9.5.0,M4.1.0/3")
                                         << At(2027, 1, 1) << 46800 << "NZDT" << At(2027, 4, 3, 14);
    // The brackets let a name hold digits and a sign. 5:30 is 5 * 3600 + 30 * 60 = 19800 seconds;
    // with no second name the offset never ends.
    QTest::newRow("no daylight saving, angle brackets")
        << QByteArray("<+0530>-5:30") << At(2027, 6, 1) << 19800 << "+0530" << qint64(0);
    // Summer time is one hour ahead of standard by default: -18000 + 3600 = -14400. The first
    // Sunday of November 2027 is the 7th, and 02:00 EDT is 06:00 UTC.
    QTest::newRow("west of UTC") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << At(2027, 7, 1) << -14400
                                 << "EDT" << At(2027, 11, 7, 6);
    // J60 is March 1 and J300 October 27 in a leap year too; 02:00 local time each.
    QTest::newRow("days counted without Feb 29")
        << QByteArray("XST3XDT,J60,J300") << At(2028, 3, 1, 5) << -7200 << "XDT"
        << At(2028, 10, 27, 4);
    // Daylight saving time all year, told as a change at the year's end that changes nothing.
    QTest::newRow("all year") << QByteArray("XST-3XDT,0/0,J365/25") << At(2027, 7, 1) << 14400
                              << "XDT" << At(2027, 12, 31, 21);
}

void TimeZonesTest::rules()
{
    QFETCH(QByteArray, rule);
    QFETCH(qint64, utc);
    QFETCH(int, offset);
    QFETCH(QString, abbreviation);
    QFETCH(qint64, until);
    const std::optional<ZoneRules::Rule> parsed = ZoneRules::Rule::Parse(rule);
    // A failed QVERIFY leaves the function, so parsed is not dereferenced when empty.
    QVERIFY(parsed);
    const ZoneRules::Period period = parsed->At(utc);
    QCOMPARE(period.Offset, offset);
    QCOMPARE(period.Abbreviation, abbreviation);
    // The table's 0 is turned into the largest value, which is how Period says for ever; no row's
    // period really ends at 0.
    QCOMPARE(period.Until, until ? until : std::numeric_limits<std::int64_t>::max());
}

void TimeZonesTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset"); // in December 2026; -1: not a zone
    QTest::newRow("main name") << "Europe/Kyiv" << 7200;
    QTest::newRow("renamed") << "Europe/Kiev" << 7200;
    QTest::newRow("older name") << "Asia/Calcutta" << 19800;
    QTest::newRow("backward link") << "US/Eastern" << -18000;
    // The name's plus sign means west: five hours behind UTC, -18000.
    QTest::newRow("fixed, signs as POSIX has them") << "Etc/GMT+5" << -18000;
    QTest::newRow("Etc/UTC") << "Etc/UTC" << 0;
    QTest::newRow("another case") << "europe/london" << 0;
    QTest::newRow("unknown") << "Mars/Olympus" << -1;
    // A name is looked up as a path below the database, so one that climbs out of it must stay
    // unknown.
    QTest::newRow("path out of the database") << "../../../etc/passwd" << -1;
    // An absolute path, and a device that never reaches an end when read.
    QTest::newRow("a device") << "/dev/zero" << -1;
    QTest::newRow("empty") << "" << -1;
    // This file does lie in the database's folder, but holds text: being there is not enough to be
    // a zone.
    QTest::newRow("not a zone file") << "zone.tab" << -1;
    // The leap-second and POSIX copies of the database are no zones of their own.
    QTest::newRow("right/") << "right/Europe/London" << -1;
    QTest::newRow("posix/") << "posix/Europe/London" << -1;
    QTest::newRow("RIGHT/, in another case") << "RIGHT/europe/london" << -1;
}

// Being known and being listed are checked apart: links, Etc names and another case are answered
// with an offset, yet of these rows just Europe/Kyiv is expected in Ids().
void TimeZonesTest::names()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    const TimeZones& zones = SystemTimeZones();
    QCOMPARE(zones.IsKnown(name), offset != -1);
    if (offset != -1)
        QCOMPARE(zones.OffsetAt(name, At(2026, 12, 16) * 1000).Seconds, offset);
    // The list offers main names only.
    QCOMPARE(zones.Ids().contains(name), name == QLatin1String("Europe/Kyiv"));
}

void TimeZonesTest::notZoneFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    // A real file serves as the base, so that each row below damages one thing and the rest stays
    // well formed.
    const QByteArray london = [] {
        QFile file(QStringLiteral("/usr/share/zoneinfo/Europe/London"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray(
        "not a zone at all, but long enough to have a header......");
    QTest::newRow("cut short") << london.left(london.size() / 2);
    // 44 bytes are exactly the first header: its counts announce data that does not follow.
    QTest::newRow("header only") << london.left(44);
    QByteArray badRule = london;
    // Puts M13 where the start of summer time is expected: no such month, and its week and day are
    // missing.
    badRule.replace("GMT0BST", "GMT0BST,M13");
    QTest::newRow("bad rule") << badRule;
    QByteArray farRule = london;
    farRule.replace("GMT0BST", "GMT-27BST"); // 27 hours ahead of UTC: no zone's
    QTest::newRow("offset beyond a day") << farRule;
    QByteArray counts = london;
    // Byte 32 is the highest byte of a big-endian count in the first header, after 20 bytes and
    // three counts of four. 0x7f makes that count over two thousand million, far beyond the file's
    // size.
    counts[32] = '\x7f'; // a type count no file has
    QTest::newRow("counts") << counts;
}

void TimeZonesTest::notZoneFiles()
{
    QFETCH(QByteArray, data);
    QVERIFY(!ZoneRules::Parse(data));
}

// Daylight is expected to follow the offsets, not the flag in the file: true while the zone is
// ahead of its other time of year.
void TimeZonesTest::summerTimeIsTheOffsetAhead_data()
{
    // A zone's name, or a rule as the end of a zone file has it.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<qint64>("utc");
    QTest::addColumn<bool>("summer");
    QTest::newRow("London, winter") << "Europe/London" << At(2027, 1, 15) << false;
    QTest::newRow("London, summer") << "Europe/London" << At(2027, 7, 15) << true;
    QTest::newRow("Sydney, January") << "Australia/Sydney" << At(2027, 1, 15) << true;
    // Ireland's standard time is its summer's: the file flags its winter.
    QTest::newRow("Dublin, winter") << "Europe/Dublin" << At(2026, 12, 16) << false;
    QTest::newRow("Dublin, summer") << "Europe/Dublin" << At(2026, 7, 15) << true;
    // So late a date is answered by the rule at the file's end, which must treat Ireland as the
    // table does.
    QTest::newRow("Dublin, after the table") << "Europe/Dublin" << At(2090, 1, 15) << false;
    // Here the first name, IST, is an hour ahead and the second, GMT, is at 0 from October to
    // March. The second name applies in January, yet Daylight must be false.
    QTest::newRow("Dublin's rule, winter")
        << "IST-1GMT0,M10.5.0,M3.5.0/1" << At(2027, 1, 15) << false;
    QTest::newRow("Dublin's rule, summer")
        << "IST-1GMT0,M10.5.0,M3.5.0/1" << At(2027, 7, 15) << true;
    QTest::newRow("Kolkata: none") << "Asia/Kolkata" << At(2027, 7, 15) << false;
}

void TimeZonesTest::summerTimeIsTheOffsetAhead()
{
    QFETCH(QString, zone);
    QFETCH(qint64, utc);
    QFETCH(bool, summer);
    // A comma separates the dates of a rule and occurs in no zone name, so it tells the two kinds
    // of row apart.
    if (!zone.contains(u',')) {
        QVERIFY(SystemTimeZones().IsKnown(zone));
        QCOMPARE(SystemTimeZones().OffsetAt(zone, utc * 1000).Daylight, summer);
    } else {
        const std::optional<ZoneRules::Rule> rule = ZoneRules::Rule::Parse(zone.toLatin1());
        QVERIFY(rule);
        QCOMPARE(rule->At(utc).Daylight, summer);
    }
}

void TimeZonesTest::databaseInstalledWhileRunning()
{
    // No database when the bar starts (an empty TZDIR): a zone is unknown; installed, it is
    // known at once, with the zone's time.
    QTemporaryDir empty;
    // Null when the variable was not set; the guard then removes it again rather than leaving it
    // set to nothing.
    const QByteArray saved = qgetenv("TZDIR");
    qputenv("TZDIR", empty.path().toUtf8());
    // Runs on every way out, a failed check included. Declared after the folder, it is destroyed
    // first, so TZDIR no longer names the folder when that is deleted.
    const auto restore =
        qScopeGuard([&] { saved.isNull() ? qunsetenv("TZDIR") : qputenv("TZDIR", saved); });
    // (A name no earlier test looked up.)
    const TimeZones& zones = SystemTimeZones();
    // This miss has to come before the copy: it shows that an answer of unknown does not stick.
    QVERIFY(!zones.IsKnown(QStringLiteral("Japan")));
    // Taken before the file appears, or the change of generation could already be past.
    const unsigned before = zones.Generation();
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/Asia/Tokyo"),
                        empty.path() + QStringLiteral("/Japan")));
    // Keeps the event loop running while it waits, as the new file may be noticed some time after
    // the copy.
    QTRY_VERIFY(zones.Generation() != before);
    QVERIFY(zones.IsKnown(QStringLiteral("Japan")));
    QCOMPARE(zones.OffsetAt(QStringLiteral("Japan"), At(2026, 12, 16) * 1000LL).Seconds, 9 * 3600);
}

void TimeZonesTest::countryOfAZone_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("country");
    QTest::newRow("its own line") << "Europe/Brussels"
                                  << "BE";
    // Zones the database merged into another keep their line in the table, and their country.
    QTest::newRow("merged, with a line of its own") << "Europe/Amsterdam"
                                                    << "NL";
    // Europe/Kiev has no line in the table; the link to Europe/Kyiv leads to that zone's line, and
    // so to UA.
    QTest::newRow("an older name, by the list of links") << "Europe/Kiev"
                                                         << "UA";
    QTest::newRow("in any case") << "europe/kiev"
                                 << "UA";
    QTest::newRow("no such zone") << "Europe/Atlantis" << QString();
}

// Builds a small database of its own, so the answers do not depend on how the installed one merges
// zones.
void TimeZonesTest::countryOfAZone()
{
    QFETCH(QString, zone);
    QFETCH(QString, country);
    QTemporaryDir database;
    const QString root = database.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("Europe")));
    // Europe/Kiev gets no file here: it exists only as a link in tzdata.zi.
    for (const char* name : {"Europe/Brussels", "Europe/Amsterdam", "Europe/Kyiv"})
        QVERIFY(QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(name),
                            root + u'/' + QLatin1String(name)));
    QFile table(root + QStringLiteral("/zone.tab"));
    QVERIFY(table.open(QIODevice::WriteOnly));
    // Fields are separated by tabs: country code, coordinates, zone and an optional remark.
    table.write("# a comment\nBE\t+5050+00420\tEurope/Brussels\nNL\t+5222+00454\tEurope/Amsterdam\n"
                "UA\t+5026+03031\tEurope/Kyiv\tmost of Ukraine\n");
    // Closing writes out the buffered text, which must be on disk before the lookup reads it.
    table.close();
    QFile links(root + QStringLiteral("/tzdata.zi"));
    QVERIFY(links.open(QIODevice::WriteOnly));
    // Each line is L, the target, then the other name. Amsterdam is thus a link to Brussels, but
    // its own line in zone.tab must win: NL, not BE.
    links.write("L Europe/Brussels Europe/Amsterdam\nL Europe/Kyiv Europe/Kiev\n");
    links.close();
    const QByteArray saved = qgetenv("TZDIR");
    qputenv("TZDIR", QFile::encodeName(root));
    const auto restore =
        qScopeGuard([&] { saved.isNull() ? qunsetenv("TZDIR") : qputenv("TZDIR", saved); });
    QCOMPARE(SystemTimeZones().CountryOf(zone), country);
}

void TimeZonesTest::instantsAtTheEnds()
{
    // Far past and far future (a fuzzer's, not a clock's): answered, without overflow.
    const std::optional<ZoneRules::Rule> rule =
        ZoneRules::Rule::Parse("CET-1CEST,M3.5.0,M10.5.0/3");
    QVERIFY(rule);
    for (const std::int64_t at :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
          ZoneRules::MaxInstant, ZoneRules::MinInstant}) {
        // Either of the rule's two offsets will do at such instants; what matters is that the
        // arithmetic yields one of them.
        const int offset = rule->At(at).Offset;
        QVERIFY(offset == 3600 || offset == 7200);
        const TimeZones::Offset london =
            SystemTimeZones().OffsetAt(QStringLiteral("Europe/London"), at);
        // The range leaves room for London's local mean time, 75 seconds behind UTC, which applies
        // before its first change.
        QVERIFY(london.Seconds >= -3600 && london.Seconds <= 7200);
    }
    // A file whose first change is at the earliest instant there is: nothing comes before it.
    const auto big = [](int bytes, std::int64_t value) {
        // Writes the highest byte first, as zone files do: big(4, 3600) gives 00 00 0E 10. The
        // unsigned cast lets the smallest 64-bit value be shifted like any other.
        QByteArray out;
        for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
            out.append(char((static_cast<std::uint64_t>(value) >> shift) & 0xff));
        return out;
    };
    // 5 bytes of magic and version and 15 reserved, then six counts of four: 44 in all. The three
    // counts left at 0 are optional parts this file goes without.
    const auto header = [&](int times, int types, int chars) {
        return QByteArray("TZif2") + QByteArray(15, '\0') + big(4, 0) + big(4, 0) + big(4, 0) +
               big(4, times) + big(4, types) + big(4, chars);
    };
    // A minimal first block, then the 64-bit one: changes at the smallest instant and at 0, to
    // types 1 and 0. Type 0 is offset 0, AAA; type 1 is 3600, BBB, its name starting at byte 4.
    // The lengths are given because a zero byte would end the literals. The last two newlines
    // enclose an empty rule.
    const QByteArray file = header(0, 1, 4) + big(4, 0) + QByteArray("\0\0UTC\0", 6) +
                            header(2, 2, 8) + big(8, std::numeric_limits<std::int64_t>::min()) +
                            big(8, 0) + QByteArray("\1\0", 2) + big(4, 0) + QByteArray("\0\0", 2) +
                            big(4, 3600) + QByteArray("\1\4", 2) + QByteArray("AAA\0BBB\0", 8) +
                            "\n\n";
    const std::optional<ZoneRules> earliest = ZoneRules::Parse(file);
    QVERIFY(earliest);
    // -5 lies between the two changes, so type 1 applies; 5 is after the second, so type 0. The
    // smallest instant is itself the first change and already has type 1.
    QCOMPARE(earliest->At(-5).Offset, 3600);
    QCOMPARE(earliest->At(5).Offset, 0);
    QCOMPARE(earliest->At(std::numeric_limits<std::int64_t>::min()).Offset, 3600);
}

// Runs with a QCoreApplication, so no display is needed, yet there is an event loop for
// QTRY_VERIFY.
QTEST_GUILESS_MAIN(TimeZonesTest)
#include "tst_timezones.moc"
