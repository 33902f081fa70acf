/*
 * Runs the bar window against a fake desktop that supplies the clock, the docking messages and the
 * error reports, and checks what the user would see, hear or find in the settings file. QtTest
 * calls init() before and cleanup() after each data row, so a row starts from an empty settings
 * folder, a fixed time and a newly built form. Tests then add clocks directly or write the file
 * and rebuild the form, drive commands and ticks by hand, and compare captions, geometry, recorded
 * messages and stored text. Dialogs and menus run their own event loops, so what answers them is
 * arranged before the call that opens them.
 */
#include "bar/appbar.h"
#include "bar/main.h"
#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "dialogs/clock.h"
#include "dialogs/config.h"
#include "dialogs/floatedit.h"
#include "dialogs/planner.h"
#include "dialogs/timeat.h"
#include "model/layout.h"
#include "model/timebutton.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/localeinfo.h"
#include "platform/posix/autostart.h"
#include "settings/reglink.h"
#include "settings/settingswatch.h"
#include "tests/support/fakedesktopbar.h"
#include "tests/support/popups.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

// The order of the private slots is the order in which QtTest runs them. State is shared only
// through the three pointers at the end of the class, and init() makes those anew for every row,
// so a test may delete and replace the form without disturbing the next one.
class MainFormTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest knows this name and the next one: they wrap every row of every test and are not tests
    // themselves. Renaming either would turn it into a test and leave the pointers below unset.
    void init();
    void cleanup();
    void firstStartShowsOnlyMenu();
    void addClock();
    // A slot ending in _data fills a table, and QtTest then runs the slot of the same name once
    // per row. The column names given there must match the names and types in the QFETCH lines
    // exactly, or the row fails when it runs.
    void formatsAndWidthModes_data();
    void formatsAndWidthModes();
    void failureStopsAtThatClock();
    void clockThatCannotShowItsTimeTakesItsPlace();
    void timerFailureReportedOnce();
    void tickScheduledAfterTheSecondTurns();
    void buttonsTakeNoFocus();
    void storedClocksComeBack();
    void docksOnCreation();
    void notificationRequeries();
    void repaintPutsTheBarBack();
    void stripGivenBackWhenSavingFails();
    void loadErrorStillShowsTheBar();
    void storeNewsReportedAfterASave();
    void longLabelStillShowsTheBar();
    void menuButtonStaysOnTheBar();
    void clocksBeyondTheScreenInAMenu();
    void commandFailureToldOnce();
    void addAndEditWithAZone();
    void loadErrorsKeepEveryClock_data();
    void loadErrorsKeepEveryClock();
    void zoneClocks();
    void unknownHolidayRegion_data();
    void unknownHolidayRegion();
    void firstStartSaysHowToBegin();
    void wheelShiftsTime_data();
    void wheelShiftsTime();
    void shiftReturnsToNow_data();
    void shiftReturnsToNow();
    void copyTimes();
    void copiedAsShown_data();
    void copiedAsShown();
    void hugeZoneNameToldShortly();
    void showTimeAtUnchangedIsNow();
    void leapSecondZoneStoredIsTold();
    void menus();
    void menusOpenUnderTheirButtons();
    void screenReaderChoosesFromAMenu();
    void moveItemsFollowThePosition();
    void moveUpAndDown();
    void measuredWidthsKeepOnlyWhatIsUsed();
    void screenReaderOrderFollowsTheBar();
    void deleteAsksFirst();
    void addAndCancel();
    void everyChangeIsOnDiskAtOnce();
    void editKeepsTheWidth();
    void optionsAcceptedAndClosed();
    void optionsOutsideTheFormats();
    void startAtLoginFromOptions();
    void dockedAtTheBottom();
    void captionsChangeBehindADialog();
    void shadedOutsideWorkingHours_data();
    void shadedOutsideWorkingHours();
    void plannerShowsAColumnOnTheBar();
    void storedWorkingHoursKeptAsWritten_data();
    void storedWorkingHoursKeptAsWritten();
    void shiftTextRepaintedWhole();
    void followsTheFileChangedElsewhere_data();
    void followsTheFileChangedElsewhere();
    void convertCopiedTime_data();
    void convertCopiedTime();

private:
    // The width the layout is expected to give a button: the advance of the text in the form's
    // font, plus 8 pixels. Callers pass a sample such as "London : hh:nn:ss" instead of a real
    // time, so the expected width does not change from second to second.
    static int Measured(const QString& text, const QWidget* w)
    {
        return QFontMetrics(w->font()).horizontalAdvance(text) + 8;
    }
    // Writes the fields alone: no layout, no new captions and nothing stored. Tests either call it
    // before AddClock, whose layout then uses the values, or follow it with SaveOptions.
    void SetOptions(int format, bool dayName, bool variable)
    {
        Form->FTimeFormat = format;
        Form->FShowDayName = dayName;
        Form->FVariableSize = variable;
    }
    // The index is the place on the bar, not an identity: after a move the same index gives
    // another clock. The form owns the object, so the reference ends with the clock or the form,
    // and an index past the end is not checked.
    const TTimeButton& Clock(int i) const { return *Form->FClocks[i]; }

    // Lies under the folder init() puts into XDG_CONFIG_HOME, so the test and the form work on the
    // same file. The folder and file names are the company and program names that
    // loadErrorsKeepEveryClock gives to its own store.
    QString ConfigFile() const
    {
        return Config->path() + QStringLiteral("/dorvani software/klemora.conf");
    }
    // Rewrites the file in place, creating its folder first because a fresh settings folder is
    // empty. The file is closed, and so fully written, when this returns. QVERIFY here marks the
    // test as failed but leaves only this function; the calling test runs on.
    void WriteConfig(const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(ConfigFile()).absolutePath());
        QFile file(ConfigFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // A file that does not exist reads as an empty array, the same as an empty file, so callers
    // need no check of their own before searching the content.
    QByteArray ReadConfig() const
    {
        QFile file(ConfigFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What Copy Times puts on the clipboard.
    QString Copied()
    {
        // Needs at least one clock on the bar, since it takes the first one's button. The slot is
        // called by name, and because the form lives in this thread the call has finished before
        // the clipboard is read.
        Form->FCurrentButton = Clock(0).Button; // the menu of any clock
        QMetaObject::invokeMethod(Form, "CopyTimes1Click");
        return QGuiApplication::clipboard()->text();
    }

    // Plain owning pointers, filled by init() and deleted by cleanup(). The folder has to outlive
    // the form, which may still write to it, and its destructor removes everything the test
    // stored.
    QTemporaryDir* Config = nullptr;
    FakeDesktop* Platform = nullptr;
    // Tests that need stored settings delete this and assign a new form. They must assign it again
    // before they end, because cleanup() deletes whatever it points to.
    TMainForm* Form = nullptr;
};

// The order matters: the form reads its settings and docks while it is being built, so the
// settings folder, the fake desktop, the time and the docking support all have to be in place
// before the last line.
void MainFormTest::init()
{
    Config = new QTemporaryDir;
    // Points the settings at the temporary folder, so that a test neither reads nor changes the
    // settings of the person who runs it. A test that changes this variable does not affect the
    // next one, as it is set again here.
    qputenv("XDG_CONFIG_HOME", Config->path().toUtf8());
    Platform = new FakeDesktop;
    Platform->Clock.Set(2026, 12, 16, 14, 3, 22); // a Wednesday
    AppBarInitialize();
    Form = new TMainForm;
}

// Takes things down in the reverse order of init(): the form goes first, while the desktop it
// talks to and the folder it stores in still exist.
void MainFormTest::cleanup()
{
    delete Form;
    delete Platform;
    delete Config;
}

void MainFormTest::firstStartShowsOnlyMenu()
{
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->windowTitle(), QStringLiteral("Klemora"));
    // The rectangle holds left, top, right and bottom: a strip 1024 wide and 30 high along the top
    // edge. The QRect in the next check holds x, y, width and height instead, so equal numbers in
    // the two would not mean the same place.
    QCOMPARE(Platform->Bar.WindowAt, (TRect{0, 0, 1024, 30}));
    QCOMPARE(Form->MenuButton->geometry(), QRect(0, 0, 60, 30));
    QCOMPARE(WithoutIsolates(Form->MenuButton->Caption()), QStringLiteral("menu"));
    QVERIFY(Form->windowFlags() & Qt::FramelessWindowHint);
}

void MainFormTest::addClock()
{
    Form->AddClock(QStringLiteral("London"), false, 0);
    Form->AddClock(QStringLiteral("R&D"), true, 5.5f);
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("London : 14:03:22"));
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("R&D : 19:33:22"));
    // In the fixed mode both buttons get the width of the widest sample text. Both labels are
    // measured rather than assuming the longer one wins, because that depends on the font.
    const int widest =
        std::max(Measured("London : hh:nn:ss", Form), Measured("R&D : hh:nn:ss", Form));
    QCOMPARE(Clock(0).Button->geometry(), QRect(0, 0, widest, 30));
    QCOMPARE(Clock(1).Button->geometry(), QRect(widest, 0, widest, 30));
    QCOMPARE(Form->MenuButton->geometry(), QRect(2 * widest, 0, 60, 30));
    QCOMPARE(Clock(1).Offset, 5.5f);
    // The flag is kept although the caption above shows no extra hour: 14:03:22 plus 5:30 is
    // 19:33:22. The daylight hour depends on what the desktop reports, which copyTimes switches
    // on.
    QVERIFY(Clock(1).UseDst);
}

void MainFormTest::formatsAndWidthModes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("dayName");
    QTest::addColumn<bool>("variable");
    QTest::addColumn<QString>("caption");
    // The text the width is measured with, without the label. It differs from the caption on
    // purpose: "dddd" stands where the caption has "Wed" and "hh" where the hour may have one
    // digit, so the button keeps its width as the time changes.
    QTest::addColumn<QString>("sample");
    QTest::newRow("0 fixed") << 0 << false << false << "Rio : 11:03:22"
                             << "hh:nn:ss";
    QTest::newRow("1 variable") << 1 << false << true << "Rio : 11:03"
                                << "hh:nn";
    QTest::newRow("2 day fixed") << 2 << true << false << "Rio : Wed, 11:03:22 am"
                                 << "dddd, hh:nn:ss am";
    QTest::newRow("3 day variable") << 3 << true << true << "Rio : Wed, 11:03 am"
                                    << "dddd, hh:nn am";
}

// London has the longer label. With variable widths Rio gets its own measure, with fixed widths it
// takes London's, and the menu button's position shows the sum of both. Rio at three hours behind
// 14:03:22 shows 11:03:22.
void MainFormTest::formatsAndWidthModes()
{
    QFETCH(int, format);
    QFETCH(bool, dayName);
    QFETCH(bool, variable);
    QFETCH(QString, caption);
    QFETCH(QString, sample);
    SetOptions(format, dayName, variable);
    Form->AddClock(QStringLiteral("London"), false, 0);
    Form->AddClock(QStringLiteral("Rio"), false, -3);
    QCOMPARE(Clock(1).Button->Caption(), caption);
    const int london = Measured("London : " + sample, Form);
    const int rio = Measured("Rio : " + sample, Form);
    QCOMPARE(Clock(0).Button->width(), london);
    QCOMPARE(Clock(1).Button->x(), london);
    QCOMPARE(Clock(1).Button->width(), variable ? rio : london);
    QCOMPARE(Form->MenuButton->x(), london + (variable ? rio : london));
}

namespace {

// What a clock too far from UTC to show a time of day tells: the error, then which and what to do.
QString TooFar(int number, const char* label, const char* hours)
{
    // The arguments are handed over in one call, so they are put in together and a label that
    // itself contained "%3" would not be filled in a second time. The minus before the first 24 is
    // U+2212, not the hyphen of the keyboard.
    return QStringLiteral("Invalid argument to time encode: clock %1 (\"%2\") is %3 hours from "
                          "UTC, more than a time of day can hold. Edit the clock and give an "
                          "offset between \u221224 and 24 hours")
        .arg(QString::number(number), QString::fromUtf8(label), QString::fromLatin1(hours));
}

} // namespace

