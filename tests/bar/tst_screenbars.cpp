#include "bar/appbar.h"
#include "bar/main.h"
#include "bar/screenbar.h"
#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "dialogs/clock.h"
#include "model/timebutton.h"
#include "platform/biditext.h"
#include "tests/support/fakedesktopbar.h"
#include "tests/support/popups.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// A bar on every screen, on two screens of Qt's offscreen platform: 1024×768 (the primary) and
// 640×480 to its right.
class ScreenBarsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aBarOnTheOtherScreen();
    void clickedThereOpensThere();
    void offLeavesOneBar();

private:
    void Start(const QByteArray& general)
    {
        QByteArray content = "[General]\ncount=6\n" + general;
        for (int i = 1; i <= 6; ++i)
            content +=
                QStringLiteral("[button%1]\ncaption=Somewhere %1\noffset=%1\n").arg(i).toUtf8();
        const QString file = Config->path() + QStringLiteral("/dorvani software/klemora.conf");
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        Form = new TMainForm;
        Form->resize(1024, 30); // where a desktop would have put it
    }
    TScreenBar* Other() const
    {
        return Form->FScreenBars.size() == 1 ? Form->FScreenBars.front().get() : nullptr;
    }
    static QScreen* Second() { return QGuiApplication::screens().value(1); }

    QTemporaryDir* Config = nullptr;
    FakeDesktop* Platform = nullptr;
    TMainForm* Form = nullptr;
};

void ScreenBarsTest::init()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    Config = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", Config->path().toUtf8());
    Platform = new FakeDesktop;
    Platform->Clock.Set(2026, 12, 16, 14, 3, 22);
    AppBarInitialize();
}

void ScreenBarsTest::cleanup()
{
    delete Form;
    Form = nullptr;
    delete Platform;
    delete Config;
}

void ScreenBarsTest::aBarOnTheOtherScreen()
{
    Start("screens=all\n");
    TScreenBar* other = Other();
    QVERIFY(other);
    QCOMPARE(other->Screen(), Second());
    QCOMPARE(BarScreen(QtDesktopBarBase::Handle(other)), Second());
    // Each window is named after its screen, for a screen reader.
    QCOMPARE(other->windowTitle(), QStringLiteral("Klemora on %1").arg(Second()->name()));
    QCOMPARE(Form->windowTitle(),
             QStringLiteral("Klemora on %1").arg(QGuiApplication::primaryScreen()->name()));
    // Registered and docked on its own: its own window, the top edge.
    bool registered = false, docked = false;
    for (const auto& message : Platform->Bar.Messages) {
        if (message.Data.hWnd != QtDesktopBarBase::Handle(other))
            continue;
        registered |= message.Id == ABM_NEW;
        docked |= message.Id == ABM_SETPOS && message.Data.uEdge == ABE_TOP;
    }
    QVERIFY(registered && docked);
    QVERIFY(other->isVisible());
    // The same clocks at the same moment; laid out for its narrower screen, where the others
    // are behind its own "+N".
    QCOMPARE(other->Clocks.size(), std::size_t(6));
    for (std::size_t i = 0; i < 6; ++i)
        QCOMPARE(other->Clocks[i]->Caption(), Form->FClocks[i]->Button->Caption());
    QCOMPARE(Form->FClocksShown, 6);
    QVERIFY(!Form->MoreButton->isVisible());
    QVERIFY(other->ClocksShown() > 0 && other->ClocksShown() < 6);
    QVERIFY(other->MoreButton->isVisible());
    QCOMPARE(WithoutIsolates(other->MoreButton->Caption()),
             QStringLiteral("+%1").arg(6 - other->ClocksShown()));
    QVERIFY(other->MenuButton->geometry().right() < other->width());
    // A tick reaches both; so does a turn of the wheel on the other bar.
    Platform->Clock.Set(2026, 12, 16, 14, 3, 23);
    QMetaObject::invokeMethod(Form, "Timer1Timer");
    QCOMPARE(other->Clocks[0]->Caption(), QStringLiteral("Somewhere 1 : 15:03:23"));
    emit other->Turned(120);
    QCOMPARE(other->MenuButton->Caption(), Form->MenuButton->Caption());
    QVERIFY(Form->Shift() > 0);
    // What a screen reader hears of a clock there is what it hears of it on the main bar.
    QCOMPARE(other->Clocks[2]->Describe(), Form->FClocks[2]->Button->Describe());
}

void ScreenBarsTest::clickedThereOpensThere()
{
    Start("screens=all\n");
    TScreenBar* other = Other();
    QVERIFY(other);
    // The clocks behind the other bar's "+N": those it does not show, though the main bar
    // shows them all; the one chosen opens its clock menu there, and Edit... its dialog there.
    QStringList listed;
    QWidget* menuOwner = nullptr;
    QRect dialogAt;
    QString edited;
    WhenPopup<QMenu>([&](QMenu* more) {
        menuOwner = more->parentWidget();
        for (const QAction* item : more->actions())
            listed << WithoutIsolates(item->text());
        QTimer::singleShot(0, [&] {
            QMenu* clockMenu = nullptr;
            QTRY_VERIFY((clockMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) &&
                        clockMenu->objectName() == u"ButtonPopup");
            WhenModal<TClockForm>([&](TClockForm* form) {
                dialogAt = form->frameGeometry();
                edited = form->LabelEdit->text();
                form->reject();
            });
            clockMenu->findChild<QAction*>(QStringLiteral("Edit1"))->trigger();
        });
        more->actions().back()->trigger();
    });
    QTest::mouseClick(other->MoreButton, Qt::LeftButton);
    QTRY_COMPARE(edited, QStringLiteral("Somewhere 6"));
    QCOMPARE(listed.size(), 6 - other->ClocksShown());
    // Where the menu shows is the platform's to say (the end-to-end tests look on X11 and on
    // sway); it belongs to the bar clicked while open, and to the main bar again after.
    QCOMPARE(menuOwner, static_cast<QWidget*>(other));
    QCOMPARE(Form->ButtonPopup->parentWidget(), static_cast<QWidget*>(Form));
    QVERIFY(Second()->geometry().contains(dialogAt.center()));
}

void ScreenBarsTest::offLeavesOneBar()
{
    Start("screens=all\n");
    QVERIFY(Other());
    // Turned off in the file: the other bar goes, and the main bar is "Klemora" again.
    Form->FAllScreens = false;
    Form->Dock();
    QVERIFY(Form->FScreenBars.empty());
    QCOMPARE(Form->windowTitle(), QStringLiteral("Klemora"));
    bool removed = false;
    for (const auto& message : Platform->Bar.Messages)
        removed |= message.Id == ABM_REMOVE && message.Data.hWnd != QtDesktopBarBase::Handle(Form);
    QVERIFY(removed);
    // Stored only while it is on.
    Form->SaveOptions();
    Form->Shutdown();
    QFile file(Config->path() + QStringLiteral("/dorvani software/klemora.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("screens="));
    delete Form;
    Form = nullptr;
    // A file that says "primary", or anything but "all", gives one bar.
    Start("screens=primary\n");
    QVERIFY(Form->FScreenBars.empty());
}

int main(int argc, char** argv)
{
    // Two screens side by side, through the offscreen platform's own configuration.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"synthesizedWindows": false, "screens": [
        {"name": "OffscreenA", "x": 0, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "OffscreenB", "x": 1024, "y": 0, "width": 640, "height": 480,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    ScreenBarsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenbars.moc"
