/*
 * Drives the reminder dialogs, the planner and the notice windows through their own widgets, with
 * the desktop and its clock faked so that "now" is a fixed moment. Modal dialogs block their
 * caller, so Run queues the test's actions to execute inside the dialog's event loop, while
 * BoxAnswerer and similar timers poll for further dialogs opened on top. What a dialog decided is
 * then read back after it closes, from its result, its accessors or the callbacks given to it.
 * Expected moments are written in UTC and depend on the process time zone being set before the
 * tests run.
 */
#include "dialogs/notice.h"
#include "dialogs/planner.h"
#include "dialogs/reminder.h"
#include "dialogs/timeat.h"
#include "model/shownmoment.h"
#include "model/timebutton.h"
#include "reminders/remindertext.h"
#include "tests/support/fakedesktopbar.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <QTimer>
#include <QTreeWidget>
#include <ctime>

// Setting a reminder, the list of them, and the window that tells one where no notification
// server answers.
class ReminderDialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each test function and each data row, so a clock set by one row
    // never carries over to the next.
    void init() { Platform = std::make_unique<FakeDesktop>(); }
    void cleanup() { Platform.reset(); }
    void remindMe_data();
    void remindMe();
    void remindMeFromShowTimeAtAndThePlanner();
    void showTimeAtReadsPastedTimes();
    void listEditsAndDeletes();
    void noticeWindow();

private:
    std::unique_ptr<FakeDesktop> Platform;
};

Q_DECLARE_METATYPE(Reminder::Repeat)

namespace {

// Has a Place on purpose: remindMe checks that it is dropped from the clock kept in the reminder.
ClockRecord York()
{
    ClockRecord york;
    york.Caption = QStringLiteral("New York");
    york.Zone = QStringLiteral("America/New_York");
    york.Place = GeoPoint{40.7, -74.0};
    return york;
}

// Answers each message box that comes with OK, keeping what it said.
struct BoxAnswerer
{
    // One entry per box answered, so the size also tells how many boxes came up.
    QStringList Told;
    QTimer Timer;
    // The timer has to be running before a box opens, because the box then blocks in its own event
    // loop and only events such as this timeout still get through. The lambda holds this, so the
    // object must stay where it was built.
    BoxAnswerer()
    {
        Timer.setInterval(10);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Told << WithoutIsolates(box->text());
                // Yes is preferred where the box offers it, so a question is agreed to; otherwise
                // the box must have an OK button. The click closes the box, which keeps the next
                // tick from recording it again.
                box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes
                                                                      : QMessageBox::Ok)
                    ->click();
            }
        });
        Timer.start();
    }
};

// Runs a dialog modally with the actions queued first; a watchdog ends a run that hangs.
int Run(TForm& form, const std::function<void()>& actions)
{
    // Queued before ShowModal, fired once its loop runs. A QVERIFY or QCOMPARE that fails in the
    // actions returns only from the lambda, not from the test, and leaves the dialog open until
    // the watchdog closes it.
    QTimer::singleShot(0, &form, [&form, actions] {
        QTRY_VERIFY(form.isVisible() && QApplication::activeModalWidget() == &form);
        actions();
    });
    // With the form as context, the timer is dropped if the form is destroyed first. The result 99
    // makes a hang show up wherever the caller compares the result.
    QTimer::singleShot(5000, &form, [&form] { form.done(99); });
    return form.ShowModal();
}

} // namespace

void ReminderDialogsTest::initTestCase()
{
    // Anything shown in this computer's zone is compared with UTC values below; tzset makes the C
    // library read the changed variable.
    qputenv("TZ", "UTC");
    tzset();
}

