/*
 * Checks the arithmetic of placing a bar at a screen edge: moving it past the space other bars
 * reserve, working out the space it reserves itself, and deciding whether it can reserve any. Each
 * table of rows feeds the test of the same name, which builds the monitor and X screen areas and
 * compares plain numbers, so no display is needed. Bar rectangles are in scaled units and their
 * right and bottom lie just outside; struts are in device pixels and their end positions are
 * included.
 */
#include "desktop/barrect.h"

#include <QTest>

// Qt Test stores table values by meta-type, so both types are declared; the QList<Strut> column
// builds on the second.
Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(Strut)

namespace {
// Reserves height pixels at the top, from one x position to another, both included. The other
// values keep their defaults.
Strut TopStrut(std::uint32_t height, std::uint32_t from, std::uint32_t to)
{
    Strut s;
    s.Values[2] = height;
    s.Values[8] = from;
    s.Values[9] = to;
    return s;
}
} // namespace

class BarRectTest : public QObject
{
    Q_OBJECT
private slots:
    void avoidOtherBars_data();
    void avoidOtherBars();
    void strutFor_data();
    void strutFor();
    void reservesOnlyFromTheXScreensEdge_data();
    void reservesOnlyFromTheXScreensEdge();
};

void BarRectTest::avoidOtherBars_data()
{
    QTest::addColumn<uint>("edge");
    QTest::addColumn<TRect>("bar");
    QTest::addColumn<QList<Strut>>("others");
    QTest::addColumn<int>("monitorX");
    QTest::addColumn<double>("scale");
    QTest::addColumn<TRect>("expected");
    // In these tables edge 0 is left, 1 top, 2 right and 3 bottom.
    const TRect top{0, 0, 1024, 30};
    QTest::newRow("alone") << 1u << top << QList<Strut>{} << 0 << 1.0 << top;
    QTest::newRow("below a 20-pixel panel")
        << 1u << top << QList<Strut>{TopStrut(20, 0, 1023)} << 0 << 1.0 << TRect{0, 20, 1024, 50};
    // Struts do not add up: 20 and 25 move the bar by 25, not 45. The taller one covers only x 0
    // to 99, yet the whole bar moves.
    QTest::newRow("the tallest panel wins")
        << 1u << top << QList<Strut>{TopStrut(20, 0, 1023), TopStrut(25, 0, 99)} << 0 << 1.0
        << TRect{0, 25, 1024, 55};
    // The panel ends at x 1023 and the bar begins at 1024, so they do not meet and the bar stays.
    QTest::newRow("a panel on the other monitor")
        << 1u << TRect{1024, 0, 2048, 30} << QList<Strut>{TopStrut(20, 0, 1023)} << 1024 << 1.0
        << TRect{1024, 0, 2048, 30};
    QTest::newRow("a panel spanning both monitors")
        << 1u << TRect{1024, 0, 2048, 30} << QList<Strut>{TopStrut(20, 0, 2047)} << 1024 << 1.0
        << TRect{1024, 20, 2048, 50};
    // The strut's 40 device pixels are 20 units at scale 2, so the top moves to 20 and the height
    // stays 30.
    QTest::newRow("scale 2: 40 device pixels")
        << 1u << top << QList<Strut>{TopStrut(40, 0, 2047)} << 0 << 2.0 << TRect{0, 20, 1024, 50};
    Strut bottom;
    // Value 3 is the depth from the bottom, and 10 and 11 its first and last x. The bar moves up
    // by 24: 738 becomes 714 and 768 becomes 744.
    bottom.Values[3] = 24;
    bottom.Values[10] = 0;
    bottom.Values[11] = 1023;
    QTest::newRow("bottom edge") << 3u << TRect{0, 738, 1024, 768} << QList<Strut>{bottom} << 0
                                 << 1.0 << TRect{0, 714, 1024, 744};
    QTest::newRow("unknown edge") << 4u << TRect{1, 2, 3, 4} << QList<Strut>{TopStrut(20, 0, 1023)}
                                  << 0 << 1.0 << TRect{1, 2, 3, 4};
}

void BarRectTest::avoidOtherBars()
{
    QFETCH(uint, edge);
    QFETCH(TRect, bar);
    QFETCH(QList<Strut>, others);
    QFETCH(int, monitorX);
    QFETCH(double, scale);
    QFETCH(TRect, expected);
    const Area monitor{monitorX, 0, 1024, 768};
    // The X screen ends where the monitor does: with monitorX 1024 it is 2048 wide.
    const Area xScreen{0, 0, monitorX + 1024, 768};
    const TRect r = AvoidOtherBars(edge, bar, monitor, xScreen, scale,
                                   std::vector<Strut>(others.begin(), others.end()));
    QCOMPARE(r, expected);
}

