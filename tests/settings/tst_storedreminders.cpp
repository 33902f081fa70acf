/*
 * Checks that reminders and options survive the trip through the settings file, comparing both the
 * values read back and the raw bytes on disk. Before each test and each data row a new temporary
 * directory, a set of faked services and a store are made, in that order, and taken down in
 * reverse. The tests write through the store or put the file's text in place by hand, then read it
 * back through the store's functions. State passes between these steps only through the file.
 */
#include "settings/reglink.h"
#include "settings/storedreminders.h"
#include "tests/support/fakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Reminders in the settings file, a section each: read back as written, and what cannot be read
// told and left as it stands.
class StoredRemindersTest : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before each row of a data-driven test too, so every row starts without a
    // settings file; that is why roundTrip can expect its first number to be 1.
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void unreadableKeptAsTheyStand();
    void filesWithoutRemindersUnchanged();

private:
    QByteArray Raw() const;
    void WriteRaw(const QByteArray& content) const;

    // The store comes last so that it is also destroyed first, while the faked services and the
    // directory still exist.
    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<FakePlatform> Platform;
    std::unique_ptr<TRegLink> Store;
};

// Lets QTest carry a Reminder as a column of the data table and hand it back in QFETCH.
Q_DECLARE_METATYPE(Reminder)

void StoredRemindersTest::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    // Set before the store is made, so that no path is worked out from the user's own environment.
    qputenv("XDG_CONFIG_HOME", Dir->path().toUtf8());
    qputenv("XDG_STATE_HOME", (Dir->path() + QStringLiteral("/state")).toUtf8());
    Platform = std::make_unique<FakePlatform>();
    Store = std::make_unique<TRegLink>(nullptr);
    Store->ProgramName = QStringLiteral("klemora");
    Store->CompanyName = QStringLiteral("dorvani software");
}

