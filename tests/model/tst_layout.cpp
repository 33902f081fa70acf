/*
 * Checks the arithmetic that places clocks on the bar and times their ticks, with plain numbers
 * and no window. The steps follow one another: a sample text is chosen for the format, its width
 * measured with the label, the widths turned into positions, and from these come the menu button's
 * place and the number of clocks shown. A fake measurer makes widths predictable and records what
 * it was asked. The tick tests stand apart and work on instants in milliseconds.
 */
#include "model/layout.h"
#include "model/timebutton.h"

#include <QTest>

// Measures a text as 5 pixels per character, or fails.
class FakeMeasurer final : public TextMeasurer
{
public:
    bool Fail = false;
    // Mutable because TextWidth is const in the interface, yet has to record its calls.
    mutable QStringList Measured;
    std::optional<int> TextWidth(const QString& text) const override
    {
        // Recorded before the failure is returned, so that a failing row can still check which
        // text was tried.
        Measured << text;
        if (Fail)
            return std::nullopt;
        return static_cast<int>(text.size()) * 5;
    }
};

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void samples_data();
    void samples();
    void measureWidth_data();
    void measureWidth();
    void layout_data();
    void layout();
    void menuButtonStaysOnTheBar_data();
    void menuButtonStaysOnTheBar();
    void clocksThatFit_data();
    void clocksThatFit();
    void tickDelay_data();
    void tickDelay();
    void ticksNeverSkipOrRepeat();
};

// The sample depends on the format and the day name alone, not on the time, so a width measured
// from it does not change as the clock ticks.
void LayoutTest::samples_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("dayName");
    QTest::addColumn<QString>("sample");
    QTest::newRow("0") << 0 << false << "hh:nn:ss";
    QTest::newRow("1") << 1 << false << "hh:nn";
    QTest::newRow("2") << 2 << false << "hh:nn:ss am";
    QTest::newRow("3") << 3 << false << "hh:nn am";
    QTest::newRow("0 day") << 0 << true << "dddd, hh:nn:ss";
    QTest::newRow("2 day") << 2 << true << "dddd, hh:nn:ss am";
    // A format outside 0 to 3 gets the longest sample, date and seconds included, so there is room
    // for whatever is shown.
    QTest::newRow("7: in full") << 7 << false << "dd/mm/yyyy hh:nn:ss am";
    QTest::newRow("-1 day: in full") << -1 << true << "dddd, dd/mm/yyyy hh:nn:ss am";
}

void LayoutTest::samples()
{
    QFETCH(int, format);
    QFETCH(bool, dayName);
    QFETCH(QString, sample);
    QCOMPARE(SampleText(format, dayName), sample);
}

// Width is 5 pixels a character plus 8 that MeasureWidth adds: "London : hh:nn:ss" has 17
// characters, so 85 + 8 = 93.
void LayoutTest::measureWidth_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<int>("width");
    QTest::newRow("London 0") << "London"
                              << "hh:nn:ss" << false << "London : hh:nn:ss" << 17 * 5 + 8;
    QTest::newRow("London 3") << "London"
                              << "hh:nn am" << false << "London : hh:nn am" << 17 * 5 + 8;
    QTest::newRow("empty label") << ""
                                 << "hh:nn" << false << " : hh:nn" << 8 * 5 + 8;
    // The & counts as a character of its own and is neither dropped nor doubled: 6 characters give
    // 38.
    QTest::newRow("literal &") << "R&D"
                               << "" << false << "R&D : " << 6 * 5 + 8;
    // A failed measurement counts as no text at all, leaving just the added 8.
    QTest::newRow("failed measurement") << "London"
                                        << "hh:nn" << true << "London : hh:nn" << 8;
}

void LayoutTest::measureWidth()
{
    QFETCH(QString, label);
    QFETCH(QString, sample);
    QFETCH(bool, fail);
    QFETCH(QString, measured);
    QFETCH(int, width);
    FakeMeasurer measurer;
    measurer.Fail = fail;
    TTimeButton entry;
    entry.Caption = label;
    QCOMPARE(MeasureWidth(entry, sample, measurer), width);
    // One call with the joined text: label and sample are not measured apart and summed.
    QCOMPARE(measurer.Measured, QStringList{measured});
}

void LayoutTest::layout_data()
{
    QTest::addColumn<QList<int>>("measured");
    QTest::addColumn<bool>("variable");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("menuLeft");
    QTest::newRow("no clocks") << QList<int>{} << false << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("no clocks variable")
        << QList<int>{} << true << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("one fixed") << QList<int>{90} << false << QList<int>{0} << QList<int>{90} << 90;
    QTest::newRow("one variable") << QList<int>{90} << true << QList<int>{0} << QList<int>{90}
                                  << 90;
    // Each clock gets the widest one's 120, so they start at 0, 120 and 240 and the menu follows
    // at 360.
    QTest::newRow("fixed takes widest")
        << QList<int>{90, 60, 120} << false << QList<int>{0, 120, 240} << QList<int>{120, 120, 120}
        << 360;
    // Each start is the sum of the widths before it: 0, 90, 90 + 60 = 150, then 270 for the menu.
    QTest::newRow("variable keeps own") << QList<int>{90, 60, 120} << true << QList<int>{0, 90, 150}
                                        << QList<int>{90, 60, 120} << 270;
    QTest::newRow("failed measurement")
        << QList<int>{8, 60} << true << QList<int>{0, 8} << QList<int>{8, 60} << 68;
}