void MainFormTest::failureStopsAtThatClock()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    TTimeButton* middle = Form->AddClock(QStringLiteral("B"), false, 1);
    Form->AddClock(QStringLiteral("C"), false, 2);
    // Set on the object directly, past the dialog and AddClock, to break a clock that is already
    // on the bar. 24 is the first value that fails: the offset has to lie strictly between the two
    // bounds.
    middle->Offset = 24;
    // One second later than the captions were made, so a caption ending in 23 proves that the
    // clock was refreshed by the call below and is not merely left over.
    Platform->Clock.Set(2026, 12, 16, 14, 3, 23);
    try {
        // The error comes out only after the whole row has been refreshed: C, behind the broken
        // clock, already shows 16:03:23 when it is caught. Throwing from within the loop would
        // leave the later clocks standing still.
        Form->UpdateCaptions();
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(WithoutIsolates(e.Message()), TooFar(2, "B", "24"));
    }
    // That clock says it has no time; the others go on.
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("A : 14:03:23"));
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("B : no time"));
    QCOMPARE(Clock(2).Button->Caption(), QStringLiteral("C : 16:03:23"));
}

void MainFormTest::clockThatCannotShowItsTimeTakesItsPlace()
{
    // Stored (by hand: 30 hours) or added: the clock is placed on the bar, the clocks after it
    // come too, and why it shows no time is told once.
    delete Form;
    WriteConfig("[General]\ncount=3\n[button1]\ncaption=A\noffset=0\n[button2]\ncaption=B\n"
                "offset=30\n[button3]\ncaption=C\noffset=1\n");
    // Empties the record so that the comparison below sees only what the new form tells. A clock
    // that cannot show its time must be reported once for the whole start, not once per layout or
    // refresh.
    Platform->Errors.Shown.clear();
    Form = new TMainForm;
    QCOMPARE(Form->FClocks.size(), std::size_t(3));
    QCOMPARE(Clock(2).Button->Caption(), QStringLiteral("C : 15:03:22"));
    QCOMPARE(Platform->Errors.Shown, QStringList{TooFar(2, "B", "30")});
    QVERIFY(Clock(0).Button->x() < Clock(1).Button->x());
    QVERIFY(Clock(1).Button->x() < Clock(2).Button->x());
    try {
        // The call throws, yet the clock has been added and laid out by then: index 3 exists
        // below, stands after C, and the menu button has moved on behind it.
        Form->AddClock(QStringLiteral("D"), false, 25);
        QFAIL("no error");
    } catch (const EConvertError&) {
    }
    QVERIFY(Clock(3).Button->x() > Clock(2).Button->x());
    QVERIFY(Form->MenuButton->x() > Clock(3).Button->x());
}

// The bar remembers that it has told a failure, so a broken clock does not raise a message every
// second. Two things clear that memory: a call of Changed(), and a tick that succeeds. The count
// of messages therefore goes 1, 1, 2, 3 through the steps.
void MainFormTest::timerFailureReportedOnce()
{
    TTimeButton* clock = Form->AddClock(QStringLiteral("A"), false, 0);
    clock->Offset = 30;
    // Ticks are called by name instead of being waited for, which makes the number of refreshes
    // exact and the test independent of real time.
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown, QStringList{TooFar(1, "A", "30")});
    // Something changed: the failure is news again.
    Form->Changed();
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown.size(), 2);
    // Mended, then broken again: reported again.
    clock->Offset = 0;
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    clock->Offset = 30;
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown.size(), 3);
}

// The delay is worked out anew at each tick from the milliseconds already gone: at 250 ms it is
// 750 ms plus TickLagMs. The small lag puts the tick just after the turn of the second, as one
// that came early would show the old second again.
void MainFormTest::tickScheduledAfterTheSecondTurns()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    Platform->Clock.Set(2026, 12, 16, 14, 3, 23, 250);
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QVERIFY(Form->Timer1->isActive());
    QVERIFY(Form->Timer1->isSingleShot());
    // Qt's default coarse timer may be a few percent off, which for a wait of 750 ms could be tens
    // of milliseconds and so land before the second turns.
    QCOMPARE(Form->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(Form->Timer1->interval(), 1000 - 250 + TickLagMs);
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("A : 14:03:23"));
}

// Clicking the bar must not take the keyboard away from the window the user is typing in, so
// neither kind of button accepts focus.
void MainFormTest::buttonsTakeNoFocus()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    QCOMPARE(Form->MenuButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Clock(0).Button->focusPolicy(), Qt::NoFocus);
}

void MainFormTest::storedClocksComeBack()
{
    Form->AddClock(QStringLiteral("New York"), true, -5);
    Form->AddClock(QStringLiteral("Delhi"), false, 5.5f);
    SetOptions(2, true, false);
    // The two saves write different things: SaveOptions the keys of the general section, Shutdown
    // the clocks and their count. Both are needed before the comparison with the whole file.
    Form->SaveOptions();
    Form->Shutdown();
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared as a whole, so key order and blank lines count too. The key read_bool holds whether
    // the day name is shown, whatever its name suggests, and offsets are written in short form
    // with a point: 5.5, and -5 without decimals.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("[General]\ncount=2\nread_bool=1\ntime_format=2\nvariable_size=0\n\n"
                            "[button1]\ncaption=New York\noffset=-5\nusedst=1\n\n"
                            "[button2]\ncaption=Delhi\noffset=5.5\nusedst=0\n"));
    delete Form;
    Form = new TMainForm;
    QCOMPARE(Form->FClocks.size(), std::size_t(2));
    QCOMPARE(Clock(1).Caption, QStringLiteral("Delhi"));
    QCOMPARE(Clock(0).Offset, -5.0f);
    QVERIFY(Clock(0).UseDst);
    QCOMPARE(Form->FTimeFormat, 2);
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("Delhi : Wed, 7:33:22 pm"));
    QVERIFY(Platform->Errors.Shown.isEmpty());
}

// Building the form registers the bar, places it, activates it and asks for its position once
// more. This order is part of the docking protocol: a bar that is not registered first has no
// strip to place.
void MainFormTest::docksOnCreation()
{
    QCOMPARE(Platform->Bar.Ids(),
             (std::vector<std::uint32_t>{ABM_NEW, ABM_SETPOS, ABM_ACTIVATE, ABM_QUERYPOS}));
    const APPBARDATA& first = Platform->Bar.Messages[0].Data;
    QCOMPARE(first.uCallbackMessage, WM_APPBARNOTIFY);
    QCOMPARE(first.hWnd, HWND(Form));
    QCOMPARE(Platform->Bar.Messages[1].Data.uEdge, std::uint32_t(ABE_TOP));
    QCOMPARE(Platform->Bar.Moves.front(), (TRect{0, 0, 1024, 30}));
}

// Each notification leads to one new query and one move; two that are queued together are not
// merged. The fake answers with a strip 20 pixels lower, as if something else had taken the edge,
// and the form must go where the answer says, not where it asked to be.
void MainFormTest::notificationRequeries()
{
    Platform->Bar.Messages.clear();
    Platform->Bar.Moves.clear();
    Platform->Bar.Adjust = [](APPBARDATA& d) { d.rc = {0, 20, 1024, 50}; };
    QCoreApplication::postEvent(Form, new AppBarMessageEvent(WM_APPBARNOTIFY));
    QCoreApplication::postEvent(Form, new AppBarMessageEvent(WM_APPBARNOTIFY));
    QCoreApplication::processEvents();
    QCOMPARE(Platform->Bar.Ids(), (std::vector<std::uint32_t>{ABM_QUERYPOS, ABM_QUERYPOS}));
    QCOMPARE(Platform->Bar.Moves, (std::vector<TRect>{{0, 20, 1024, 50}, {0, 20, 1024, 50}}));
}

// Painting doubles as a check of the place: the handler compares where the window is with where it
// should be, and moves it only if they differ. Without the comparison each paint would cause a
// move, and the move could cause another paint.
void MainFormTest::repaintPutsTheBarBack()
{
    Platform->Bar.Moves.clear();
    QPaintEvent paint(Form->rect());
    QCoreApplication::sendEvent(Form, &paint);
    QVERIFY(Platform->Bar.Moves.empty()); // in place
    Platform->Bar.WindowAt = {200, 300, 1224, 330};
    QCoreApplication::sendEvent(Form, &paint);
    QCOMPARE(Platform->Bar.Moves, (std::vector<TRect>{{0, 0, 1024, 30}}));
}

// The strip has to be released however the save ends, otherwise the edge of the screen would stay
// reserved after the bar has gone. The test therefore looks at the last docking message as well as
// at the error.
void MainFormTest::stripGivenBackWhenSavingFails()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    // No folder can be made below /dev/null, even by root, so the save fails on any account. The
    // variable is changed after the form was built, so the path has to be looked up again at the
    // time of saving.
    qputenv("XDG_CONFIG_HOME", "/dev/null/nowhere");
    Form->Shutdown();
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    const QString& said = Platform->Errors.Shown[0];
    QVERIFY2(
        said.startsWith(QStringLiteral("Failed to create key dorvani software\\klemora\\: ")) &&
            said.contains(QStringLiteral("(Not a directory)")),
        qPrintable(said));
    QCOMPARE(Platform->Bar.Messages.back().Id, std::uint32_t(ABM_REMOVE));
}

// Loading stops at the value it cannot read, here a decimal comma. The clock before it stays on
// the bar, the bar is shown, and the menu button follows directly after that one clock.
void MainFormTest::loadErrorStillShowsTheBar()
{
    delete Form;
    QFile file(ConfigFile());
    QDir().mkpath(QFileInfo(file).absolutePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[General]\ncount=3\n[button1]\ncaption=A\noffset=1\n[button2]\ncaption=B\noffset=1,5\n");
    file.close();
    Form = new TMainForm;
    // Which value of which clock, in which file.
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QVERIFY2(Platform->Errors.Shown[0].startsWith(
                 QStringLiteral("'1,5' is not a valid floating point value: the value \"offset\" "
                                "of clock 2 (\"B\") in ") +
                 ConfigFile()),
             qPrintable(Platform->Errors.Shown[0]));
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->FClocks.size(), std::size_t(1));
    QCOMPARE(Form->MenuButton->x(), Clock(0).Button->width());
}

// Before it writes, the save compares the file with what the bar last read or wrote. A version it
// does not know is put aside as klemora.conf.changed-* and the message names that copy, so hand
// edits are not lost. After this save the bar knows the file again, and Shutdown has nothing to
// add.
void MainFormTest::storeNewsReportedAfterASave()
{
    delete Form;
    QDir().mkpath(QFileInfo(ConfigFile()).absolutePath());
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncount=1\n[button1]\ncaption=A\noffset=1\n");
    file.close();
    Form = new TMainForm;
    QVERIFY(Platform->Errors.Shown.isEmpty());
    // Edited by hand while the bar runs: the options' save keeps that version and says where.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncount=2\n[button1]\ncaption=A\noffset=1\n[button2]\ncaption=B\n");
    file.close();
    Form->SaveOptions();
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    const QStringList kept = QDir(QFileInfo(ConfigFile()).absolutePath())
                                 .entryList({QStringLiteral("klemora.conf.changed-*")});
    QCOMPARE(kept.size(), 1);
    QVERIFY(Platform->Errors.Shown[0].contains(kept[0]));
    // The clocks' save at the end finds the file as the bar left it: nothing more to tell.
    Form->Shutdown();
    QCOMPARE(Platform->Errors.Shown.size(), 1);
}