void ReminderDialogsTest::remindMe_data()
{
    // Each row must stream its values in the order and with the types of these columns.
    QTest::addColumn<QString>("typed");   // over the whole time field
    QTest::addColumn<QDate>("dateTyped"); // invalid: left as it is (today at the clock)
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QDate>("date"); // invalid: refused
    QTest::addColumn<QTime>("time");
    // It is 10:00 in New York on Monday 4 January 2027.
    QTest::newRow("later today") << "11:30" << QDate() << 0 << QDate(2027, 1, 4) << QTime(11, 30);
    // 9:00 is before the 10:00 it is now and the date was left alone, so the reminder moves on to
    // 5 January.
    QTest::newRow("a time passed today is tomorrow's")
        << "9" << QDate() << 3 << QDate(2027, 1, 5) << QTime(9, 0);
    QTest::newRow("another day, every working day")
        << "0930" << QDate(2027, 1, 8) << 2 << QDate(2027, 1, 8) << QTime(9, 30);
    // A past date typed explicitly is not moved forward as a past time is.
    QTest::newRow("a day passed: refused") << "9" << QDate(2027, 1, 3) << 0 << QDate() << QTime();
    QTest::newRow("no time: refused") << "half past" << QDate() << 0 << QDate() << QTime();
    // 15:00 PST is 23:00 UTC, which is 18:00 in New York on the same day, 5 January.
    QTest::newRow("pasted with its zone: that moment at New York")
        << "3pm PST tomorrow" << QDate() << 0 << QDate(2027, 1, 5) << QTime(18, 0);
}

void ReminderDialogsTest::remindMe()
{
    QFETCH(QString, typed);
    QFETCH(QDate, dateTyped);
    QFETCH(int, repeat);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    // 15:00 UTC is the 10:00 in New York that the data rows count from.
    Platform->Clock.Set(2027, 1, 4, 15, 0, 0);
    TReminderForm form(nullptr, York(), Platform->Clock.Now, 0);
    BoxAnswerer boxes;
    const int result = Run(form, [&] {
        // The time comes first, ready to be typed over.
        QCOMPARE(form.focusWidget(), form.TimeEdit);
        QCOMPARE(form.TimeEdit->selectedText(), form.TimeEdit->text());
        // Sent as key strokes, not setText, so that they replace the selection as a user's typing
        // would.
        QTest::keyClicks(form.TimeEdit, typed);
        if (dateTyped.isValid())
            form.DateEdit->setText(QLocale().toString(dateTyped, QLocale::ShortFormat));
        form.TextEdit->setText(QStringLiteral("stand-up"));
        // The row's number serves both as combo index and, cast, as Reminder::Repeat below, so the
        // combo's entries must keep the order of the enum.
        form.RepeatCombo->setCurrentIndex(repeat);
        QTest::keyClick(form.TimeEdit, Qt::Key_Return);
        if (!date.isValid()) {
            // Told, and the dialog stays for the field to be mended.
            QTRY_COMPARE(boxes.Told.size(), 1);
            QTRY_VERIFY(QApplication::activeModalWidget() == &form);
            // A refused dialog does not close by itself; without this the run would last until the
            // watchdog and return 99.
            form.done(TForm::mrCancel);
        }
    });
    if (!date.isValid()) {
        QCOMPARE(result, int(TForm::mrCancel));
        return;
    }
    QCOMPARE(result, int(TForm::mrOk));
    QCOMPARE(boxes.Told, QStringList());
    const Reminder& set = form.Value();
    QCOMPARE(set.Date, date);
    QCOMPARE(set.Time, time);
    QCOMPARE(set.Every, static_cast<Reminder::Repeat>(repeat));
    QCOMPARE(set.Text, QStringLiteral("stand-up"));
    // The clock's zone and label go with it; its place does not.
    QCOMPARE(set.Clock.Zone, QStringLiteral("America/New_York"));
    QCOMPARE(set.Clock.Caption, QStringLiteral("New York"));
    QVERIFY(!set.Clock.Place);
}