void BarRectTest::strutFor_data()
{
    QTest::addColumn<uint>("edge");
    QTest::addColumn<TRect>("bar");
    QTest::addColumn<int>("monitorX");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<uint>>("values");
    QTest::newRow("top") << 1u << TRect{0, 0, 1024, 30} << 0 << 1.0
                         << QList<uint>{0, 0, 30, 0, 0, 0, 0, 0, 0, 1023, 0, 0};
    // The depth counts from the screen's edge to the bar's far side, so the panel's 20 and the
    // bar's 30 make 50.
    QTest::newRow("top, below a panel") << 1u << TRect{0, 20, 1024, 50} << 0 << 1.0
                                        << QList<uint>{0, 0, 50, 0, 0, 0, 0, 0, 0, 1023, 0, 0};
    QTest::newRow("top, second monitor") << 1u << TRect{1024, 0, 2048, 30} << 1024 << 1.0
                                         << QList<uint>{0, 0, 30, 0, 0, 0, 0, 0, 1024, 2047, 0, 0};
    // Everything doubles in device pixels: depth 30 becomes 60, and the last x is 1024 * 2 - 1 =
    // 2047.
    QTest::newRow("top, scale 2") << 1u << TRect{0, 0, 1024, 30} << 0 << 2.0
                                  << QList<uint>{0, 0, 60, 0, 0, 0, 0, 0, 0, 2047, 0, 0};
    QTest::newRow("bottom") << 3u << TRect{0, 738, 1024, 768} << 0 << 1.0
                            << QList<uint>{0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1023};
    QTest::newRow("left") << 0u << TRect{0, 0, 30, 768} << 0 << 1.0
                          << QList<uint>{30, 0, 0, 0, 0, 767, 0, 0, 0, 0, 0, 0};
    // The depth is the screen's width less the bar's left side: 1024 - 994 = 30. Values 6 and 7
    // hold its first and last y.
    QTest::newRow("right") << 2u << TRect{994, 0, 1024, 768} << 0 << 1.0
                           << QList<uint>{0, 30, 0, 0, 0, 0, 0, 767, 0, 0, 0, 0};
}

void BarRectTest::strutFor()
{
    QFETCH(uint, edge);
    QFETCH(TRect, bar);
    QFETCH(int, monitorX);
    QFETCH(double, scale);
    QFETCH(QList<uint>, values);
    const Area monitor{monitorX, 0, 1024, 768};
    const Area xScreen{0, 0, monitorX + 1024, 768};
    const Strut s = StrutFor(edge, bar, monitor, xScreen, scale);
    QCOMPARE(QList<uint>(s.Values.begin(), s.Values.end()), values);
}

void BarRectTest::reservesOnlyFromTheXScreensEdge_data()
{
    // A laptop of 1366×768 at the left, a monitor of 1920×1080 at its right: the X screen is
    // 3286×1080. Each monitor is asked for each edge.
    QTest::addColumn<uint>("edge");
    QTest::addColumn<int>("monitor"); // 0 the laptop, 1 the monitor
    QTest::addColumn<bool>("reserves");
    QTest::newRow("top of the laptop") << 1u << 0 << true;
    QTest::newRow("top of the monitor") << 1u << 1 << true;
    // The laptop ends at y 768 and the X screen at 1080. Depth counts from the X screen's bottom,
    // so a strut here would have to take in the 312 rows below the laptop as well.
    QTest::newRow("bottom of the laptop, shorter") << 3u << 0 << false;
    QTest::newRow("bottom of the monitor") << 3u << 1 << true;
    QTest::newRow("left of the laptop") << 0u << 0 << true;
    // This edge lies at x 1366, so a strut counted from the X screen's left would cover the whole
    // laptop.
    QTest::newRow("left of the monitor, inside") << 0u << 1 << false;
    QTest::newRow("right of the laptop, inside") << 2u << 0 << false;
    QTest::newRow("right of the monitor") << 2u << 1 << true;
    // An edge number outside 0 to 3 is not refused.
    QTest::newRow("no edge") << 7u << 0 << true;
}

void BarRectTest::reservesOnlyFromTheXScreensEdge()
{
    QFETCH(uint, edge);
    QFETCH(int, monitor);
    QFETCH(bool, reserves);
    const Area monitors[] = {{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
    QCOMPARE(ReservesAtAll(edge, monitors[monitor], Area{0, 0, 3286, 1080}), reserves);
}

QTEST_GUILESS_MAIN(BarRectTest)
#include "tst_barrect.moc"