// The 5000-letter label is cut only for display, to a caption of at most 4096 characters with an
// ellipsis before the time. The stored label stays complete, so the shutdown must write back the
// text it read and not the one it showed.
void MainFormTest::longLabelStillShowsTheBar()
{
    delete Form;
    WriteConfig("[General]\ncount=2\n[button1]\ncaption=" + QByteArray(5000, 'L') +
                "\noffset=0\n[button2]\ncaption=B\noffset=1\n");
    Form = new TMainForm;
    QVERIFY(Form->isVisible());
    // Told once; the clock is shown cut short, and the one after it ticks.
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QVERIFY2(Platform->Errors.Shown[0].startsWith(QStringLiteral("The label of clock 1 in ")),
             qPrintable(Platform->Errors.Shown[0]));
    QCOMPARE(Form->FClocks.size(), std::size_t(2));
    const QString caption = Clock(0).Button->Caption();
    QVERIFY(caption.size() <= 4096);
    QVERIFY(caption.startsWith(QStringLiteral("LLLL")));
    QVERIFY(caption.contains(QStringLiteral("\u2026 : ")));
    // Wider than the screen: behind the button for the clocks that do not fit, as the one after
    // it (which would fit, but comes after it).
    QVERIFY(!Clock(0).Button->isVisible());
    QVERIFY(Form->MoreButton->isVisible());
    QCOMPARE(Form->MoreButton->x(), 0);
    QVERIFY(Form->MenuButton->x() + Form->MenuButton->width() <= Form->width());
    // The fake clock counts milliseconds, so this is one second. The second tick shows that the
    // clock behind the menu is still refreshed and that the long label is not reported again.
    Platform->Clock.Now += 1000;
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("B : 15:03:23"));
    // Both stay stored as they were.
    Form->Shutdown();
    QVERIFY(ReadConfig().contains("count=2\n"));
    QVERIFY(ReadConfig().contains("caption=" + QByteArray(5000, 'L') + "\n"));
    QVERIFY(ReadConfig().contains("caption=B\n"));
}

void MainFormTest::menuButtonStaysOnTheBar()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    const int fitting = Form->MenuButton->x();
    QCOMPARE(fitting, Clock(0).Button->width()); // right after the clocks while they fit
    // In the fixed mode each clock has the same width, so width times count is what the row would
    // need. The loop goes on until that is twice the strip, which makes clocks overflow on any
    // font.
    while (Clock(0).Button->width() * static_cast<int>(Form->FClocks.size()) < 2 * Form->width())
        Form->AddClock(QStringLiteral("Somewhere"), false, 0);
    // Those that fit, each as wide as before; then the button for the others, then the menu.
    const int fit = Form->FClocksShown;
    // Both bounds matter: some clocks must fit and some must not, or the checks of the buttons at
    // the fold would prove nothing. The index of the last shown clock below is this count less
    // one.
    QVERIFY(fit > 0 && fit < static_cast<int>(Form->FClocks.size()));
    for (int i = 0; i < static_cast<int>(Form->FClocks.size()); ++i) {
        QCOMPARE(Clock(i).Button->isVisible(), i < fit);
        if (i < fit)
            QCOMPARE(Clock(i).Button->geometry(),
                     QRect(i * Clock(0).Button->width(), 0, Clock(0).Button->width(), 30));
    }
    const TSpeedButton* lastShown = Clock(fit - 1).Button;
    QVERIFY(Form->MoreButton->isVisible());
    QCOMPARE(Form->MoreButton->x(), lastShown->x() + lastShown->width());
    // Names the number of clocks left out, not their position: with 30 clocks of which 12 fit it
    // would read "+18".
    QCOMPARE(WithoutIsolates(Form->MoreButton->Caption()),
             QStringLiteral("+%1").arg(static_cast<int>(Form->FClocks.size()) - fit));
    const QRect menu = Form->MenuButton->geometry();
    QCOMPARE(menu.left(), Form->MoreButton->x() + Form->MoreButton->width());
    QVERIFY(menu.right() < Form->width());
    // Asks which child lies at the middle of the menu button, so another button drawn over it
    // would be noticed even if its geometry were right.
    QCOMPARE(Form->childAt(menu.center()), Form->MenuButton);
    // The strip grows: every clock fits again, the menu right after the last.
    Form->resize(100000, 30);
    QVERIFY(!Form->MoreButton->isVisible());
    QVERIFY(Form->FClocks.back()->Button->isVisible());
    QCOMPARE(Form->MenuButton->x(),
             Form->FClocks.back()->Button->x() + Form->FClocks.back()->Button->width());
}

// Each row gives the general section, the number of clock sections written, the line that spoils
// the second clock, the start of the message and how many clocks the bar then shows. A fault in
// the general section is met before the first clock and loads none; a fault in clock 2 leaves one;
// a count above the bound loads the first 1000.
void MainFormTest::loadErrorsKeepEveryClock_data()
{
    QTest::addColumn<QByteArray>("general");
    QTest::addColumn<int>("clocks");
    QTest::addColumn<QByteArray>("broken"); // put into button2
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("loaded");
    QTest::newRow("options") << QByteArray("count=3\ntime_format=@Variant(\\0\\0\\0\\x2)\n") << 3
                             << QByteArray() << "Invalid data type for 'time_format'" << 0;
    QTest::newRow("count") << QByteArray("count=@ByteArray(3)\n") << 3 << QByteArray()
                           << "Invalid data type for 'count'" << 0;
    QTest::newRow("a clock") << QByteArray("count=3\n") << 3 << QByteArray("offset=x\n")
                             << "'x' is not a valid floating point value" << 1;
    QTest::newRow("the bound") << QByteArray("count=1003\n") << 1003 << QByteArray()
                               << "The settings hold 1003 clocks; only the first 1000 were loaded"
                               << 1000;
    QTest::newRow("a count that is no number")
        << QByteArray("count=three\n") << 3 << QByteArray() << "The number of clocks in " << 0;
    QTest::newRow("a negative count")
        << QByteArray("count=-3\n") << 3 << QByteArray() << "The number of clocks in " << 0;
    QTest::newRow("a count past 32 bits") << QByteArray("count=99999999999\n") << 3 << QByteArray()
                                          << "The number of clocks in " << 0;
}

void MainFormTest::loadErrorsKeepEveryClock()
{
    QFETCH(QByteArray, general);
    QFETCH(int, clocks);
    QFETCH(QByteArray, broken);
    QFETCH(QString, error);
    QFETCH(int, loaded);
    delete Form;
    QByteArray content = "[General]\n" + general;
    // Each section gets a caption, an offset and the daylight flag. Only clock 2 can have its
    // offset line replaced by the broken one, so clocks on both sides of the fault are there to be
    // checked after the save.
    for (int n = 1; n <= clocks; ++n)
        content += "[button" + QByteArray::number(n) + "]\ncaption=C" + QByteArray::number(n) +
                   "\n" + (n == 2 && !broken.isEmpty() ? broken : "offset=1\n") + "usedst=1\n";
    WriteConfig(content);
    Form = new TMainForm;
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QVERIFY2(Platform->Errors.Shown[0].startsWith(error), qPrintable(Platform->Errors.Shown[0]));
    QCOMPARE(static_cast<int>(Form->FClocks.size()), loaded);
    Form->Shutdown();
    // Every clock is still stored, in its place, as it was.
    TRegLink store(nullptr);
    store.ProgramName = QStringLiteral("klemora");
    store.CompanyName = QStringLiteral("dorvani software");
    // The count must read back as the number of sections even in the rows where the file said
    // "three", -3 or a number past 32 bits. The shutdown therefore has to leave a count that
    // matches the clocks it preserved, or they would be missing at the next start.
    QCOMPARE(store.ReadInteger(QString(), QStringLiteral("count"), 0), clocks);
    for (int n = 1; n <= clocks; ++n) {
        const QString section = QStringLiteral("button%1").arg(n);
        QCOMPARE(store.ReadString(section, QStringLiteral("caption"), {}),
                 QStringLiteral("C%1").arg(n));
        // Read as text and not as a number, so the broken "x" can be compared too and an offset
        // that came back as "1.0" would count as a change.
        QCOMPARE(store.ReadString(section, QStringLiteral("offset"), {}),
                 n == 2 && !broken.isEmpty() ? QStringLiteral("x") : QStringLiteral("1"));
    }
}

// With a known zone the stored offset is not what is shown: Sydney is stored with 10 but is at 11
// in December, so 14:03:22 becomes 1:03:22 the next day. Kiev stored with 3 shows 16:03:22, two
// hours ahead. The clock with the unknown zone falls back to its -3 and shows 11:03:22.
void MainFormTest::zoneClocks()
{
    delete Form;
    WriteConfig("[General]\ncount=5\n"
                "[button1]\ncaption=Sydney\noffset=10\nusedst=1\nzone=Australia/Sydney\n"
                "[button2]\ncaption=Base\noffset=-3\nusedst=1\nzone=Mars/Olympus\n"
                "[button3]\ncaption=Delhi\noffset=5.5\n"
                "[button4]\ncaption=Kiev\noffset=3\nusedst=0\nzone=Europe/Kiev\n"
                "[button5]\ncaption=NY\noffset=-4\nusedst=0\nzone=us/eastern\n");
    Form = new TMainForm; // at 14:03:22 UTC on 16 December 2026
    // A name the system does not know is told once, and that clock shows its offset.
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QVERIFY(Platform->Errors.Shown[0].contains(QStringLiteral("\"Mars/Olympus\"")));
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("Sydney : 1:03:22")); // summer there
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("Base : 11:03:22"));
    QCOMPARE(Clock(2).Button->Caption(), QStringLiteral("Delhi : 19:33:22"));
    // Older names, and names in another case, are the database's too.
    QCOMPARE(Clock(3).Button->Caption(), QStringLiteral("Kiev : 16:03:22"));
    QCOMPARE(Clock(4).Button->Caption(), QStringLiteral("NY : 9:03:22"));
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    // Hovering (and a screen reader) tells the zone.
    const QString description =
        QAccessible::queryAccessibleInterface(Clock(0).Button)->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("\nAustralia/Sydney\n")), qPrintable(description));
    QVERIFY(description.contains(QStringLiteral("Clocks go back 1 h on Sunday, April 4, 2027")));
    // Saved with the zone's offset now and no daylight flag, so that the file reads sensibly
    // without the zone; the unknown name and its offset as they were.
    Form->Shutdown();
    // The offsets written are those of the zones at this moment: 10 has become 11, 3 has become 2
    // and -4 has become -5. Delhi had no daylight line and gets one. Zone names are written back
    // as they were spelled, "us/eastern" included.
    const QByteArray saved = ReadConfig();
    QVERIFY2(saved.contains("[button1]\ncaption=Sydney\noffset=11\nusedst=0\n"
                            "zone=Australia/Sydney\n"),
             saved);
    QVERIFY(saved.contains("[button2]\ncaption=Base\noffset=-3\nusedst=1\nzone=Mars/Olympus\n"));
    QVERIFY(saved.contains("[button3]\ncaption=Delhi\noffset=5.5\nusedst=0\n\n"));
    QVERIFY(saved.contains("[button4]\ncaption=Kiev\noffset=2\nusedst=0\nzone=Europe/Kiev\n"));
    QVERIFY(saved.endsWith("[button5]\ncaption=NY\noffset=-5\nusedst=0\nzone=us/eastern\n"));
}

void MainFormTest::unknownHolidayRegion_data()
{
    QTest::addColumn<bool>("library");
    QTest::newRow("with a holiday library") << true;
    QTest::newRow("without one") << false;
}

