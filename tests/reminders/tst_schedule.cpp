/*
 * Checks when ReminderSchedule tells a reminder, what the notice says, and who tells it. A fake
 * platform supplies the clock; each test sets it and calls Check() by hand, which reads the
 * reminders through Book(), shows the due ones and stores how far each is done. Notices stands for
 * the notification server and Fallback for what is used when that fails. This computer counts as
 * being in UTC, so 9:00 in New York is 14:00 here in January.
 */
#include "model/datetime.h"
#include "model/timetext.h"
#include "reminders/remindertext.h"
#include "reminders/schedule.h"
#include "tests/support/fakes.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

// When reminders are told, and what they say: on the wall clock at their own clock, once, however
// the computer's clock moves; by the one bar that holds the user's lock.
class ScheduleTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dueOnTimeThenNextDay();
    void missedWhileAwayComesOnce();
    void clockSteppedBackOrForward_data();
    void clockSteppedBackOrForward();
    void onlyTheLockHolderTells();
    void aFailedSaveTellsNoneTwice();
    void snoozeAndFallback();
    void changesAhead();

private:
    // Keeps the notices instead of showing them. With Fails set it reports the failure from within
    // Show and keeps nothing, so the schedule must cope with Failed arriving before Show returns.
    struct Recording final : NoticeService
    {
        QList<Notice> Shown;
        bool Fails = false;
        void Show(const Notice& notice) override
        {
            if (Fails)
                emit Failed(notice);
            else
                Shown << notice;
        }
    };
    ReminderSchedule::Book Book();
    static std::int64_t Utc(const char* text)
    {
        return QDateTime::fromString(QLatin1String(text), Qt::ISODate).toMSecsSinceEpoch();
    }

    std::unique_ptr<FakePlatform> Platform;
    std::vector<StoredReminder> Stored;
    std::vector<ClockRecord> Clocks;
    Recording Notices, Fallback;
    // When false, the done marks are dropped without a word, as if they could not be written.
    bool Saves = true;
};

namespace {

constexpr std::int64_t HourMs = 3600000;

// Due at 9:00 New York time from Monday 4 January 2027 on. DoneMs stays unset, which means it was
// never told.
Reminder StandUp(Reminder::Repeat every = Reminder::Repeat::Daily)
{
    Reminder reminder;
    reminder.Clock.Caption = QStringLiteral("New York");
    reminder.Clock.Zone = QStringLiteral("America/New_York");
    reminder.Date = QDate(2027, 1, 4);
    reminder.Time = QTime(9, 0);
    reminder.Every = every;
    reminder.Text = QStringLiteral("stand-up");
    return reminder;
}

} // namespace

void ScheduleTest::initTestCase()
{
    // This computer is in UTC: times here are the UTC ones.
    qputenv("TZ", "UTC");
    // Makes the C library take up the new TZ now.
    tzset();
}

void ScheduleTest::init()
{
    Platform.reset(); // its services go before the next one's come
    Platform = std::make_unique<FakePlatform>();
    // Fixed here, so the texts compared below don't depend on the locale of the machine.
    Platform->Locale.Mutable().Time12Format = QStringLiteral("h:nn ampm");
    Stored = {{1, StandUp()}};
    Clocks.clear();
    Notices.Shown.clear();
    Notices.Fails = false;
    Fallback.Shown.clear();
    Saves = true;
}

// The functions refer to the test's own members, so a change to Stored or Clocks is seen at the
// schedule's next look. The reminders are handed out as a copy; only the second function writes
// back, finding the reminder by its number.
ReminderSchedule::Book ScheduleTest::Book()
{
    return {[this] { return Stored; },
            [this](int number, std::int64_t doneMs) {
                for (StoredReminder& s : Stored)
                    if (Saves && s.Number == number)
                        s.Value.DoneMs = doneMs;
            },
            [this] { return Clocks; }};
}

void ScheduleTest::dueOnTimeThenNextDay()
{
    ReminderSchedule schedule(Book(), Notices, Fallback);
    schedule.TimeFormat = 3;
    Platform->Clock.Now = Utc("2027-01-04T13:59:00Z");
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 0);
    // Woken in time for it, not a minute late.
    QCOMPARE(schedule.WaitMs() <= 60000, true);
    // The due moment itself counts: a minute earlier nothing came, and now it does.
    Platform->Clock.Now = Utc("2027-01-04T14:00:00Z");
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 1);
    QCOMPARE(Notices.Shown[0].Title, QStringLiteral("stand-up"));
    QCOMPARE(WithoutIsolates(Notices.Shown[0].Body),
             QStringLiteral("9:00 AM New York, 2:00 PM here"));
    QCOMPARE(Stored[0].Value.DoneMs, Utc("2027-01-04T14:00:00Z"));
    // The clock hasn't moved, so the done mark must keep the same reminder from coming twice.
    schedule.Check();
    Platform->Clock.Now = Utc("2027-01-05T13:59:59Z");
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 1);
    Platform->Clock.Now = Utc("2027-01-05T14:00:00Z");
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 2);
}

