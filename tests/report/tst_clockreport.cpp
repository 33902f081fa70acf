/*
 * Checks that clocks stored in a settings file come out alike in the plain lines, the JSON and the
 * Waybar line, and that reading leaves the file as it was. Those tests write their own file under
 * a temporary XDG_CONFIG_HOME, call ReadClockReport, and hand the result with the fake clock's
 * instant to a formatter. The zone and the folder go into the environment once, before the first
 * test; a fake platform with a fixed time is made anew before each. ReadTimeHere is tested against
 * the same instant and zone, with no file involved.
 */
#include "model/timebutton.h"
#include "report/clockreport.h"
#include "settings/reglink.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

// The clocks for scripts and other bars: as the bar reads them, from a settings file that is
// only read.
class ClockReportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { Platform.reset(); }
    void printAndJsonAgree();
    void waybarLine();
    void readOnlyEvenWhenDamaged();
    void timeHere_data();
    void timeHere();

private:
    void Write(const QByteArray& content);
    // Must be the path ReadClockReport looks in: the folder and file name below the
    // XDG_CONFIG_HOME that initTestCase sets.
    QString File() const { return Dir.path() + QStringLiteral("/dorvani software/klemora.conf"); }

    QTemporaryDir Dir;
    std::unique_ptr<FakePlatform> Platform;
};

void ClockReportTest::initTestCase()
{
    // Fixes what "here" means on any machine: UTC+2 in July and UTC+1 in December. tzset makes the
    // C library take up the changed TZ.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    qputenv("XDG_CONFIG_HOME", Dir.path().toUtf8());
}

void ClockReportTest::init()
{
    // Destroys the old fake before the next is built; the assignment alone would construct the new
    // one while the old still existed.
    Platform.reset();
    Platform = std::make_unique<FakePlatform>();
    // The time is UTC: noon here is 14:00 in Berlin and 17:30 in Kolkata, as the tests below
    // expect.
    Platform->Clock.Set(2027, 7, 1, 12, 0, 0);
}