void MainFormTest::unknownHolidayRegion()
{
    // A region the library does not know is told, once, where there is a library to ask;
    // without one the editor says why there are none. Either way the file keeps it.
    QFETCH(bool, library);
    delete Form;
    // Set while no form exists, because the regions are checked during loading. With a library
    // present only "de-xx_de" is reported: "de" is in its list, and "none" is accepted without
    // being in it.
    Platform->Holidays.Present = library;
    Platform->Holidays.Regions = {{QStringLiteral("de"), QStringLiteral("Germany")}};
    WriteConfig("[General]\ncount=3\n"
                "[button1]\ncaption=Berlin\noffset=1\nzone=Europe/Berlin\nholidays=de\n"
                "[button2]\ncaption=Munich\noffset=1\nzone=Europe/Berlin\nholidays=de-xx_de\n"
                "[button3]\ncaption=Away\noffset=1\nzone=Europe/Berlin\nholidays=none\n");
    Form = new TMainForm;
    QCOMPARE(Platform->Errors.Shown.size(), library ? 1 : 0);
    if (library)
        QVERIFY2(WithoutIsolates(Platform->Errors.Shown[0])
                     .contains(QStringLiteral("\"Munich\" keeps the public holidays of "
                                              "\"de-xx_de\"")),
                 qPrintable(Platform->Errors.Shown[0]));
    Form->Shutdown();
    const QByteArray saved = ReadConfig();
    for (const char* line : {"holidays=de\n", "holidays=de-xx_de\n", "holidays=none\n"})
        QVERIFY2(saved.contains(line), saved);
}

void MainFormTest::firstStartSaysHowToBegin()
{
    // Asks the accessibility interface and not the tooltip, so the hint is shown to reach a screen
    // reader. It depends on the number of clocks at that moment: gone after the first one is
    // added, back after the last one is deleted.
    const auto told = [this] {
        return QAccessible::queryAccessibleInterface(Form->MenuButton)
            ->text(QAccessible::Description);
    };
    QCOMPARE(told(), QStringLiteral("Add a clock: click here, then Add..."));
    TTimeButton* clock = Form->AddClock(QStringLiteral("A"), false, 0);
    QCOMPARE(told(), QString());
    Form->DeleteClock(clock);
    QCOMPARE(told(), QStringLiteral("Add a clock: click here, then Add..."));
}

// A notch is 120 units and moves the time by 15 minutes. Smaller steps add up: 40 + 50 + 30 makes
// one notch, and the 60 after it waits for more. Sideways the sign turns round, so -120 counts as
// forward. Forty notches are 600 minutes, which takes 14:03 to 0:03 on Thursday. 700 notches down
// would be 10500 minutes and stop at 7 * 1440 = 10080.
void MainFormTest::wheelShiftsTime_data()
{
    QTest::addColumn<QList<QPoint>>("deltas"); // angleDelta of each wheel event
    QTest::addColumn<int>("minutes");          // how far the bar shows then
    QTest::addColumn<QString>("menu");         // what the menu button reads
    QTest::addColumn<QString>("caption");      // the clock at UTC, formats 0 and day name
    QTest::newRow("a notch up") << QList<QPoint>{{0, 120}} << 15 << "+0:15"
                                << "A : Wed, 14:18:22";
    QTest::newRow("a notch down") << QList<QPoint>{{0, -120}} << -15 << "\u22120:15"
                                  << "A : Wed, 13:48:22";
    QTest::newRow("up, up, down") << QList<QPoint>{{0, 120}, {0, 120}, {0, -120}} << 15 << "+0:15"
                                  << "A : Wed, 14:18:22";
    QTest::newRow("a touchpad's small steps")
        << QList<QPoint>{{0, 40}, {0, 50}, {0, 30}, {0, 60}} << 15 << "+0:15"
        << "A : Wed, 14:18:22";
    QTest::newRow("not yet a notch") << QList<QPoint>{{0, 40}, {0, 50}} << 0 << "menu"
                                     << "A : Wed, 14:03:22";
    QTest::newRow("sideways, to the right") << QList<QPoint>{{-120, 0}, {-120, 0}} << 30 << "+0:30"
                                            << "A : Wed, 14:33:22";
    QTest::newRow("into the next day") << QList<QPoint>(40, QPoint(0, 120)) << 600 << "+10:00"
                                       << "A : Thu, 0:03:22";
    QTest::newRow("a week at the most")
        << QList<QPoint>(700, QPoint(0, -120)) << -7 * 1440 << "\u22127 d 0:00"
        << "A : Wed, 14:03:22";
}

void MainFormTest::wheelShiftsTime()
{
    QFETCH(QList<QPoint>, deltas);
    QFETCH(int, minutes);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    delete Form;
    // The day name is switched on through the file, by read_bool, so the captions show whether a
    // shift has reached another day.
    WriteConfig("[General]\ncount=1\nread_bool=1\n[button1]\ncaption=A\noffset=0\n");
    Form = new TMainForm;
    const int menuWidth = Form->MenuButton->width();
    const QPoint over = Clock(0).Button->geometry().center();
    for (const QPoint& delta : deltas) {
        QWheelEvent wheel(over, Form->mapToGlobal(over), QPoint(), delta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent, it stays where it is sent; turned by hand over a clock, it reaches the bar (the
        // end-to-end test turns it so).
        QApplication::sendEvent(Form, &wheel);
    }
    QCOMPARE(Form->Shift(), minutes * 60000LL);
    QCOMPARE(WithoutIsolates(Form->MenuButton->Caption()), menu);
    QCOMPARE(Clock(0).Button->Caption(), caption);
    // Read as it shows, and told what it means; the clocks keep their places.
    QCOMPARE(QAccessible::queryAccessibleInterface(Form->MenuButton)->text(QAccessible::Name),
             menu);
    // The button may grow for a longer text but must not shrink below its first width, so the end
    // of the bar does not jump while the wheel is turned.
    QVERIFY(Form->MenuButton->width() >= menuWidth);
    QCOMPARE(Clock(0).Button->x(), 0);
    QVERIFY(Form->MenuButton->x() >= Clock(0).Button->width());
    // The tooltip tells the day shown.
    const QString told = Clock(0).Button->Describe();
    QVERIFY2(told.startsWith(caption.contains(QStringLiteral("Thu")) ? QStringLiteral("Thursday")
                                                                     : QStringLiteral("Wednesday")),
             qPrintable(told));
}

void MainFormTest::shiftReturnsToNow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("returned");
    QTest::newRow("a click on the menu button") << "click" << true;
    QTest::newRow("the wheel back to zero") << "wheel" << true;
    QTest::newRow("a minute left alone") << "minute" << true;
    QTest::newRow("not before") << "59 seconds" << false;
    // Resting and leaving are separate rows because the pointer stops the countdown and leaving
    // starts it afresh: 300 seconds of hovering count for nothing, then 59 more are too few and 60
    // are enough.
    QTest::newRow("not with the pointer resting over the bar") << "resting" << false;
    QTest::newRow("a minute after the pointer left") << "left" << true;
    QTest::newRow("not a minute after the pointer left") << "left early" << false;
    // The minute passes on a clock that setting the time does not move.
    QTest::newRow("a minute, the time set back an hour") << "set back" << true;
    QTest::newRow("not at once, the time set forward a day") << "set forward" << false;
}

void MainFormTest::shiftReturnsToNow()
{
    QFETCH(QString, how);
    QFETCH(bool, returned);
    Form->AddClock(QStringLiteral("A"), false, 0);
    Form->SetShift(3600000);
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("A : 15:03:22"));
    QVERIFY2(Form->MenuButton->Describe() ==
                 QStringLiteral("Times shown 1 h from now; click to return to now"),
             qPrintable(Form->MenuButton->Describe()));
    // Lets time pass second by second with a tick for each, as the running bar would have it. One
    // jump of 60 seconds with a single tick would not show that the ticks in between leave the
    // shift alone.
    const auto wait = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            Platform->Clock.Now += 1000;
            QMetaObject::invokeMethod(Form, "Timer1Timer");
        }
    };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    if (how == QLatin1String("click")) {
        QTest::mouseClick(Form->MenuButton, Qt::LeftButton);
        QVERIFY(!QApplication::activePopupWidget()); // no menu: back to now
    } else if (how == QLatin1String("wheel")) {
        // Four notches down are 4 * 15 = 60 minutes, exactly the hour set above. A shift that
        // reaches zero counts as now, with the word "menu" on the button again.
        for (int notch = 0; notch < 4; ++notch) {
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Form, &wheel);
        }
    } else if (how == QLatin1String("minute")) {
        wait(60);
    } else if (how == QLatin1String("59 seconds")) {
        wait(59);
    } else if (how == QLatin1String("resting")) {
        QApplication::sendEvent(Form, &enter);
        wait(300);
    } else if (how == QLatin1String("set back")) {
        // Changes the time of day without letting time pass, unlike adding to Now in the helper
        // above. The waiting that follows must be counted from when the shift was made, whichever
        // way the time was set.
        Platform->Clock.StepTime(-3600000);
        wait(60);
    } else if (how == QLatin1String("set forward")) {
        Platform->Clock.StepTime(86400000);
        wait(10);
    } else {
        QApplication::sendEvent(Form, &enter);
        wait(300);
        QApplication::sendEvent(Form, &leave);
        wait(how == QLatin1String("left") ? 60 : 59);
    }
    QCOMPARE(Form->Shift() == 0, returned);
    QCOMPARE(WithoutIsolates(Form->MenuButton->Caption()),
             returned ? QStringLiteral("menu") : QStringLiteral("+1:00"));
    // The rows that set the time are left out because their time of day is no longer in the 14th
    // hour: an hour back and a minute of waiting gives 13:04:22.
    if (returned && !how.startsWith(QLatin1String("set")))
        QVERIFY(Clock(0).Button->Caption().startsWith(QStringLiteral("A : 14:")));
}

void MainFormTest::copyTimes()
{
    Platform->Clock.Set(2026, 12, 16, 14, 0, 0);
    SetOptions(2, false, false);
    Form->AddClock(QStringLiteral("New York"), false, -5, QStringLiteral("America/New_York"));
    Form->AddClock(QStringLiteral("Mumbai"), false, 5.5);
    Form->AddClock(QStringLiteral("Base"), true, -3);
    Platform->Daylight.Daylight = true;
    // The fake's summer time ends at 16:00 UTC. Until then Base, stored at -3 with the daylight
    // flag, is at UTC-2 and shows 12:00 for 14:00. Moved on three hours, to 17:00 UTC, it is past
    // the change and shows 14:00 at UTC-3.
    Platform->Daylight.ChangesAt = Platform->Clock.Now + 2 * 3600000; // an hour after the next
    QCOMPARE(Copied(), QStringLiteral("New York: Wed 16 Dec 9:00:00 am EST (UTC\u22125)\n"
                                      "Mumbai: Wed 16 Dec 7:30:00 pm (UTC+5:30)\n"
                                      "Base: Wed 16 Dec 12:00:00 pm (UTC\u22122)\n"));
    // The moment the bar shows, with this computer's summer time as it is then.
    Form->SetShift(-15 * 3600000LL);
    // Fifteen hours back is 23:00 UTC on Tuesday. The day is worked out per clock, so New York and
    // Base are on Tuesday while Mumbai, at 4:30, is already on Wednesday.
    QCOMPARE(Copied(), QStringLiteral("New York: Tue 15 Dec 6:00:00 pm EST (UTC\u22125)\n"
                                      "Mumbai: Wed 16 Dec 4:30:00 am (UTC+5:30)\n"
                                      "Base: Tue 15 Dec 9:00:00 pm (UTC\u22122)\n"));
    Form->SetShift(3 * 3600000);
    QVERIFY(Copied().endsWith(QStringLiteral("Base: Wed 16 Dec 2:00:00 pm (UTC\u22123)\n")));
    // A span pasted as one is copied as a span at every clock, until the bar moves on.
    const auto converted = [this](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QMetaObject::invokeMethod(Form, "ConvertCopied1Click");
        return Copied();
    };
    // 3 to 5 pm in Pacific time is 23:00 to 1:00 UTC. The am or pm is written once when both ends
    // share it; in the next case the span crosses midnight in New York, so each end carries its
    // own day and half.
    QCOMPARE(converted(QStringLiteral("3\u20135pm PT")),
             QStringLiteral("New York: Wed 16 Dec 6:00\u20138:00 pm EST (UTC\u22125)\n"
                            "Mumbai: Thu 17 Dec 4:30\u20136:30 am (UTC+5:30)\n"
                            "Base: Wed 16 Dec 8:00\u201310:00 pm (UTC\u22123)\n"));
    QVERIFY(converted(QStringLiteral("8-10pm PT"))
                .startsWith(QStringLiteral("New York: Wed 16 Dec 11:00 pm\u2013Thu 17 Dec 1:00 am "
                                           "EST (UTC\u22125)\n")));
    // One minute is enough to drop the span, since the moment shown is no longer the one that was
    // pasted. The check looks for the en dash, which cannot come from the offsets because their
    // minus is U+2212.
    Form->SetShift(Form->Shift() + 60000);
    QVERIFY(!Copied().contains(QChar(0x2013)));
}