void ScheduleTest::missedWhileAwayComesOnce()
{
    // Told on Monday, then the bar did not run (or the laptop slept) until Thursday evening.
    Stored[0].Value.DoneMs = Utc("2027-01-04T14:00:00Z");
    // Those of the 5th, 6th and 7th have all passed by now, yet one notice stands for them all.
    // The latest is six hours old and is therefore called missed.
    Platform->Clock.Now = Utc("2027-01-07T20:00:00Z");
    ReminderSchedule schedule(Book(), Notices, Fallback);
    schedule.TimeFormat = 3;
    schedule.Check();
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 1);
    QCOMPARE(WithoutIsolates(Notices.Shown[0].Body),
             QStringLiteral("Missed at 9:00 AM New York, 2:00 PM here"));
    // Then on from the next one.
    Platform->Clock.Now = Utc("2027-01-08T14:00:30Z");
    // Half a minute late still counts as on time, so the word "Missed" must not appear.
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 2);
    QVERIFY(!Notices.Shown[1].Body.contains(QStringLiteral("Missed")));
}

void ScheduleTest::clockSteppedBackOrForward_data()
{
    QTest::addColumn<qint64>("stepMs");
    QTest::addColumn<int>("toldAfterStep"); // counting the first
    QTest::addColumn<bool>("missed");
    // The first check is at 14:00:10, so the step leads to 13:00:10, before the reminder already
    // told. The cast gives the column's exact type, as std::int64_t need not be the same type as
    // qint64.
    QTest::newRow("back an hour: not told again") << qint64(-HourMs) << 1 << false;
    QTest::newRow("forward a day: the next one comes") << qint64(24 * HourMs) << 2 << false;
    // Leads to 15:00:10 on the 5th, an hour past the due time and so missed. The row above lands
    // on 14:00:10, only ten seconds late.
    QTest::newRow("forward a day and an hour: it comes, late") << qint64(25 * HourMs) << 2 << true;
}

void ScheduleTest::clockSteppedBackOrForward()
{
    QFETCH(qint64, stepMs);
    QFETCH(int, toldAfterStep);
    QFETCH(bool, missed);
    ReminderSchedule schedule(Book(), Notices, Fallback);
    Platform->Clock.Now = Utc("2027-01-04T14:00:10Z");
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 1);
    Platform->Clock.StepTime(stepMs);
    schedule.Check();
    // The second check shows that what the step brought is told once, not at each wake.
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), toldAfterStep);
    QCOMPARE(Notices.Shown.last().Body.contains(QStringLiteral("Missed")), missed);
    // The day after the step, its own reminder comes once more, on time.
    Platform->Clock.Now = Utc("2027-01-06T14:00:00Z");
    schedule.Check();
    schedule.Check();
    // One more in each row. After the step back both the 5th and the 6th have come due since, and
    // they still make a single notice.
    QCOMPARE(Notices.Shown.size(), toldAfterStep + 1);
}

void ScheduleTest::onlyTheLockHolderTells()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klemora-reminders.lock"));
    auto first = std::make_unique<UserReminderLock>(path);
    UserReminderLock second(path);
    // Both locks are in this one process, so they have to exclude each other as objects, not just
    // between programs.
    QVERIFY(first->Hold());
    QVERIFY(!second.Hold());
    ReminderSchedule schedule(Book(), Notices, Fallback);
    // Asked again at later checks, which is how the second bar can take over once the first is
    // gone.
    schedule.Claim = [&second] { return second.Hold(); };
    Platform->Clock.Now = Utc("2027-01-04T14:00:00Z");
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 0);
    // A bar without the lock must not mark the reminder as done either, or nobody would tell it
    // after the takeover.
    QVERIFY(!Stored[0].Value.DoneMs);
    // The first bar ends: the second takes over at its next wake, and tells what is due.
    first.reset();
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 1);
}

void ScheduleTest::aFailedSaveTellsNoneTwice()
{
    Saves = false; // the disk is full
    ReminderSchedule schedule(Book(), Notices, Fallback);
    Platform->Clock.Now = Utc("2027-01-04T14:00:00Z");
    schedule.Check();
    Platform->Clock.Now += 60000;
    // The stored reminder still looks untold, so the schedule itself has to remember that it told
    // it.
    schedule.Check();
    QCOMPARE(Notices.Shown.size(), 1);
}