void ReminderDialogsTest::remindMeFromShowTimeAtAndThePlanner()
{
    Platform->Clock.Set(2027, 1, 4, 15, 0, 0);
    TTimeButton london, york;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    york.SetRecord(York());
    ShownMoment shown;
    // Show Time At: "Remind Me..." takes the moment typed, as OK does.
    TTimeAtForm at(nullptr, york, shown, 0);
    QCOMPARE(Run(at,
                 [&] {
                     at.TimeEdit->setText(QStringLiteral("16:00"));
                     at.RemindButton->click();
                 }),
             int(TForm::mrOk));
    // The result is mrOk for this button too, so this flag is what tells the two ways out apart.
    QVERIFY(at.RemindChosen());
    // 16:00 in New York, five hours behind UTC in January, is 21:00 UTC.
    QCOMPARE(at.Moment(),
             QDateTime(QDate(2027, 1, 4), QTime(21, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // The planner: the selected row's clock, at the column chosen.
    TPlannerForm planner(nullptr, {&london, &york}, shown, FaceStyle{0});
    QString clock;
    std::int64_t moment = 0;
    // Takes the place of opening a reminder dialog: it just records what the planner passes on.
    planner.RemindAt = [&](const TTimeButton& c, std::int64_t ms) {
        clock = c.Caption;
        moment = ms;
    };
    // London is on UTC in January, so hour 17 of its row is the 17:00 UTC expected below; in New
    // York it is noon.
    planner.ChooseColumn(17);
    // Row 1 is York, second in the list given. The current column is kept, since changing it would
    // change the moment.
    planner.HoursTable->setCurrentIndex(
        planner.HoursTable->model()->index(1, planner.HoursTable->currentIndex().column()));
    planner.RemindButton->click();
    QCOMPARE(clock, QStringLiteral("New York"));
    QCOMPARE(moment,
             QDateTime(QDate(2027, 1, 4), QTime(17, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

void ReminderDialogsTest::showTimeAtReadsPastedTimes()
{
    // A time with its place, typed or pasted into the time field: its own day and place.
    Platform->Clock.Set(2027, 7, 5, 12, 0, 0);
    TTimeButton london;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    ShownMoment shown;
    TTimeAtForm at(nullptr, london, shown, 0);
    QCOMPARE(Run(at,
                 [&] {
                     at.TimeEdit->setText(QStringLiteral("3pm PST tomorrow"));
                     at.OkButton->click();
                 }),
             int(TForm::mrOk));
    // In July the Pacific zone is seven hours behind UTC, so 15:00 is 22:00 UTC; taking PST
    // literally, at eight hours, would give 23:00.
    QCOMPARE(at.Moment(),
             QDateTime(QDate(2027, 7, 6), QTime(22, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    // Pacific time, on PDT then: said so.
    QVERIFY2(WithoutIsolates(at.Said()).contains(QStringLiteral("PDT")), qPrintable(at.Said()));
    // One that may mean several zones is refused with them.
    TTimeAtForm ambiguous(nullptr, london, shown, 0);
    BoxAnswerer boxes;
    Run(ambiguous, [&] {
        ambiguous.TimeEdit->setText(QStringLiteral("9:30 IST"));
        ambiguous.OkButton->click();
        QTRY_COMPARE(boxes.Told.size(), 1);
        ambiguous.done(TForm::mrCancel);
    });
    QVERIFY2(boxes.Told[0].contains(QStringLiteral("Asia/Kolkata, Europe/Dublin, Asia/Jerusalem")),
             qPrintable(boxes.Told[0]));
}

void ReminderDialogsTest::listEditsAndDeletes()
{
    Platform->Clock.Set(2027, 1, 4, 15, 0, 0);
    Reminder standUp;
    standUp.Clock = York();
    standUp.Date = QDate(2027, 1, 5);
    standUp.Time = QTime(9, 0);
    standUp.Every = Reminder::Repeat::Weekly;
    standUp.Text = QStringLiteral("stand-up");
    Reminder retro = standUp;
    retro.Text = QStringLiteral("retro");
    retro.Every = Reminder::Repeat::Once;
    // Stands in for the store behind the three callbacks. The numbers 2 and 5 differ from the rows
    // 0 and 1, so confusing a row with a reminder's number would be noticed.
    std::vector<StoredReminder> stored{{2, standUp}, {5, retro}};
    TRemindersForm form(nullptr,
                        {[&] { return stored; },
                         [&](int number, const Reminder& reminder) {
                             for (StoredReminder& s : stored)
                                 if (s.Number == number)
                                     s.Value = reminder;
                         },
                         [&](int number) {
                             std::erase_if(stored, [number](const StoredReminder& s) {
                                 return s.Number == number;
                             });
                         }},
                        0);
    QCOMPARE(form.ReminderList->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = form.ReminderList->topLevelItem(0);
    QCOMPARE(first->text(0), QStringLiteral("stand-up"));
    QCOMPARE(WithoutIsolates(first->text(1)), QStringLiteral("9:00 New York"));
    // Its next time here, in this computer's zone (UTC).
    QCOMPARE(
        first->text(2),
        HereText(QDateTime(QDate(2027, 1, 5), QTime(14, 0), QTimeZone::utc()).toMSecsSinceEpoch(),
                 0, Platform->Clock.Now));
    QCOMPARE(first->text(3), RepeatText(Reminder::Repeat::Weekly));
    // A screen reader reads a row whole.
    QVERIFY(first->data(0, Qt::AccessibleTextRole).toString().contains(first->text(2)));

    BoxAnswerer boxes;
    // Return opens a TReminderForm over the list, and this timer fills it in from within its loop.
    // It acts only while the text is exactly "retro", so after the change it does not match again.
    // BoxAnswerer ignores this dialog, as it is not a QMessageBox.
    QTimer edit;
    edit.setInterval(10);
    connect(&edit, &QTimer::timeout, &edit, [&] {
        auto* ask = qobject_cast<TReminderForm*>(QApplication::activeModalWidget());
        if (ask && ask->TextEdit->text() == u"retro") {
            ask->TextEdit->setText(QStringLiteral("retrospective"));
            ask->OkButton->click();
        }
    });
    edit.start();
    Run(form, [&] {
        // Return edits the row chosen; Delete deletes it once the box is answered.
        form.ReminderList->setCurrentItem(form.ReminderList->topLevelItem(1));
        QTest::keyClick(form.ReminderList, Qt::Key_Return);
        QTRY_COMPARE(stored[1].Value.Text, QStringLiteral("retrospective"));
        // The edit dialog must be gone before the next key is sent to the list.
        QTRY_VERIFY(QApplication::activeModalWidget() == &form);
        form.ReminderList->setCurrentItem(form.ReminderList->topLevelItem(0));
        QTest::keyClick(form.ReminderList, Qt::Key_Delete);
        QTRY_COMPARE(stored.size(), std::size_t(1));
        form.CloseButton->click();
    });
    QCOMPARE(stored[0].Number, 5);
    // Exactly one box: the edit asked nothing, and the deletion asked about the reminder by its
    // text.
    QCOMPARE(boxes.Told, QStringList{QStringLiteral("Delete the reminder stand-up?")});
    QCOMPARE(form.ReminderList->topLevelItemCount(), 1);
}

void ReminderDialogsTest::noticeWindow()
{
    WindowNotices notices;
    QSignalSpy snoozed(&notices, &NoticeService::Snoozed);
    QSignalSpy dismissed(&notices, &NoticeService::Dismissed);
    notices.Show(Notice{4, QStringLiteral("stand-up"), QStringLiteral("Missed at 9:00 New York")});
    // The last value, false, gives a notice without a snooze button, as checked below.
    notices.Show(Notice{0, QStringLiteral("Clocks change"), QStringLiteral("London"), false});
    QList<TNoticeWindow*> windows;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TNoticeWindow*>(top); window && window->isVisible())
            windows << window;
    QCOMPARE(windows.size(), 2);
    // topLevelWidgets promises no order, so the windows are sorted by name, descending: lower-case
    // "stand-up" comes after "Clocks change" by character code and so lands first.
    std::sort(windows.begin(), windows.end(),
              [](auto* a, auto* b) { return a->accessibleName() > b->accessibleName(); });
    TNoticeWindow* reminder = windows[0];
    QCOMPARE(reminder->TitleLabel->text(), QStringLiteral("stand-up"));
    QCOMPARE(reminder->BodyLabel->text(), QStringLiteral("Missed at 9:00 New York"));
    QCOMPARE(reminder->accessibleDescription(), reminder->BodyLabel->text());
    QVERIFY(reminder->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!windows[1]->SnoozeButton);
    // One below the other: neither hides the other.
    QVERIFY(!windows[0]->geometry().intersects(windows[1]->geometry()));
    reminder->SnoozeButton->click();
    QCOMPARE(snoozed.size(), 1);
    // The signal's first argument is the number of the notice shown, 4.
    QCOMPARE(snoozed[0][0].toInt(), 4);
    QTRY_VERIFY(!reminder->isVisible());
    windows[1]->DismissButton->click();
    QCOMPARE(dismissed.size(), 1);
}

// Creates the QApplication that widgets need before running the tests. The moc output is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ReminderDialogsTest)
#include "tst_reminderdialogs.moc"