void MainFormTest::copiedAsShown_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("format");
    for (const char* locale : {"C", "en_US", "de_DE", "ko_KR", "ar_EG"})
        for (int format = 0; format <= 3; ++format)
            QTest::addRow("%s, format %d", locale, format) << QString::fromLatin1(locale) << format;
}

void MainFormTest::copiedAsShown()
{
    // Each clock's label and time on the clipboard as its caption shows them, whatever the
    // time format and the locale; a label with a line break, or one that turns text around,
    // on one line and in its place.
    QFETCH(QString, locale);
    QFETCH(int, format);
    // Replaces the locale the bar sees before the first clock is added, so labels, widths and
    // times are all made with it. The five locales and four formats of the table give 20 rows.
    Platform->Locale.Mutable() = LocaleSettingsFrom(QLocale(locale));
    Platform->Clock.Set(2026, 12, 16, 14, 13, 57);
    SetOptions(format, true, false);
    Form->AddClock(QStringLiteral("NY"), false, -5, QStringLiteral("America/New_York"));
    Form->AddClock(QStringLiteral("Two\nlines"), false, 1);
    Form->AddClock(QStringLiteral("Office\u202e"), false, 0);
    Form->UpdateCaptions();
    const QStringList lines = Copied().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Takes the expected text from the caption itself, so the row needs no knowledge of the
    // locale. The caption is split at the first " : ", and the day's name up to the comma is
    // dropped because the copied line writes the date in its own way. The spaces round the time
    // make sure it is found whole, not as part of a longer one.
    for (int i = 0; i < 3; ++i) {
        const QString caption = Clock(i).Button->Caption();
        const QString label = caption.section(QStringLiteral(" : "), 0, 0);
        QString time = caption.section(QStringLiteral(" : "), 1);
        time = time.mid(time.indexOf(QStringLiteral(", ")) + 2); // after the day's name
        QVERIFY2(lines[i].startsWith(label + QStringLiteral(": ")), qPrintable(lines[i]));
        QVERIFY2(lines[i].contains(u' ' + time + u' '), qPrintable(lines[i] + " | " + caption));
    }
    QCOMPARE(Clock(1).Button->Caption().section(QStringLiteral(" : "), 0, 0),
             QStringLiteral("Two lines"));
    // The override ends with its label: what follows reads on as always.
    QVERIFY(Clock(2).Button->Caption().startsWith(QStringLiteral("\u2068Office\u202e\u2069 : ")));
}

void MainFormTest::leapSecondZoneStoredIsTold()
{
    // Stored by hand: not followed (its summer time is a second and a year adrift), told with
    // the name to use, and kept in the file as it was.
    delete Form;
    WriteConfig("[General]\ncount=1\n[button1]\ncaption=London\noffset=0\n"
                "zone=right/Europe/London\n");
    Platform->Errors.Shown.clear();
    Form = new TMainForm;
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QVERIFY2(Platform->Errors.Shown[0].contains(
                 QStringLiteral("(\"Europe/London\", without the folder before it, is one)")),
             qPrintable(Platform->Errors.Shown[0]));
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("London : 14:03:22"));
    Form->Shutdown();
    QVERIFY(ReadConfig().contains("zone=right/Europe/London\n"));
}

void MainFormTest::hugeZoneNameToldShortly()
{
    delete Form;
    const QByteArray zone = QByteArray(100000, 'Z') + "\xd7\xaa\xd7\x9c"; // ends in Hebrew
    WriteConfig("[General]\ncount=1\n[button1]\ncaption=A\noffset=1\nzone=" + zone + "\n");
    Form = new TMainForm;
    QVERIFY(Form->isVisible());
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    // The message must stay readable, so the name of over 100000 characters is shortened there,
    // while the file keeps every byte. With the zone unknown the clock uses its offset of 1 and
    // shows 15:03:22.
    QVERIFY(Platform->Errors.Shown[0].size() < 400);                      // the name cut short
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("A : 15:03:22")); // its offset
    Form->Shutdown();
    QVERIFY(ReadConfig().contains("zone=" + zone + "\n")); // kept as it was
}

namespace {

// Separators become "-", so their places are compared along with the texts. An item that has a
// shortcut gets a mark that no expected list contains, which makes the comparison fail: the menus
// are meant to have access keys but no shortcuts.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* a : menu->actions()) {
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (!a->shortcut().isEmpty())
            captions.last() += QStringLiteral(" (shortcut!)");
    }
    return captions;
}

} // namespace

void MainFormTest::showTimeAtUnchangedIsNow()
{
    // OK without a change: now, and the menu button says "menu" (not "-0:00"); a notch from
    // there is a quarter of an hour, not a minute less.
    Form->AddClock(QStringLiteral("Delhi"), false, 5.5f, QStringLiteral("Asia/Kolkata"));
    Form->FCurrentButton = Clock(0).Button;
    // Has to be set up before the command, because the command does not return until the dialog is
    // closed, and closing it is what this function does.
    WhenModal<TTimeAtForm>([](TTimeAtForm* form) { form->OkButton->click(); });
    Form->ShowTimeAt1Click();
    QCOMPARE(Form->Shift(), 0);
    QCOMPARE(WithoutIsolates(Form->MenuButton->Caption()), QStringLiteral("menu"));
    WhenModal<TTimeAtForm>([](TTimeAtForm* form) {
        form->TimeEdit->setText(QStringLiteral("21:00")); // 19:33:22 there now
        form->OkButton->click();
    });
    Form->ShowTimeAt1Click();
    // Whole minutes are counted: from 19:33 to 21:00 is 1:27, and the seconds run on, so the clock
    // then shows 21:00:22. The notch after it adds 15 minutes to that, giving 1:42, and does not
    // round to a quarter.
    QCOMPARE(WithoutIsolates(Form->MenuButton->Caption()), QStringLiteral("+1:27"));
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("Delhi : 21:00:22"));
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form, &wheel);
    QCOMPARE(WithoutIsolates(Form->MenuButton->Caption()), QStringLiteral("+1:42"));
}

void MainFormTest::clocksBeyondTheScreenInAMenu()
{
    for (int i = 1; i <= 60; ++i)
        Form->AddClock(QStringLiteral("Clock %1").arg(i), false, 0);
    const int fit = Form->FClocksShown;
    QVERIFY(fit > 0 && fit < 60);
    // The button's menu: every clock that does not fit, by its caption; the one chosen opens
    // its own clock menu, whose commands act on it.
    QStringList listed;
    WhenPopup<QMenu>([&](QMenu* more) {
        QCOMPARE(more->objectName(), QStringLiteral("MorePopup"));
        for (const QAction* item : more->actions())
            listed << WithoutIsolates(item->text());
        // Queued before the item is triggered, because triggering opens the clock's own menu and
        // stays in it until it closes. The timer then waits for the menu with the right name and
        // hides it, which lets the whole chain return.
        QTimer::singleShot(0, [] {
            const auto clockMenu = [] {
                QWidget* open = QApplication::activePopupWidget();
                return open && open->objectName() == u"ButtonPopup" ? open : nullptr;
            };
            QTRY_VERIFY(clockMenu());
            clockMenu()->hide();
        });
        more->actions().back()->trigger();
    });
    // The second argument is the index of the first clock that does not fit. It equals the number
    // shown, so with 12 shown the list starts at "Clock 13" and holds 48 of the 60.
    Form->MoreButtonClick(Form->MoreButton, Form->FClocksShown);
    QCOMPARE(listed.size(), 60 - fit);
    QVERIFY2(listed.front().startsWith(QStringLiteral("Clock %1 : ").arg(fit + 1)),
             qPrintable(listed.front()));
    QVERIFY2(listed.back().startsWith(QStringLiteral("Clock 60 : ")), qPrintable(listed.back()));
    QCOMPARE(Form->FindCurrentClock(), Form->FClocks.back().get());
    // A screen reader hears the button, and what it is for.
    QAccessibleInterface* more = QAccessible::queryAccessibleInterface(Form->MoreButton);
    QVERIFY(more->text(QAccessible::Description).contains(QString::number(60 - fit)));
}

void MainFormTest::menus()
{
    QCOMPARE(Captions(Form->MenuPopup),
             (QStringList{"&Add...", "&Config...", "&Plan a Meeting...", "Re&minders...",
                          "Con&vert Copied Time", "-", "About...", "-", "E&xit"}));
    QCOMPARE(
        Captions(Form->ButtonPopup),
        (QStringList{"&Edit...", "&Delete", "-", "Move &Up", "Move &Down", "-", "Show Time &At...",
                     "Ca&lendar...", "&Remind Me...", "&Copy Times", "&Plan a Meeting..."}));
    // The object names are checked since items are looked up and told apart by them, as the
    // popup's name is in the test before this one.
    QCOMPARE(Form->N1->objectName(), QStringLiteral("N1"));
    QCOMPARE(Form->MoveDown1->objectName(), QStringLiteral("MoveDown1"));
    // A right click opens nothing.
    QTest::mouseClick(Form->MenuButton, Qt::RightButton);
    QVERIFY(!QApplication::activePopupWidget());
}

void MainFormTest::menusOpenUnderTheirButtons()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    QPoint at;
    QRect menuPlace;
    WhenPopup<QMenu>([&](QMenu* menu) {
        menuPlace = menu->geometry();
        menu->close();
    });
    QTest::mouseClick(Form->MenuButton, Qt::LeftButton);
    // Under the button, from its left edge where the screen leaves room, else moved left so far
    // as the screen's edge asks.
    const QPoint under = Form->mapToGlobal(QPoint(Form->MenuButton->x(), 30));
    QTRY_COMPARE(menuPlace.top(), under.y());
    const int screenRight = Form->screen()->geometry().right();
    // QRect::right() is the last pixel inside, hence the + 1. On a screen 1024 wide, starting at
    // 0, right is 1023, and a menu 200 wide could start at 824 at the latest; a button further
    // right gets its menu moved back to there.
    QCOMPARE(menuPlace.left(), std::min(under.x(), screenRight + 1 - menuPlace.width()));
    WhenPopup<QMenu>([&](QMenu* menu) {
        at = menu->pos();
        menu->close();
    });
    QTest::mouseClick(Clock(0).Button, Qt::LeftButton);
    // Tried repeatedly, because the menu may come up only once events are processed after the
    // click. The first clock starts at x 0, so its menu has room and opens exactly under the
    // button's left corner.
    QTRY_COMPARE(at, Form->mapToGlobal(QPoint(0, 30)));
}

void MainFormTest::screenReaderChoosesFromAMenu()
{
    // A screen reader presses the menu button, then the item itself: no key, no click in the
    // menu. Its answer comes at once; the menu opens after it, and the item's command runs.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Form->MenuButton);
    QVERIFY(button && button->actionInterface());
    bool pressed = false, asked = false;
    // Polls every 10 ms and acts on whatever window it finds: first the popup, whose item it
    // presses once, then the dialog that item opened. The modal dialog is looked for first, and
    // the flag keeps the item from being pressed again while the menu is still closing.
    QTimer reader; // what the screen reader does next, as the bar's windows come up
    connect(&reader, &QTimer::timeout, [&] {
        if (auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget())) {
            asked = true;
            form->reject();
        } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                   menu && !pressed) {
            pressed = true;
            QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
            // The item is found by its accessible name, which has no ampersand, and not by
            // position, so the test keeps working if entries are added above it.
            for (int i = 0; i < items->childCount(); ++i)
                if (items->child(i)->text(QAccessible::Name) == QLatin1String("Config..."))
                    items->child(i)->actionInterface()->doAction(
                        QAccessibleActionInterface::pressAction());
        }
    });
    reader.start(10);
    QTimer::singleShot(5000, [] { // a menu the item did not close ends the test all the same
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    });
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!QApplication::activePopupWidget()); // not yet: the answer goes first
    QTRY_VERIFY(asked);
    QVERIFY(!QApplication::activePopupWidget());
}