void ClockReportTest::Write(const QByteArray& content)
{
    QDir().mkpath(QFileInfo(File()).path());
    QFile file(File());
    // A failure here returns from Write only, so the calling test goes on, already marked as
    // failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void ClockReportTest::printAndJsonAgree()
{
    // One clock with a zone, one with a bare offset and markup in its caption, and one whose
    // offset of 30 hours gives no time.
    Write("[General]\ncount=3\ntime_format=1\n[button1]\ncaption=Kolkata\noffset=5.5\nzone=Asia/"
          "Kolkata\n[button2]\ncaption=<b>Lab & co</b>\noffset=-3.5\n[button3]\ncaption=Nowhere\n"
          "offset=30\n");
    const ClockReport report = ReadClockReport();
    QCOMPARE(report.Error, QString());
    const std::int64_t at = Platform->Clock.Now;
    // A line feed at the end would otherwise count as a fourth, empty line.
    const QStringList lines = PrintText(report, at).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QJsonDocument json = QJsonDocument::fromJson(JsonText(report, at).toUtf8());
    QCOMPARE(json.object().value(QStringLiteral("version")).toInt(), 1);
    const QJsonArray clocks = json.object().value(QStringLiteral("clocks")).toArray();
    QCOMPARE(clocks.size(), 3);
    for (qsizetype i = 0; i < clocks.size(); ++i) {
        const QJsonObject clock = clocks[i].toObject();
        // The caption is the line printed, and the bar's own.
        QCOMPARE(clock.value(QStringLiteral("caption")).toString(), lines[i]);
        TTimeButton button;
        button.SetRecord(report.Clocks[std::size_t(i)]);
        // The 1 is the time_format of the file above; the captions can agree only if both sides
        // format alike.
        QCOMPARE(lines[i], button.FaceAt(at, FaceStyle{1}).Caption);
    }
    // Every time with its offset, and the instant it stands for.
    const QJsonObject kolkata = clocks[0].toObject();
    QCOMPARE(kolkata.value(QStringLiteral("time")).toString(),
             QStringLiteral("2027-07-01T17:30:00+05:30"));
    // Parsing the text back shows that 17:30 with +05:30 names the same instant as the noon UTC
    // put in.
    QCOMPARE(QDateTime::fromString(kolkata.value(QStringLiteral("time")).toString(), Qt::ISODate)
                 .toMSecsSinceEpoch(),
             at);
    QCOMPARE(kolkata.value(QStringLiteral("zone")).toString(), QStringLiteral("Asia/Kolkata"));
    // A missing key would be undefined, not null, so this also asks that the key is there.
    QVERIFY(kolkata.value(QStringLiteral("next_change")).isNull());
    QVERIFY(kolkata.value(QStringLiteral("at_work")).isBool());
    const QJsonObject lab = clocks[1].toObject();
    QCOMPARE(lab.value(QStringLiteral("label")).toString(), QStringLiteral("<b>Lab & co</b>"));
    QVERIFY(lab.value(QStringLiteral("zone")).isNull());
    QCOMPARE(lab.value(QStringLiteral("offset")).toDouble(), -3.5);
    QCOMPARE(lab.value(QStringLiteral("time")).toString(),
             QStringLiteral("2027-07-01T08:30:00-03:30"));
    // A clock without a time says so, and has none.
    const QJsonObject nowhere = clocks[2].toObject();
    QVERIFY(nowhere.value(QStringLiteral("time")).isNull());
    QVERIFY(nowhere.value(QStringLiteral("at_work")).isNull());
}

void ClockReportTest::waybarLine()
{
    Write("[General]\ncount=1\n[button1]\ncaption=R&D <lab>\noffset=1\n");
    const QString line = WaybarText(ReadClockReport(), Platform->Clock.Now);
    // Exactly one line feed, at the very end: a line break within the tooltip has to be escaped,
    // or one update would reach the bar as two lines.
    QCOMPARE(line.count(u'\n'), 1);
    QVERIFY(line.endsWith(u'\n'));
    const QJsonObject module = QJsonDocument::fromJson(line.toUtf8()).object();
    // Waybar takes both as markup: the label stays text.
    QVERIFY2(module.value(QStringLiteral("text"))
                 .toString()
                 .startsWith(QStringLiteral("R&amp;D &lt;lab&gt; : ")),
             qPrintable(line));
    QVERIFY(module.value(QStringLiteral("tooltip")).toString().contains(QStringLiteral("UTC+1")));
    QCOMPARE(module.value(QStringLiteral("class")).toString(), QStringLiteral("klemora"));
}

void ClockReportTest::readOnlyEvenWhenDamaged()
{
    // A line without "=" and two bytes that are not UTF-8, after one clock that can still be read.
    const QByteArray damaged = "[General]\ncount=1\n[button1]\ncaption=Paris\noffset=1\n"
                               "this is no setting\n\xff\xfe\n";
    Write(damaged);
    const ClockReport report = ReadClockReport();
    QCOMPARE(report.Clocks.size(), std::size_t(1));
    // Nothing written, not even a copy or a lock beside it.
    QCOMPARE(QDir(QFileInfo(File()).path()).entryList(QDir::Files),
             QStringList{QStringLiteral("klemora.conf")});
    QFile file(File());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
}

void ClockReportTest::timeHere_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("utc"); // empty: not read
    // Here is Berlin, on Thursday 1 July 2027 at 14:00.
    QTest::newRow("a time alone: today") << "9:30" << "2027-07-01T07:30:00Z";
    QTest::newRow("12-hour") << "9:30 pm" << "2027-07-01T19:30:00Z";
    // Winter time applies to the date typed, not to today's: 09:30 less one hour is 08:30 UTC.
    QTest::newRow("an ISO date and a time, in winter") << "2027-12-10 09:30"
                                                       << "2027-12-10T08:30:00Z";
    QTest::newRow("a weekday's name") << "Fri 17:00" << "2027-07-02T15:00:00Z";
    QTest::newRow("no time") << "half past nine" << "";
    QTest::newRow("a date alone") << "2027-12-10" << "";
}

void ClockReportTest::timeHere()
{
    QFETCH(QString, typed);
    QFETCH(QString, utc);
    const std::optional<std::int64_t> read = ReadTimeHere(typed, Platform->Clock.Now);
    // Text that was not read becomes an empty string, which matches the empty "utc" of its row.
    QCOMPARE(read ? QDateTime::fromMSecsSinceEpoch(*read, QTimeZone::utc())
                        .toString(Qt::ISODate)
                        .replace(QStringLiteral("+00:00"), QStringLiteral("Z"))
                  : QString(),
             utc);
}

QTEST_GUILESS_MAIN(ClockReportTest)
#include "tst_clockreport.moc"