void StoredRemindersTest::cleanup()
{
    Store.reset();
    Platform.reset();
    Dir.reset();
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here.
QByteArray StoredRemindersTest::Raw() const
{
    QFile file(Store->FileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StoredRemindersTest::WriteRaw(const QByteArray& content) const
{
    // In a fresh temporary directory the settings file's folder may not exist yet, and opening a
    // file does not create it.
    QDir().mkpath(QFileInfo(Store->FileName()).path());
    QFile file(Store->FileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void StoredRemindersTest::roundTrip_data()
{
    QTest::addColumn<Reminder>("reminder");
    QTest::addColumn<QByteArray>("stored"); // lines the section holds, among others
    Reminder york;
    york.Clock.Caption = QStringLiteral("New York");
    york.Clock.Zone = QStringLiteral("America/New_York");
    york.Date = QDate(2027, 1, 4);
    york.Time = QTime(9, 0);
    york.Every = Reminder::Repeat::Weekly;
    york.Text = QStringLiteral("stand-up");
    // New York is five hours behind UTC in January, so 14:00 UTC is 09:00 there: the very moment
    // the reminder is due.
    york.DoneMs = QDateTime(QDate(2027, 1, 4), QTime(14, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    QTest::newRow("a zone, weekly, told once")
        << york
        << QByteArray("zone=America/New_York\ndate=2027-01-04\ntime=09:00\nrepeat=weekly\n"
                      "text=stand-up\ndone=2027-01-04T14:00:00Z\n");
    Reminder fixed;
    fixed.Clock.Caption = QStringLiteral("Mumbai");
    fixed.Clock.Offset = 5.5f;
    fixed.Clock.UseDst = true;
    fixed.Date = QDate(2027, 2, 28);
    fixed.Time = QTime(23, 45);
    fixed.Every = Reminder::Repeat::Daily;
    QTest::newRow("an offset with the daylight flag, daily")
        << fixed << QByteArray("offset=5.5\nusedst=1\nlabel=Mumbai\n");
    Reminder work = york;
    work.Clock.Zone = QStringLiteral("Asia/Riyadh");
    // Work has to hold a value before the next line writes through it.
    work.Clock.Work = WorkingHours{};
    work.Clock.Work->Days = {true, true, true, true, false, false, true};
    work.Clock.Holidays = QStringLiteral("none");
    work.Every = Reminder::Repeat::WorkDays;
    work.DoneMs.reset();
    QTest::newRow("its clock's own working days and holidays")
        << work << QByteArray("repeat=workdays\n");
    Reminder hostile = york;
    hostile.Text = QStringLiteral("\u05e4\u05d2\u05d9\u05e9\u05d4 \"<b>\" [x]\n=; # \\ end");
    // Written as it stands, this label would open a section of its own with a zone in it; only if
    // it is escaped does it come back as one value.
    hostile.Clock.Caption = QStringLiteral("[button1]\nzone=Mars");
    QTest::newRow("a text and a label of brackets, quotes, newlines and Hebrew")
        << hostile << QByteArray("repeat=weekly\n");
}

void StoredRemindersTest::roundTrip()
{
    QFETCH(Reminder, reminder);
    QFETCH(QByteArray, stored);
    // Number 0 asks for a new section, and the number taken is returned. Writing the same reminder
    // again adds a second one rather than finding the first.
    const int first = WriteReminder(*Store, 0, reminder);
    QCOMPARE(first, 1);
    QCOMPARE(WriteReminder(*Store, 0, reminder), 2);
    // Lines are looked for anywhere in the file, in no set order. The empty piece after the last
    // newline matches trivially.
    for (const QByteArray& line : stored.split('\n'))
        QVERIFY2(Raw().contains(line), line.constData());
    const ReminderLoad load = ReadReminders(*Store);
    QVERIFY2(load.Notes.isEmpty(), qPrintable(load.Notes.join(u'\n')));
    QCOMPARE(load.Reminders.size(), std::size_t(2));
    QCOMPARE(load.Reminders[0].Number, 1);
    QCOMPARE(load.Reminders[0].Value, reminder);
    // Told: only its "done" changes; deleted: the other keeps its number.
    WriteReminderDone(*Store, 2, 1'800'000'000'000);
    RemoveReminder(*Store, 1);
    const ReminderLoad after = ReadReminders(*Store);
    QCOMPARE(after.Reminders.size(), std::size_t(1));
    QCOMPARE(after.Reminders[0].Number, 2);
    Reminder told = reminder;
    told.DoneMs = 1'800'000'000'000;
    QCOMPARE(after.Reminders[0].Value, told);
    QVERIFY(!Raw().contains("[reminder1]"));
    // A section deleted meanwhile (by the other bar) is not brought back by its "done".
    WriteReminderDone(*Store, 1, 1'800'000'000'000);
    QVERIFY(!Raw().contains("[reminder1]"));
}

void StoredRemindersTest::unreadableKeptAsTheyStand()
{
    const QByteArray bad = "[reminder2]\nlabel=Berlin\nzone=Europe/Berlin\ndate=2027-02-30\n"
                           "time=09:00\n\n[reminder7]\nlabel=X\noffset=nine\ndate=2027-01-01\n"
                           "time=9\n\n[reminder9]\nlabel=Y\nzone=UTC\ndate=2027-01-01\n"
                           "time=25:00\nrepeat=hourly\n";
    // The count of 0 has no bearing on reminders: their sections are still found and reported.
    WriteRaw("[General]\ncount=0\n\n" + bad);
    ReminderLoad load = ReadReminders(*Store);
    QCOMPARE(load.Reminders.size(), std::size_t(0));
    // One note a section, though the last two each hold more than one odd value.
    QCOMPARE(load.Notes.size(), 3);
    // The notes wrap values in invisible direction marks, which must go before plain text can
    // match.
    QVERIFY(WithoutIsolates(load.Notes[0]).contains(QStringLiteral("date=\"2027-02-30\"")));
    QVERIFY(WithoutIsolates(load.Notes[1]).contains(QStringLiteral("offset=\"nine\"")));
    QVERIFY(WithoutIsolates(load.Notes[2]).contains(QStringLiteral("time=\"25:00\"")));
    // A new one takes a number none of them has, and they stay as they were.
    Reminder fresh;
    fresh.Clock.Caption = QStringLiteral("UTC");
    fresh.Clock.Zone = QStringLiteral("UTC");
    fresh.Date = QDate(2027, 1, 1);
    fresh.Time = QTime(8, 0);
    // One above the highest number in use, 9, even though 1, 3 and others are free; unreadable
    // sections count as well.
    QCOMPARE(WriteReminder(*Store, 0, fresh), 10);
    // Compared as parsed values, one way only: every old key must keep its value, while the new
    // section's keys may be added.
    const ConfValues kept = ParseConf(bad).Values, now = ParseConf(Raw()).Values;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        QCOMPARE(now.value(it.key()), it.value());
    load = ReadReminders(*Store);
    QCOMPARE(load.Reminders.size(), std::size_t(1));
    QCOMPARE(load.Notes.size(), 3);
}

void StoredRemindersTest::filesWithoutRemindersUnchanged()
{
    // As an earlier version wrote it.
    const QByteArray before = "[General]\ncount=1\nread_bool=0\ntime_format=1\nvariable_size=0\n"
                              "\n[button1]\ncaption=Paris\noffset=1\nusedst=0\n";
    WriteRaw(before);
    QCOMPARE(ReadReminders(*Store).Reminders.size(), std::size_t(0));
    StoredOptions options = ReadOptions(*Store);
    // A file without the key reads as on.
    QVERIFY(options.WarnChanges);
    WriteOptions(*Store, options);
    QCOMPARE(Raw(), before);
    // Off is stored, and on again leaves no trace.
    options.WarnChanges = false;
    WriteOptions(*Store, options);
    QVERIFY(Raw().contains("warn_changes=0"));
    QVERIFY(!ReadOptions(*Store).WarnChanges);
    options.WarnChanges = true;
    // On is the default, so writing it removes the key and the file is again the same byte for
    // byte.
    WriteOptions(*Store, options);
    QCOMPARE(Raw(), before);
}

QTEST_GUILESS_MAIN(StoredRemindersTest)
#include "tst_storedreminders.moc"