void MainFormTest::moveItemsFollowThePosition()
{
    for (const char* label : {"A", "B", "C"})
        Form->AddClock(QString::fromLatin1(label), false, 0);
    struct Case
    {
        int Clock;
        bool Up, Down;
    };
    for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
        // Start as the opposite of what is expected. If the menu did not open, the values would
        // stay wrong and the comparison would fail instead of passing on leftovers.
        bool up = !c.Up, down = !c.Down;
        WhenPopup<QMenu>([&](QMenu* menu) {
            up = Form->MoveUp1->isEnabled();
            down = Form->MoveDown1->isEnabled();
            menu->close();
        });
        QTest::mouseClick(Clock(c.Clock).Button, Qt::LeftButton);
        QTRY_COMPARE(up, c.Up);
        QTRY_COMPARE(down, c.Down);
    }
}

void MainFormTest::moveUpAndDown()
{
    // Variable widths, so the two buttons differ in size and a swap shows in the positions: after
    // it Rio starts at 0, London at Rio's width, and the menu button stays at the sum of both.
    SetOptions(1, false, true);
    TTimeButton* london = Form->AddClock(QStringLiteral("London"), false, 0);
    TTimeButton* rio = Form->AddClock(QStringLiteral("Rio"), false, -3);
    const int londonWidth = london->Button->width(), rioWidth = rio->Button->width();
    Form->FCurrentButton = london->Button;
    Form->MoveUp1Click(); // the first clock: nothing to exchange, laid out all the same
    QCOMPARE(&Clock(0), london);
    Form->MoveDown1Click();
    QCOMPARE(&Clock(0), rio);
    QCOMPARE(rio->Button->geometry(), QRect(0, 0, rioWidth, 30));
    QCOMPARE(london->Button->geometry(), QRect(rioWidth, 0, londonWidth, 30));
    QCOMPARE(Form->MenuButton->x(), rioWidth + londonWidth);
    Form->MoveDown1Click(); // the last clock stays last
    QCOMPARE(&Clock(1), london);
}

// The measured widths are kept per text to spare measuring at every layout. The cache must hold
// one entry per clock in use: 20 after four changes of format, which would otherwise leave 80, and
// 2 once the other clocks are deleted.
void MainFormTest::measuredWidthsKeepOnlyWhatIsUsed()
{
    for (int i = 0; i < 20; ++i)
        Form->AddClock(QStringLiteral("Clock %1").arg(i), false, 0);
    QCOMPARE(Form->FTextWidths.size(), 20);
    for (const int format : {1, 2, 3, 0}) { // every format measures other texts
        Form->FTimeFormat = format;
        Form->LayoutButtons();
    }
    QCOMPARE(Form->FTextWidths.size(), 20);
    while (Form->FClocks.size() > 2)
        Form->DeleteClock(Form->FClocks.back().get());
    QCOMPARE(Form->FTextWidths.size(), 2);
}

void MainFormTest::screenReaderOrderFollowsTheBar()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    Form->AddClock(QStringLiteral("B"), false, 0);
    Form->AddClock(QStringLiteral("C"), false, 0);
    // Collects the visible buttons in the order the accessibility tree lists them and keeps the
    // first word of each name, so "A : 14:03:22" counts as "A". The hidden button for the clocks
    // that do not fit is a child as well and has to be skipped.
    const auto readerOrder = [this] {
        QStringList names;
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Form);
        for (int i = 0; i < bar->childCount(); ++i)
            if (bar->child(i)->role() == QAccessible::Button && !bar->child(i)->state().invisible)
                names << bar->child(i)->text(QAccessible::Name).section(u' ', 0, 0);
        return names;
    };
    QCOMPARE(readerOrder(), (QStringList{"A", "B", "C", "menu"}));
    Form->FCurrentButton = Clock(2).Button; // C
    // Moving a clock has to reorder the child widgets as well as their positions, because a screen
    // reader walks the children in their own order and not by where they stand.
    Form->MoveUp1Click();
    QCOMPARE(readerOrder(), (QStringList{"A", "C", "B", "menu"}));
    Form->FCurrentButton = Clock(0).Button; // A
    Form->MoveDown1Click();
    QCOMPARE(readerOrder(), (QStringList{"C", "A", "B", "menu"}));
    // The same order as on the screen, left to right.
    QCOMPARE(Clock(0).Button->x() < Clock(1).Button->x(), true);
    QCOMPARE(Clock(0).Caption, QStringLiteral("C"));
}

void MainFormTest::deleteAsksFirst()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    Form->AddClock(QStringLiteral("B"), false, 0);
    Form->FCurrentButton = Clock(0).Button;
    WhenModal<QMessageBox>([](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Klemora"));
        QCOMPARE(box->text(), QStringLiteral("Are you sure you want to delete this clock?"));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        // Yes is the default, so the Return key in the second round deletes the clock, while the
        // first round shows that No leaves both in place.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        box->button(QMessageBox::No)->click();
    });
    Form->Delete1Click();
    QCOMPARE(Form->FClocks.size(), std::size_t(2));
    WhenModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    Form->Delete1Click();
    QCOMPARE(Form->FClocks.size(), std::size_t(1));
    QCOMPARE(Clock(0).Caption, QStringLiteral("B"));
    QCOMPARE(Clock(0).Button->x(), 0); // the gap is closed at once
}

void MainFormTest::everyChangeIsOnDiskAtOnce()
{
    // Whatever ends the bar afterwards (a crash, a lost display), what the user changed is
    // stored the moment it is changed: each command saves.
    const auto stored = [this] { return QString::fromUtf8(ReadConfig()); };
    WhenModal<TClockForm>([](TClockForm* form) {
        QTest::keyClicks(form->LabelEdit, QStringLiteral("Tokyo"));
        form->FOffsetEdit->setText(QStringLiteral("9"));
        form->Button1->click();
    });
    Form->Add1Click();
    QVERIFY2(stored().contains(QStringLiteral("count=1\n")) &&
                 stored().contains(QStringLiteral("caption=Tokyo\noffset=9\n")),
             qPrintable(stored()));
    WhenModal<TClockForm>([](TClockForm* form) {
        form->LabelEdit->setText(QStringLiteral("Osaka"));
        form->Button1->click();
    });
    // AddClock itself stores nothing; the edit that follows is the first command to save since,
    // and it writes both clocks. From there the section number shows the order: Osaka is button1,
    // then button2 after the move, and Lima becomes button1 when Osaka is deleted.
    Form->AddClock(QStringLiteral("Lima"), false, -5);
    Form->FCurrentButton = Clock(0).Button;
    Form->Edit1Click();
    QVERIFY2(stored().contains(QStringLiteral("[button1]\ncaption=Osaka\n")), qPrintable(stored()));
    Form->FCurrentButton = Clock(0).Button;
    Form->MoveDown1Click();
    QVERIFY2(stored().contains(QStringLiteral("[button2]\ncaption=Osaka\n")), qPrintable(stored()));
    WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    Form->FCurrentButton = Clock(1).Button;
    Form->Delete1Click();
    QVERIFY2(stored().contains(QStringLiteral("count=1\n")) &&
                 stored().contains(QStringLiteral("[button1]\ncaption=Lima\n")),
             qPrintable(stored()));
    QVERIFY(Platform->Errors.Shown.isEmpty());
}

void MainFormTest::addAndCancel()
{
    WhenModal<TClockForm>([](TClockForm* form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Add Clock"));
        QTest::keyClicks(form->LabelEdit, QStringLiteral("Lost"));
        form->Button2->click();
    });
    Form->Add1Click();
    QVERIFY(Form->FClocks.empty());
    // Accepting the untouched dialog is allowed: the label is empty and the offset is 0, so the
    // caption begins with the separator and shows UTC.
    WhenModal<TClockForm>([](TClockForm* form) { form->Button1->click(); });
    Form->Add1Click();
    QCOMPARE(Form->FClocks.size(), std::size_t(1));
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral(" : 14:03:22"));
    WhenModal<TClockForm>([](TClockForm* form) {
        form->FOffsetEdit->setText(QStringLiteral("5.3"));
        form->DSTCheckbox->setChecked(true);
        form->Button1->click();
    });
    Form->Add1Click();
    QCOMPARE(Clock(1).Offset, 5.3f);
    QVERIFY(Clock(1).UseDst);
}

void MainFormTest::editKeepsTheWidth()
{
    TTimeButton* clock = Form->AddClock(QStringLiteral("Oslo"), false, 5.3f);
    const QRect before = clock->Button->geometry();
    Form->FCurrentButton = clock->Button;
    WhenModal<TClockForm>([](TClockForm* form) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Edit Clock"));
        QCOMPARE(form->LabelEdit->text(), QStringLiteral("Oslo"));
        // The offset is held as a float. 5.3 has no exact float, and the nearest one written with
        // 15 significant digits is 5.30000019073486, which is what the field must show.
        QCOMPARE(form->FOffsetEdit->text(), QStringLiteral("5.30000019073486"));
        form->LabelEdit->setText(QStringLiteral("Oslo, the capital of Norway"));
        form->FOffsetEdit->setText(QStringLiteral("1"));
        form->Button1->click();
    });
    Form->Edit1Click();
    QCOMPARE(clock->Button->Caption(), QStringLiteral("Oslo, the capital of Norway : 15:03:22"));
    QCOMPARE(clock->Button->geometry(), before); // until the next layout
    // Cancelled: nothing changes.
    WhenModal<TClockForm>([](TClockForm* form) {
        form->LabelEdit->setText(QStringLiteral("Bergen"));
        // Closing the window counts as cancelling, the same as the Cancel button, so the new label
        // typed above must not reach the clock.
        form->close();
    });
    Form->Edit1Click();
    QCOMPARE(clock->Caption, QStringLiteral("Oslo, the capital of Norway"));
}

void MainFormTest::dockedAtTheBottom()
{
    // Searches backwards for the latest placing message, since others may follow it. If there is
    // none it returns edge 0 and an empty rectangle, with the same pair type as the first return,
    // which the lambda needs to have a single return type.
    const auto lastEdge = [this] {
        for (auto m = Platform->Bar.Messages.rbegin(); m != Platform->Bar.Messages.rend(); ++m)
            if (m->Id == ABM_SETPOS)
                return std::make_pair(m->Data.uEdge, m->Data.rc);
        return std::make_pair(std::uint32_t(0), TRect{});
    };
    QCOMPARE(lastEdge().first, std::uint32_t(ABE_TOP));
    const auto choose = [this](bool bottom) {
        WhenModal<TConfigForm>([bottom](TConfigForm* form) {
            form->BottomCheckBox->setChecked(bottom);
            form->Button1->click();
        });
        Form->Config1Click();
    };
    choose(true);
    QCOMPARE(lastEdge().first, std::uint32_t(ABE_BOTTOM));
    // The fake screen is 1024 by 768, so a strip 30 high at the bottom runs from 738 to 768.
    QCOMPARE(lastEdge().second, (TRect{0, 768 - 30, 1024, 768}));
    QVERIFY(ReadConfig().contains("edge=bottom\n"));
    // Where it was left: the next start docks there.
    delete Form;
    Form = new TMainForm;
    QCOMPARE(lastEdge().first, std::uint32_t(ABE_BOTTOM));
    choose(false);
    QCOMPARE(lastEdge().first, std::uint32_t(ABE_TOP));
    // The top edge is the default and is stored by leaving the key out, so going back to it must
    // remove the line and not write another value.
    QVERIFY(!ReadConfig().contains("edge"));
}

