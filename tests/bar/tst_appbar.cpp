/*
 * Runs the AppBar functions against a FakeDesktopBar, which records the messages sent and the
 * window moves, so that rectangles and message order are checked without a shell. The functions
 * share one record: a rectangle set by one call is where the next starts, so the order of calls
 * inside a test matters. For each test, init installs a new fake and initializes that record. The
 * expected rectangles follow from a 1024 by 768 screen and a bar 30 thick.
 */
#include "bar/appbar.h"
#include "platform/services.h"
#include "tests/support/fakedesktopbar.h"

#include <QTest>

Q_DECLARE_METATYPE(TRect)

class AppBarTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsEmpty();
    void setPosPerEdge_data();
    void setPosPerEdge();
    void queryKeepsTheShellsRectangle();
    void checkMovesOnlyWhenLeftOrTopDiffer_data();
    void checkMovesOnlyWhenLeftOrTopDiffer();
    void newAndRemove();

private:
    FakeDesktopBar* Bar = nullptr;
    ScopedServices* Installed = nullptr;
    const HWND Wnd = 0x1234;
};

void AppBarTest::init()
{
    Bar = new FakeDesktopBar;
    Installed = new ScopedServices(PlatformServices{nullptr, nullptr, nullptr, nullptr, Bar});
    AppBarInitialize();
}

void AppBarTest::cleanup()
{
    // The installed services hold a pointer to Bar, so they go before it.
    delete Installed;
    delete Bar;
}

void AppBarTest::startsEmpty()
{
    const APPBARDATA& r = AppBarRecord();
    QCOMPARE(r.cbSize, 36u);
    QCOMPARE(r.hWnd, HWND(0));
    QCOMPARE(r.uEdge, 0u);
    QCOMPARE(r.rc, TRect{});
    // WM_USER + 1, which is 1024 + 1.
    QCOMPARE(WM_APPBARNOTIFY, 1025u);
}

void AppBarTest::setPosPerEdge_data()
{
    QTest::addColumn<uint>("edge");
    QTest::addColumn<TRect>("rect");
    // Edges are numbered as the Win32 ABE_ values. The far edges subtract the thickness: 1024 - 30
    // = 994 for right, 768 - 30 = 738 for bottom.
    QTest::newRow("left") << 0u << TRect{0, 0, 30, 768};
    QTest::newRow("top") << 1u << TRect{0, 0, 1024, 30};
    QTest::newRow("right") << 2u << TRect{994, 0, 1024, 768};
    QTest::newRow("bottom") << 3u << TRect{0, 738, 1024, 768};
}

void AppBarTest::setPosPerEdge()
{
    QFETCH(uint, edge);
    QFETCH(TRect, rect);
    TRect R;
    AppBarSetPos(Wnd, edge, 30, R);
    QCOMPARE(R, rect);
    QCOMPARE(Bar->Ids(), (std::vector<std::uint32_t>{ABM_SETPOS, ABM_ACTIVATE}));
    QCOMPARE(Bar->Messages[0].Data.uEdge, edge);
    QCOMPARE(Bar->Messages[0].Data.rc, rect);
    QCOMPARE(Bar->Messages[0].Data.hWnd, Wnd);
    // Setting a position tells the shell but moves no window; the moves come from AppBarQueryPos
    // and AppBarCheckPos.
    QVERIFY(Bar->Moves.empty());
    // An edge that matches none keeps the rectangle, and still sets and activates.
    AppBarSetPos(Wnd, 4, 30, R);
    QCOMPARE(R, rect);
    // Two messages from each of the two calls.
    QCOMPARE(Bar->Ids().size(), std::size_t(4));
    QCOMPARE(AppBarRecord().uEdge, 4u);
}

void AppBarTest::queryKeepsTheShellsRectangle()
{
    // The shell pushes the bar 20 pixels down on SETPOS; the next query starts from there.
    Bar->Adjust = [](APPBARDATA& d) {
        // The condition keeps the push from repeating: 0..30 becomes 20..50 on SETPOS, and the
        // later query, already at 20, comes back unchanged.
        if (d.rc.Top < 20) {
            d.rc.Top += 20;
            d.rc.Bottom += 20;
        }
    };
    TRect R;
    AppBarSetPos(Wnd, ABE_TOP, 30, R);
    QCOMPARE(R, (TRect{0, 20, 1024, 50}));
    AppBarQueryPos(Wnd);
    QCOMPARE(Bar->Messages.back().Id, ABM_QUERYPOS);
    QCOMPARE(Bar->Messages.back().Data.rc, (TRect{0, 20, 1024, 50}));
    QCOMPARE(Bar->Moves, (std::vector<TRect>{{0, 20, 1024, 50}}));
    // The shell shrinks it: the height is not corrected.
    Bar->Adjust = [](APPBARDATA& d) { d.rc.Bottom = d.rc.Top + 10; };
    // Bottom becomes 20 + 10 = 30, so the bar is moved there with a height of 10 instead of 30.
    AppBarQueryPos(Wnd);
    QCOMPARE(Bar->Moves.back(), (TRect{0, 20, 1024, 30}));
    // The screen changes size: nothing proposes a new rectangle by itself.
    Bar->Width = 800;
    Bar->Adjust = nullptr;
    AppBarQueryPos(Wnd);
    QCOMPARE(Bar->Moves.back(), (TRect{0, 20, 1024, 30}));
}

void AppBarTest::checkMovesOnlyWhenLeftOrTopDiffer_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("moves");
    QTest::newRow("in place") << 0 << 0 << false;
    QTest::newRow("left differs") << 5 << 0 << true;
    QTest::newRow("top differs") << 0 << 300 << true;
}

void AppBarTest::checkMovesOnlyWhenLeftOrTopDiffer()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(bool, moves);
    TRect R;
    AppBarSetPos(Wnd, ABE_TOP, 30, R);
    // Counted after AppBarSetPos, which sends messages of its own.
    const std::size_t sent = Bar->Messages.size();
    AppBarCheckPos(Wnd, left, top);
    QCOMPARE(Bar->Moves.size(), std::size_t(moves ? 1 : 0));
    if (moves)
        QCOMPARE(Bar->Moves[0], (TRect{0, 0, 1024, 30}));
    QCOMPARE(Bar->Messages.size(), sent); // a check sends nothing to the service
}

void AppBarTest::newAndRemove()
{
    AppBarNew(Wnd, WM_APPBARNOTIFY);
    QCOMPARE(Bar->Messages[0].Id, ABM_NEW);
    QCOMPARE(Bar->Messages[0].Data.uCallbackMessage, 1025u);
    QCOMPARE(Bar->Messages[0].Data.hWnd, Wnd);
    // Another handle than the registered one, to show that the message carries the argument and
    // not the window kept from AppBarNew.
    AppBarRemove(HWND(0x99));
    QCOMPARE(Bar->Messages[1].Id, ABM_REMOVE);
    QCOMPARE(Bar->Messages[1].Data.hWnd, HWND(0x99));
}

QTEST_GUILESS_MAIN(AppBarTest)
#include "tst_appbar.moc"
