#include "appbar.h"
#include "application.h"
#include "errors.h"
#include "fakes.h"
#include "layout.h"
#include "main.h"
#include "speedbutton.h"
#include "timebutton.h"

#include <QFile>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class MainFormTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartShowsOnlyMenu();
    void addClock();
    void formatsAndWidthModes_data();
    void formatsAndWidthModes();
    void failureStopsAtThatClock();
    void timerFailureReportedOnce();
    void tickScheduledAfterTheSecondTurns();
    void buttonsTakeNoFocus();
    void storedClocksComeBack();
    void docksOnCreation();
    void notificationRequeries();
    void repaintPutsTheBarBack();
    void stripGivenBackWhenSavingFails();
    void loadErrorStillShowsTheBar();

private:
    static int Measured(const QString& text, const QWidget* w)
    {
        return QFontMetrics(w->font()).horizontalAdvance(text) + 8;
    }
    void SetOptions(int format, bool dayName, bool variable)
    {
        Form->FTimeFormat = format;
        Form->FShowDayName = dayName;
        Form->FVariableSize = variable;
    }
    const TTimeButton& Clock(int i) const { return *Form->FClocks[i]; }

    QString ConfigFile() const
    {
        return Config->path() + QStringLiteral("/dorvani software/klemora.conf");
    }

    QTemporaryDir* Config = nullptr;
    FakePlatform* Platform = nullptr;
    TMainForm* Form = nullptr;
};

void MainFormTest::init()
{
    Config = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", Config->path().toUtf8());
    Platform = new FakePlatform;
    Platform->Clock.Set(2026, 12, 16, 14, 3, 22); // a Wednesday
    AppBarInitialize();
    Form = new TMainForm;
}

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
    QCOMPARE(Platform->Bar.WindowAt, (TRect{0, 0, 1024, 30}));
    QCOMPARE(Form->MenuButton->geometry(), QRect(0, 0, 60, 30));
    QCOMPARE(Form->MenuButton->Caption(), QStringLiteral("menu"));
    QVERIFY(Form->windowFlags() & Qt::FramelessWindowHint);
}

void MainFormTest::addClock()
{
    Form->AddClock(QStringLiteral("London"), false, 0);
    Form->AddClock(QStringLiteral("R&D"), true, 5.5f);
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("London : 14:03:22"));
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("R&D : 19:33:22"));
    const int widest =
        std::max(Measured("London : hh:nn:ss", Form), Measured("R&D : hh:nn:ss", Form));
    QCOMPARE(Clock(0).Button->geometry(), QRect(0, 0, widest, 30));
    QCOMPARE(Clock(1).Button->geometry(), QRect(widest, 0, widest, 30));
    QCOMPARE(Form->MenuButton->geometry(), QRect(2 * widest, 0, 60, 30));
    QCOMPARE(Clock(1).Offset, 5.5f);
    QVERIFY(Clock(1).UseDst);
}

void MainFormTest::formatsAndWidthModes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("dayName");
    QTest::addColumn<bool>("variable");
    QTest::addColumn<QString>("caption");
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

void MainFormTest::failureStopsAtThatClock()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    TTimeButton* middle = Form->AddClock(QStringLiteral("B"), false, 1);
    Form->AddClock(QStringLiteral("C"), false, 2);
    middle->Offset = 24;
    Platform->Clock.Set(2026, 12, 16, 14, 3, 23);
    try {
        Form->UpdateCaptions();
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("Invalid argument to time encode"));
    }
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("A : 14:03:23"));
    QCOMPARE(Clock(1).Button->Caption(), QStringLiteral("B : 15:03:22"));
    QCOMPARE(Clock(2).Button->Caption(), QStringLiteral("C : 16:03:22"));
}

void MainFormTest::timerFailureReportedOnce()
{
    TTimeButton* clock = Form->AddClock(QStringLiteral("A"), false, 0);
    clock->Offset = 30;
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(Platform->Errors.Shown, QStringList{"Invalid argument to time encode"});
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

void MainFormTest::tickScheduledAfterTheSecondTurns()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    Platform->Clock.Set(2026, 12, 16, 14, 3, 23, 250);
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QVERIFY(Form->Timer1->isActive());
    QVERIFY(Form->Timer1->isSingleShot());
    QCOMPARE(Form->Timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(Form->Timer1->interval(), 1000 - 250 + TickLagMs);
    QCOMPARE(Clock(0).Button->Caption(), QStringLiteral("A : 14:03:23"));
}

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
    Form->SaveOptions();
    Form->Shutdown();
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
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

void MainFormTest::stripGivenBackWhenSavingFails()
{
    Form->AddClock(QStringLiteral("A"), false, 0);
    qputenv("XDG_CONFIG_HOME", "/dev/null/nowhere");
    Form->Shutdown();
    QCOMPARE(Platform->Errors.Shown,
             QStringList{"Failed to create key dorvani software\\klemora\\"});
    QCOMPARE(Platform->Bar.Messages.back().Id, std::uint32_t(ABM_REMOVE));
}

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
    QCOMPARE(Platform->Errors.Shown, QStringList{"'1,5' is not a valid floating point value"});
    QVERIFY(Form->isVisible());
    QCOMPARE(Form->FClocks.size(), std::size_t(1));
    QCOMPARE(Form->MenuButton->x(), Clock(0).Button->width());
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    MainFormTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mainform.moc"