void MainFormTest::startAtLoginFromOptions()
{
    const QString entry = Config->path() + QStringLiteral("/autostart/klemora.desktop");
    // The first argument is the state the dialog must show on opening, which proves that the
    // previous step took effect. With the last one true the dialog is accepted by its button; with
    // false only the window is closed, which discards the change.
    const auto toggle = [this](bool before, bool after, bool close) {
        WhenModal<TConfigForm>([=](TConfigForm* form) {
            QCOMPARE(form->AutostartCheckBox->isChecked(), before);
            form->AutostartCheckBox->setChecked(after);
            close ? form->Button1->click() : void(form->close());
        });
        Form->Config1Click();
    };
    toggle(false, true, false); // the close box: nothing changes
    QVERIFY(!QFileInfo::exists(entry));
    toggle(false, true, true);
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(
        ("\nExec=" + Autostart::ExecValue(QCoreApplication::applicationFilePath()) + "\n")
            .toUtf8()));
    toggle(true, false, true);
    QVERIFY(!QFileInfo::exists(entry));
    // Where it cannot be written, the user is told where.
    QVERIFY(QDir(Config->path() + QStringLiteral("/autostart")).removeRecursively());
    // Puts a plain file where the folder was, so nothing can be created beneath it. This fails for
    // every user, while a folder without write permission would not stop root.
    QVERIFY(QFile(Config->path() + QStringLiteral("/autostart")).open(QIODevice::WriteOnly));
    toggle(false, true, true);
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    QVERIFY2(Platform->Errors.Shown[0].contains(Config->path() + QStringLiteral("/autostart")),
             qPrintable(Platform->Errors.Shown[0]));
}

void MainFormTest::optionsAcceptedAndClosed()
{
    TTimeButton* clock = Form->AddClock(QStringLiteral("Rio"), false, -3);
    const int width = clock->Button->width();
    WhenModal<TConfigForm>([](TConfigForm* form) {
        QVERIFY(form->RadioButton1->isChecked());
        form->RadioButton4->setChecked(true);
        form->CheckBox1->setChecked(true);
        form->close(); // the close box: nothing changes
    });
    Form->Config1Click();
    QCOMPARE(Form->FTimeFormat, 0);
    QVERIFY(!QFileInfo::exists(ConfigFile()));
    WhenModal<TConfigForm>([](TConfigForm* form) {
        form->RadioButton4->setChecked(true);
        form->CheckBox1->setChecked(true);
        form->CheckBox2->setChecked(true);
        form->Button1->click();
    });
    Form->Config1Click();
    QCOMPARE(Form->FTimeFormat, 3);
    QVERIFY(Form->FShowDayName);
    QVERIFY(Form->FVariableSize);
    // Stored at once; widths at once, captions at the next tick.
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the three options and no count or clock sections, although a clock is on the
    // bar: accepting the options saves only the options.
    QCOMPARE(file.readAll(),
             QByteArray("[General]\nread_bool=1\ntime_format=3\nvariable_size=1\n"));
    // The width changes with the layout that follows the dialog, while the caption still has the
    // old format until a tick rebuilds it. Both states are checked so that this order stays
    // deliberate.
    QVERIFY(clock->Button->width() != width);
    QCOMPARE(clock->Button->Caption(), QStringLiteral("Rio : 11:03:22"));
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(clock->Button->Caption(), QStringLiteral("Rio : Wed, 11:03 am"));
}

// A stored format outside 0 to 3 matches none of the four buttons. Accepting the dialog without a
// choice must then leave the value as it is and not replace it with the first format.
void MainFormTest::optionsOutsideTheFormats()
{
    Form->FTimeFormat = 7;
    WhenModal<TConfigForm>([](TConfigForm* form) {
        for (QRadioButton* r :
             {form->RadioButton1, form->RadioButton2, form->RadioButton3, form->RadioButton4})
            QVERIFY(!r->isChecked());
        form->Button1->click();
    });
    Form->Config1Click();
    QCOMPARE(Form->FTimeFormat, 7);
}

void MainFormTest::captionsChangeBehindADialog()
{
    TTimeButton* clock = Form->AddClock(QStringLiteral("A"), false, 0);
    QString seen;
    WhenModal<TClockForm>([&](TClockForm* form) {
        // Four milliseconds before the second turns, so the real timer fires almost at once. The
        // fake time stands still, therefore each caption stays until the test sets the next
        // second.
        Platform->Clock.Set(2026, 12, 16, 14, 3, 22, 996); // the next tick is a few ms away
        // Works out the waiting time again from the time just set; the timer already running still
        // has the delay of the earlier time.
        Form->StartTimer();
        QTRY_COMPARE(clock->Button->Caption(), QStringLiteral("A : 14:03:22"));
        Platform->Clock.Set(2026, 12, 16, 14, 3, 23, 996);
        QTRY_COMPARE_WITH_TIMEOUT(clock->Button->Caption(), QStringLiteral("A : 14:03:23"), 3000);
        seen = clock->Button->Caption();
        form->close();
    });
    Form->Add1Click();
    QCOMPARE(seen, QStringLiteral("A : 14:03:23"));
}

void MainFormTest::commandFailureToldOnce()
{
    WhenModal<TClockForm>([](TClockForm* form) {
        form->FOffsetEdit->setText(QStringLiteral("30"));
        form->Button1->click();
    });
    // Runs the command the way the menu does: RunCommand catches the error and reports it. The
    // tick that follows meets the same failure and must keep quiet, since the user has just been
    // told.
    Form->RunCommand(&TMainForm::Add1Click);
    QCOMPARE(Platform->Errors.Shown, QStringList{TooFar(1, "", "30")});
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown.size(), 1);
    // Something changed since: told again.
    Form->MoveUp1Click();
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown.size(), 2);
}

void MainFormTest::addAndEditWithAZone()
{
    WhenModal<TClockForm>([](TClockForm* form) {
        QTest::keyClicks(form->LabelEdit, QStringLiteral("Kathmandu"));
        form->SetZone(QStringLiteral("Asia/Kathmandu"));
        form->Button1->click();
    });
    Form->Add1Click();
    QCOMPARE(Clock(0).Zone, QStringLiteral("Asia/Kathmandu"));
    // Nepal is 5:45 ahead of UTC, so 14:03:22 becomes 19:48:22. The dialog was given only the
    // zone, and the 5.75 in the offset field of the next step is derived from it.
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("Kathmandu : 19:48:22"));
    // Edit shows the zone, and back to a fixed offset gives the fields back.
    Form->FCurrentButton = Clock(0).Button;
    WhenModal<TClockForm>([](TClockForm* form) {
        QCOMPARE(form->ZoneCombo->currentText(), QStringLiteral("Asia/Kathmandu"));
        QCOMPARE(form->FOffsetEdit->text(), QStringLiteral("5.75"));
        QVERIFY(!form->FOffsetEdit->isEnabled());
        // Entry 0 is the one for a fixed offset. Choosing it makes the offset field count again,
        // and the clock must afterwards have no zone and the offset typed in, 1.
        form->ZoneCombo->setCurrentIndex(0);
        form->FOffsetEdit->setText(QStringLiteral("1"));
        form->Button1->click();
    });
    Form->Edit1Click();
    QCOMPARE(Clock(0).Zone, QString());
    QCOMPARE(Clock(0).Offset, 1.0f);
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("Kathmandu : 15:03:22"));
}

// The application object must exist before a form can be built, and the title is set before the
// tests because the first of them expects it as the window's caption. The result of qExec, the
// number of failed tests, becomes the exit code.
int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}
// The start belongs to the working day and the end does not: 8:00 UTC is 9:00 in Berlin and not
// shaded, 16:00 UTC is 17:00 and shaded. A shift moves the moment that is judged: 2:00 plus 8
// hours is 11:00 in Berlin, at work; 10:00 plus 9 hours is 20:00, after work.
void MainFormTest::shadedOutsideWorkingHours_data()
{
    // Berlin (UTC+1 in December), Wednesday 16 December 2026; 9:00 to 17:00 there.
    QTest::addColumn<QTime>("utc");
    QTest::addColumn<qint64>("shiftMinutes"); // the wheel's
    QTest::addColumn<bool>("shadeOption");
    QTest::addColumn<bool>("dimmed");
    QTest::newRow("08:59:59, a second before") << QTime(7, 59, 59) << 0LL << true << true;
    QTest::newRow("09:00, at work") << QTime(8, 0) << 0LL << true << false;
    QTest::newRow("16:59:59") << QTime(15, 59, 59) << 0LL << true << false;
    QTest::newRow("17:00, gone home") << QTime(16, 0) << 0LL << true << true;
    QTest::newRow("night, turned to the morning") << QTime(2, 0) << 8LL * 60 << true << false;
    QTest::newRow("at work, turned to the evening") << QTime(10, 0) << 9LL * 60 << true << true;
    QTest::newRow("shading off") << QTime(2, 0) << 0LL << false << false;
}

void MainFormTest::shadedOutsideWorkingHours()
{
    QFETCH(QTime, utc);
    QFETCH(qint64, shiftMinutes);
    QFETCH(bool, shadeOption);
    QFETCH(bool, dimmed);
    Platform->Clock.Set(2026, 12, 16, utc.hour(), utc.minute(), utc.second());
    Form->FShadeOffHours = shadeOption;
    Form->AddClock(QStringLiteral("Berlin"), false, 1, QStringLiteral("Europe/Berlin"));
    Form->SetShift(shiftMinutes * 60000);
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Clock(0).Button->Dimmed(), dimmed);
    // The tooltip, and a screen reader, tell why.
    const QString told = Clock(0).Button->Describe();
    // The description names the end of work only if the clock is at work and shading is on. With
    // shading off the clock is not dimmed either, so the dimming alone would not tell the two
    // cases apart.
    QCOMPARE(told.contains(QStringLiteral("At work until")), !dimmed && shadeOption);
}

void MainFormTest::plannerShowsAColumnOnTheBar()
{
    // Three clocks, the planner chooses London's 15:00 (UTC): the bar shows it, the menu button
    // tells how far, Copy gives every clock's time then; the planner closed, it stays.
    Form->AddClock(QStringLiteral("San Francisco"), false, -8,
                   QStringLiteral("America/Los_Angeles"));
    Form->AddClock(QStringLiteral("New York"), false, -5, QStringLiteral("America/New_York"));
    Form->AddClock(QStringLiteral("London"), false, 0, QStringLiteral("Europe/London"));
    bool ran = false;
    // Queued before the planner is opened, because opening it blocks until it is closed. The flag
    // set at the end proves that the whole function ran, as a failed check inside it would only
    // leave the function.
    QTimer::singleShot(0, Form, [&] {
        auto* planner = Form->findChild<TPlannerForm*>();
        QVERIFY(planner);
        // Closes the planner on every way out, including the early return of a failed check.
        // Without it such a failure would leave the dialog open and the test waiting in it.
        const auto close = qScopeGuard([planner] { planner->done(TForm::mrOk); });
        QVERIFY2(planner->Summary().contains(QStringLiteral("6:00–14:00")),
                 qPrintable(planner->Summary()));
        // San Francisco's day: its 7:00 is London's 15:00.
        planner->ChooseColumn(7);
        QCOMPARE(Clock(2).Button->Caption(), QStringLiteral("London : 15:00:22"));
        QVERIFY(Form->MenuButton->Caption() != QStringLiteral("menu"));
        const QStringList lines = planner->CopiedText().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].contains(QStringLiteral(" 7:00:22 ")), qPrintable(lines[0]));
        QVERIFY2(lines[2].contains(QStringLiteral(" 15:00:22 ")), qPrintable(lines[2]));
        ran = true;
    });
    QMetaObject::invokeMethod(Form, "PlanMeeting1Click");
    QVERIFY(ran);
    // From 14:03 to 15:00 is 900 - 843 = 57 minutes, which is 3420000 ms. The seconds are not part
    // of the shift, and so the clocks show 15:00:22 and not 15:00:00.
    QCOMPARE(Form->Shift(), (15 * 60 - (14 * 60 + 3)) * 60000LL);
}