void LayoutTest::layout()
{
    QFETCH(QList<int>, measured);
    QFETCH(bool, variable);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    QFETCH(int, menuLeft);
    const BarLayout result =
        ComputeLayout(std::vector<int>(measured.begin(), measured.end()), variable);
    QCOMPARE(QList<int>(result.Lefts.begin(), result.Lefts.end()), lefts);
    QCOMPARE(QList<int>(result.Widths.begin(), result.Widths.end()), widths);
    QCOMPARE(result.MenuLeft, menuLeft);
}

void LayoutTest::menuButtonStaysOnTheBar_data()
{
    QTest::addColumn<int>("afterLastClock");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("left");
    QTest::newRow("no clocks") << 0 << 1024 << 0;
    QTest::newRow("clocks fit") << 500 << 1024 << 500;
    QTest::newRow("menu just fits") << 964 << 1024 << 964;
    // The furthest place for the menu is 1024 - 60 = 964; from 965 on it is held there, over the
    // clocks if need be.
    QTest::newRow("one pixel too far") << 965 << 1024 << 964;
    QTest::newRow("clocks wider than the bar") << 40000 << 1024 << 964;
    // Here 40 - 60 would be negative, so the left edge wins.
    QTest::newRow("bar narrower than the menu") << 100 << 40 << 0;
}

void LayoutTest::menuButtonStaysOnTheBar()
{
    QFETCH(int, afterLastClock);
    QFETCH(int, barWidth);
    QFETCH(int, left);
    QCOMPARE(MenuButtonLeft(afterLastClock, barWidth, 60), left);
}

void LayoutTest::clocksThatFit_data()
{
    // Clocks 100 wide on a bar 1024 wide, the menu button 60, the button for the rest 40.
    QTest::addColumn<int>("clocks");
    QTest::addColumn<int>("firstWidth"); // the first clock's, where it differs
    QTest::addColumn<int>("fit");
    QTest::newRow("none") << 0 << 100 << 0;
    QTest::newRow("all, the menu right after") << 9 << 100 << 9;
    // 164 + 8 × 100 + 60 is exactly 1024: a fit to the last pixel counts.
    QTest::newRow("all, the menu just fitting") << 9 << 164 << 9;
    // Ten clocks and the menu need 1060. Once any are left out, the button for the rest needs its
    // 40 too: 900 + 40 + 60 = 1000 fits nine.
    QTest::newRow("one too many: room left for the button") << 10 << 100 << 9;
    // Nine clocks end at 930, and 930 + 100 is 1030, too far; eight end at 830.
    QTest::newRow("the button would not fit after 9") << 10 << 130 << 8;
    QTest::newRow("sixty") << 60 << 100 << 9;
    // Clocks are counted from the left without a gap: if the first does not fit, the narrower ones
    // after it are not shown in its place.
    QTest::newRow("the first wider than the bar") << 3 << 5000 << 0;
}

void LayoutTest::clocksThatFit()
{
    QFETCH(int, clocks);
    QFETCH(int, firstWidth);
    QFETCH(int, fit);
    std::vector<int> widths(std::size_t(clocks), 100);
    // With no clocks the vector is empty and has no first element to set.
    if (clocks > 0)
        widths[0] = firstWidth;
    // Widths have to be variable here, or one wide first clock would widen all the others.
    const BarLayout layout = ComputeLayout(widths, true);
    QCOMPARE(ClocksThatFit(layout, 1024, 60, 40), fit);
}

// The delay aims 5 ms past the turn of a second: from 1,000,250 the target is 1,001,005, hence
// 755. A late tick is thus made up for in the next delay and lateness does not add up.
void LayoutTest::tickDelay_data()
{
    QTest::addColumn<qint64>("now");
    QTest::addColumn<int>("delay");
    QTest::newRow("on time") << qint64(1'000'005) << 1000;
    QTest::newRow("late") << qint64(1'000'250) << 755;
    QTest::newRow("just before the turn") << qint64(1'000'999) << 6;
    QTest::newRow("right at the turn") << qint64(1'001'000) << 5;
    // The second must be rounded down, not towards zero: -1,250 lies in the second that ends at
    // -1,000, so the target is -995, which is 255 away.
    QTest::newRow("before 1970") << qint64(-1'250) << 255;
}

void LayoutTest::tickDelay()
{
    QFETCH(qint64, now);
    QFETCH(int, delay);
    QCOMPARE(TickDelayMs(now), delay);
}

void LayoutTest::ticksNeverSkipOrRepeat()
{
    // Timers fire a little late, by a varying amount: each tick still lands in the next second.
    std::int64_t now = 1'700'000'000'123;
    std::int64_t lastSecond = now / 1000;
    for (int i = 0; i < 1000; ++i) {
        // The lateness runs from 0 to 89 ms in a fixed pattern, so a failure can be repeated. With
        // the 5 ms aim, a tick lands at most 94 ms past the turn.
        now += TickDelayMs(now) + (i * 37) % 90;
        const std::int64_t second = now / 1000;
        // An unchanged second would show the same time twice, and a jump of two would skip one.
        QCOMPARE(second, lastSecond + 1);
        lastSecond = second;
    }
}

QTEST_GUILESS_MAIN(LayoutTest)
#include "tst_layout.moc"