void ScheduleTest::snoozeAndFallback()
{
    ReminderSchedule schedule(Book(), Notices, Fallback);
    Notices.Fails = true; // no notification server answers
    Platform->Clock.Now = Utc("2027-01-04T14:00:00Z");
    schedule.Check();
    QCOMPARE(Fallback.Shown.size(), 1);
    // The number is the one in Stored, by which the schedule finds the reminder to tell again.
    emit Fallback.Snoozed(1);
    // Ten minutes of time passing, whatever the wall clock does meanwhile.
    Platform->Clock.StepTime(-HourMs);
    // One second short of the snooze. The wall clock was set back an hour just before, so a snooze
    // kept as a wall clock time would now be an hour late.
    Platform->Clock.Now += ReminderSchedule::SnoozeMs - 1000;
    schedule.Check();
    QCOMPARE(Fallback.Shown.size(), 1);
    Platform->Clock.Now += 1000;
    schedule.Check();
    QCOMPARE(Fallback.Shown.size(), 2);
    QCOMPARE(Fallback.Shown[1].Title, QStringLiteral("stand-up"));
    // Dismissed: nothing more.
    emit Fallback.Dismissed(1);
    // The wall clock is still before 14:00 because of the step, so neither the snooze nor the
    // daily repeat may bring anything.
    Platform->Clock.Now += ReminderSchedule::SnoozeMs;
    schedule.Check();
    QCOMPARE(Fallback.Shown.size(), 2);
}

void ScheduleTest::changesAhead()
{
    QTemporaryDir dir;
    ClockRecord london, york;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    york.Caption = QStringLiteral("New York");
    york.Zone = QStringLiteral("America/New_York");
    Clocks = {london, york};
    Reminder atLondon = StandUp(Reminder::Repeat::Weekly);
    atLondon.Clock = london;
    atLondon.Date = QDate(2026, 10, 19);
    Stored = {{1, StandUp(Reminder::Repeat::Weekly)}, {2, atLondon}};
    Stored[0].Value.Date = QDate(2026, 10, 19);
    // Marks the reminders of Monday the 19th as done. The next ones fall on the 26th, after the
    // days tested, so the only notice to come is the one about the clocks.
    Stored[0].Value.DoneMs = Stored[1].Value.DoneMs = Utc("2026-10-22T00:00:00Z");
    // Makes a new schedule each time, like a bar started afresh. What was told about clock changes
    // can pass from one run to the next only through the file, whose folder doesn't exist at
    // first.
    const auto run = [&](const char* now) {
        ReminderSchedule schedule(Book(), Notices, Fallback);
        schedule.ToldChangesFile = dir.filePath(QStringLiteral("state/changes-told"));
        Platform->Clock.Now = Utc(now);
        schedule.Check();
        schedule.Check();
    };
    // London goes back on Sunday 25 October at 01:00 UTC: told on the Friday at 9:00 here.
    run("2026-10-23T08:59:00Z");
    QCOMPARE(Notices.Shown.size(), 0);
    run("2026-10-23T09:00:00Z");
    QCOMPARE(Notices.Shown.size(), 1);
    const LocaleSettings& locale = Platform->Locale.Settings();
    QCOMPARE(WithoutIsolates(Notices.Shown[0].Title), QStringLiteral("Clocks change at London"));
    // The first line gives 2:00, London's time before the change, as 2/24 of a day. New York
    // changes a week later, so the usual 5 hours are 4 until then. The London reminder moves from
    // 8:00 to 9:00 here and is listed; the New York one stays at 13:00 on the 26th and is not.
    QCOMPARE(WithoutIsolates(Notices.Shown[0].Body).split(u'\n'),
             (QStringList{
                 QStringLiteral("%1: London's clocks go back 1 h.")
                     .arg(FormatDateTime(locale.LongDateFormat, EncodeDate(2026, 10, 25) + 2 / 24.0,
                                         locale)),
                 QStringLiteral("New York will be 4 h behind London until %1.")
                     .arg(FormatDateTime(locale.LongDateFormat, EncodeDate(2026, 11, 1), locale)),
                 QStringLiteral("Reminders whose time here moves: stand-up comes at "
                                "10/26/2026 9:00 London, 10/26/2026 9:00 here.")}));
    // Told once, also by a bar started again that day.
    run("2026-10-24T12:00:00Z");
    QCOMPARE(Notices.Shown.size(), 1);
}

QTEST_GUILESS_MAIN(ScheduleTest)
#include "tst_schedule.moc"