void MainFormTest::storedWorkingHoursKeptAsWritten_data()
{
    // Working hours as a hand wrote them: what reads stays as written through a save of an
    // unrelated change and through the editor taken untouched; what does not read is told,
    // and stays too.
    QTest::addColumn<QByteArray>("hours");
    QTest::addColumn<bool>("told");
    QTest::newRow("a signed start") << QByteArray("work_start=-0:30\nwork_end=17:00\n") << true;
    QTest::newRow("a plus sign") << QByteArray("work_start=+9:00\nwork_end=17:00\n") << true;
    QTest::newRow("days repeated, out of order")
        << QByteArray("work_start=9:00\nwork_end=17:00\nwork_days=5,4,3,2,1,1\n") << false;
    QTest::newRow("from the day's end")
        << QByteArray("work_start=24:00\nwork_end=09:00\n") << false;
    QTest::newRow("the whole day") << QByteArray("work_start=00:00\nwork_end=24:00\n") << false;
}

void MainFormTest::storedWorkingHoursKeptAsWritten()
{
    QFETCH(QByteArray, hours);
    QFETCH(bool, told);
    delete Form;
    QByteArray clock = "[button1]\ncaption=London\noffset=0\nusedst=0\n" + hours;
    // Adds the days where the row does not give its own, so the section names its working days in
    // every row and one row alone tests an unusual way of writing them.
    if (!hours.contains("work_days"))
        clock += "work_days=1,2,3,4,5\n";
    WriteConfig("[General]\ncount=1\n\n" + clock + "zone=Europe/London\n");
    Platform->Errors.Shown.clear();
    Form = new TMainForm;
    QCOMPARE(Platform->Errors.Shown.size(), told ? 1 : 0);
    Form->AddClock(QStringLiteral("Rio"), false, -3, QStringLiteral("America/Sao_Paulo"));
    // Saves after an unrelated clock was added, which rewrites the whole file. The row's lines
    // must be found in it exactly as written, and the file as it is now is also what the last
    // check compares with.
    Form->ClocksChangedSave();
    const QByteArray saved = ReadConfig();
    for (const QByteArray& line : hours.split('\n'))
        QVERIFY2(saved.contains(line + '\n'), saved.constData());
    bool edited = false;
    QTimer::singleShot(0, Form, [&] {
        auto* planner = Form->findChild<TPlannerForm*>();
        QVERIFY(planner);
        const auto close = qScopeGuard([planner] { planner->done(TForm::mrOk); });
        // Two dialogs are nested here, so two functions are queued: the outer one runs in the
        // planner, the inner one in the editor that the button opens. The inner one has to be
        // queued before the click, as the click does not return while the editor is open.
        QTimer::singleShot(0, planner, [&] {
            auto* editor = qobject_cast<TWorkHoursForm*>(QApplication::activeModalWidget());
            QVERIFY(editor);
            editor->OkButton->click();
            edited = true;
        });
        planner->HoursButton->click();
    });
    QMetaObject::invokeMethod(Form, "PlanMeeting1Click");
    QVERIFY(edited);
    // The whole file is compared, so accepting the editor without a change must not tidy up the
    // spelling of the hours nor touch the other clock.
    QCOMPARE(ReadConfig(), saved);
}

void MainFormTest::shiftTextRepaintedWhole()
{
    // The menu button's "+1 d 1:00" becoming "+2 d 1:00" is drawn whole, as a button given that
    // text afresh.
    QRegion painted;
    // Adds up the regions of all paint events the button receives. It returns false so that the
    // events still reach the button and it really paints.
    struct Recorder : QObject
    {
        QRegion* Into = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                *Into += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    } recorder;
    recorder.Into = &painted;
    QVERIFY(QTest::qWaitForWindowExposed(Form));
    constexpr std::int64_t Day = 86400000, Hour = 3600000;
    Form->SetShift(Day + Hour);
    // Lets the painting caused by the first shift finish before the filter is installed; otherwise
    // that full repaint would be counted and hide a partial one later.
    QCoreApplication::processEvents();
    Form->MenuButton->installEventFilter(&recorder);
    Form->SetShift(2 * Day + Hour);
    QTRY_VERIFY(!painted.isEmpty());
    QCOMPARE(painted.boundingRect(), Form->MenuButton->rect());
    TSpeedButton fresh(Form);
    fresh.resize(Form->MenuButton->size());
    fresh.SetCaption(Form->MenuButton->Caption());
    // Compares pixels with a new button of the same size and text, which finds remains of the old
    // digit that the painted region alone would not show. Converting both to RGB32 leaves the
    // alpha channel out of the comparison.
    QCOMPARE(Form->MenuButton->grab().toImage().convertToFormat(QImage::Format_RGB32),
             fresh.grab().toImage().convertToFormat(QImage::Format_RGB32));
    Form->MenuButton->removeEventFilter(&recorder);
}

void MainFormTest::followsTheFileChangedElsewhere_data()
{
    QTest::addColumn<QByteArray>("written"); // by hand, saved by renaming as editors do
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("told");
    const QStringList before{QStringLiteral("Oslo : 15:03:22")};
    QTest::newRow("a clock renamed, one added")
        << QByteArray("[General]\ncount=2\n\n[button1]\ncaption=Paris\noffset=1\nusedst=0\n\n"
                      "[button2]\ncaption=Lima\noffset=-5\nusedst=0\n")
        << QStringList{QStringLiteral("Paris : 15:03:22"), QStringLiteral("Lima : 9:03:22")}
        << false;
    QTest::newRow("an option") << QByteArray("[General]\ncount=1\ntime_format=1\n\n"
                                             "[button1]\ncaption=Oslo\noffset=1\nusedst=0\n")
                               << QStringList{QStringLiteral("Oslo : 15:03")} << false;
    QTest::newRow("every clock deleted")
        << QByteArray("[General]\ncount=0\n") << QStringList() << false;
    // The clocks before a bad value are shown, as at the start; the rest stay in the file.
    QTest::newRow("a bad value")
        << QByteArray("[General]\ncount=2\n\n[button1]\ncaption=Paris\noffset=1\nusedst=0\n\n"
                      "[button2]\ncaption=Bad\noffset=abc\n")
        << QStringList{QStringLiteral("Paris : 15:03:22")} << true;
    // Versions that cannot be read: told once, and the bar keeps what it shows.
    QTest::newRow("damaged") << QByteArray("[General]\ncount=1\n\n[button1]\ncaption=Paris\n"
                                           "no setting here\n")
                             << before << true;
    // The length is given because the content has a zero byte in it, and without it the array
    // would end there. The 22 counts all bytes of the text, so it has to change along with it.
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01[General]\ncount=9\n", 22) << before
                            << true;
}

void MainFormTest::followsTheFileChangedElsewhere()
{
    QFETCH(QByteArray, written);
    QFETCH(QStringList, captions);
    QFETCH(bool, told);
    const auto shown = [this] {
        QStringList all;
        for (std::size_t i = 0; i < Form->FClocks.size(); ++i)
            all << WithoutIsolates(Clock(int(i)).Button->Caption());
        return all;
    };
    std::unique_ptr<QSignalSpy> settled;
    const auto watch = [&] {
        // A new spy starts counting at 0, so it must be made before each write. Made afterwards it
        // could miss the signal, and an old one would already have a count that satisfies the
        // wait.
        settled = std::make_unique<QSignalSpy>(Form->FSettingsWatch.get(), &SettingsWatch::Settled);
    };
    Form->AddClock(QStringLiteral("Oslo"), false, 1);
    const TSpeedButton* first = Clock(0).Button;
    watch();
    Form->ClocksChangedSave();
    // The bar's own save is not read back: the clock it shows is the one it made.
    QTRY_VERIFY(settled->count() >= 1);
    QCOMPARE(Form->FClocks.size(), std::size_t(1));
    // Compares the button's address: had the bar read its own save back, the clocks would have
    // been rebuilt, with a different button showing the same caption.
    QCOMPARE(Clock(0).Button, first);

    const QString saved = ConfigFile() + QStringLiteral(".new");
    {
        // The block closes the file before it is renamed, so the content is complete when it
        // appears under its final name.
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    watch();
    QVERIFY(std::rename(qPrintable(saved), qPrintable(ConfigFile())) == 0);
    QTRY_VERIFY(settled->count() >= 1);
    QTRY_COMPARE(shown(), captions);
    QCOMPARE(Platform->Errors.Shown.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(Platform->Errors.Shown[0].contains(ConfigFile()),
                 qPrintable(Platform->Errors.Shown[0]));
    // The same version written again, in place, is not told again.
    watch();
    // This time the file is rewritten in place and not replaced by a rename, so the watch must
    // notice both ways of saving. As the content is the same as before, neither the captions nor
    // the number of messages may change.
    WriteConfig(written);
    QTRY_VERIFY(settled->count() >= 1);
    QCOMPARE(Platform->Errors.Shown.size(), told ? 1 : 0);
    QCOMPARE(shown(), captions);
    // A version the bar did not take up is kept beside the file by its next save.
    Form->ClocksChangedSave();
    // The bar still showing Oslo means that it refused the new version, which is so in the two
    // unreadable rows. Only then does the save put a copy aside; a version the bar took up, even
    // with a bad value in it, is its own and needs none.
    const bool left = captions == QStringList{QStringLiteral("Oslo : 15:03:22")};
    QCOMPARE(QDir(QFileInfo(ConfigFile()).path())
                 .entryList({QStringLiteral("klemora.conf.changed-*"),
                             QStringLiteral("klemora.conf.damaged-*")})
                 .size(),
             left ? 1 : 0);
}

void MainFormTest::convertCopiedTime_data()
{
    QTest::addColumn<QString>("copied");
    QTest::addColumn<qint64>("shiftMs"); // -1: nothing moves, and the user is told why
    QTest::addColumn<QString>("told");   // a part of what is told
    // Now is 14:03:22 UTC on Wednesday 16 December 2026; 3 PM in Los Angeles is 23:00 UTC,
    // shown as the whole minutes to it, the seconds running on.
    QTest::newRow("with its abbreviation") << "let's meet at 3pm PST" << qint64(32220000) << "";
    QTest::newRow("at a place, tomorrow") << "9:00 tomorrow London" << qint64(68220000) << "";
    QTest::newRow("no time") << "lunch at the usual place" << qint64(-1) << "lunch at the usual";
    QTest::newRow("ambiguous") << "9:30 IST" << qint64(-1) << "Asia/Kolkata";
    QTest::newRow("huge") << QString(5000, u'9') << qint64(-1) << "300";
    QTest::newRow("nothing copied") << "" << qint64(-1) << "3pm PST";
}

void MainFormTest::convertCopiedTime()
{
    QFETCH(QString, copied);
    QFETCH(qint64, shiftMs);
    QFETCH(QString, told);
    Form->AddClock(QStringLiteral("Oslo"), false, 1);
    QGuiApplication::clipboard()->setText(copied);
    QMetaObject::invokeMethod(Form, "ConvertCopied1Click");
    // Text that cannot be read, or can be read in more than one way, must leave the bar at now and
    // give one message. The rest of the test does not apply to these rows.
    if (shiftMs < 0) {
        QCOMPARE(Form->Shift(), 0);
        QCOMPARE(Platform->Errors.Shown.size(), 1);
        QVERIFY2(Platform->Errors.Shown[0].contains(told), qPrintable(Platform->Errors.Shown[0]));
        return;
    }
    QCOMPARE(Form->Shift(), shiftMs);
    QVERIFY(Platform->Errors.Shown.isEmpty());
    // The menu button says how the text was read.
    const QString said = WithoutIsolates(Form->MenuButton->Describe());
    // The copied text is followed by an arrow and what it was taken to mean. Both forms are
    // accepted, with a closing quotation mark before the arrow and without one.
    QVERIFY2(said.contains(copied + QStringLiteral("\" → ")) ||
                 said.contains(copied + QStringLiteral(" → ")),
             qPrintable(said));
}

#include "tst_mainform.moc"
