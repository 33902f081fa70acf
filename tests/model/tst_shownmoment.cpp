/*
 * Checks how far the shown moment may move from the current one by its three ways in: SetShift,
 * Show and Turn. Each row makes its own platform with the clock stopped at 14:03:22 on 16 December
 * 2026, then a new ShownMoment that starts unshifted. The limits differ: SetShift cuts a shift
 * that is too long, Show refuses it, and Turn stops at a week.
 */
#include "model/shownmoment.h"
#include "tests/support/fakes.h"

#include <QTest>

// The moment the bar shows: whole minutes from the current one, a year and a day either way,
// the wheel's turns a week.
class ShownMomentTest : public QObject
{
    Q_OBJECT
private slots:
    void shifts_data();
    void shifts();
    void showAnInstant_data();
    void showAnInstant();
    void wheelTurnsAWeek_data();
    void wheelTurnsAWeek();
};

void ShownMomentTest::shifts_data()
{
    QTest::addColumn<qint64>("asked");
    // Rounded to the nearest minute: 35 s back is 0.58 of a minute and becomes one, 25 s is 0.42
    // and becomes none.
    QTest::addColumn<qint64>("shift");
    QTest::newRow("none") << qint64(0) << qint64(0);
    QTest::newRow("a notch") << qint64(900000) << qint64(900000);
    // Less than half a minute is now: the menu button says "menu", not "-0:00".
    QTest::newRow("35 s back") << qint64(-35000) << qint64(-60000);
    QTest::newRow("25 s back") << qint64(-25000) << qint64(0);
    QTest::newRow("beyond a week") << qint64(8) * 86400000 << qint64(8) * 86400000;
    // Cut to 366 days, not refused. The casts matter, as 366 days in milliseconds do not fit in 32
    // bits.
    QTest::newRow("beyond a year") << qint64(400) * 86400000 << qint64(366) * 86400000;
    QTest::newRow("beyond a year back") << qint64(-400) * 86400000 << qint64(-366) * 86400000;
}

void ShownMomentTest::shifts()
{
    QFETCH(qint64, asked);
    QFETCH(qint64, shift);
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    ShownMoment shown;
    shown.SetShift(asked);
    QCOMPARE(shown.ShiftMs(), shift);
    QCOMPARE(shown.IsNow(), shift == 0);
    QCOMPARE(shown.At(), platform.Clock.Now + shift);
}

void ShownMomentTest::showAnInstant_data()
{
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qint64>("shift");
    const auto at = [](int d, int h, int n) {
        return QDateTime(QDate(2026, 12, d), QTime(h, n), QTimeZone::utc());
    };
    // Now is 16 December, 14:03:22.
    QTest::newRow("this minute: now") << at(16, 14, 3) << true << qint64(0);
    // 15:03:00 is only 3578 s after 14:03:22, yet the shift is a full 3600 s: the current seconds
    // are dropped before the two are compared.
    QTest::newRow("an hour later, to the minute") << at(16, 15, 3) << true << qint64(3600000);
    const auto year = [](int y, int m, int d, int h, int n) {
        return QDateTime(QDate(y, m, d), QTime(h, n), QTimeZone::utc());
    };
    QTest::newRow("a week ahead") << at(23, 14, 3) << true << qint64(7) * 86400000;
    QTest::newRow("the last minute of the year")
        << year(2027, 12, 17, 14, 3) << true << qint64(366) * 86400000;
    // One minute past 366 days is refused outright, and the shift stays at 0 instead of going to
    // the limit.
    QTest::newRow("a minute more: refused") << year(2027, 12, 17, 14, 4) << false << qint64(0);
    QTest::newRow("the first minute of the year before")
        << year(2025, 12, 15, 14, 3) << true << qint64(-366) * 86400000;
    QTest::newRow("a minute before it: refused") << year(2025, 12, 15, 14, 2) << false << qint64(0);
}

void ShownMomentTest::wheelTurnsAWeek_data()
{
    QTest::addColumn<qint64>("from"); // the shift before the turn, in days
    QTest::addColumn<int>("notches");
    QTest::addColumn<qint64>("shift"); // after it, in minutes
    const qint64 week = 7 * 1440;
    // A notch is 15 minutes, so 672 of them make the week's 10080 minutes, and 700 must stop
    // there.
    QTest::newRow("up to a week") << qint64(0) << 700 << week;
    QTest::newRow("back to a week") << qint64(0) << -700 << -week;
    // From a day chosen beyond the week (the calendar), the wheel turns back towards now only.
    QTest::newRow("from a month ahead, on") << qint64(30) << 4 << 30 * qint64(1440);
    // Four notches towards now take off 60 minutes, with no jump to the week's limit.
    QTest::newRow("from a month ahead, back") << qint64(30) << -4 << 30 * qint64(1440) - 60;
    QTest::newRow("from a month back, back") << qint64(-30) << -4 << -30 * qint64(1440);
    QTest::newRow("from a month back, on") << qint64(-30) << 4 << -30 * qint64(1440) + 60;
}

void ShownMomentTest::wheelTurnsAWeek()
{
    QFETCH(qint64, from);
    QFETCH(int, notches);
    QFETCH(qint64, shift);
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    ShownMoment shown;
    // Starts through SetShift, since the wheel alone cannot get beyond a week.
    shown.SetShift(from * 86400000);
    // One call per notch, 120 being Qt's wheel angle for one, so the limit is met step by step and
    // not in one large turn.
    for (int n = 0; n < std::abs(notches); ++n)
        shown.Turn(notches > 0 ? 120 : -120);
    QCOMPARE(shown.ShiftMs(), shift * 60000);
}

void ShownMomentTest::showAnInstant()
{
    QFETCH(QDateTime, instant);
    QFETCH(bool, shown);
    QFETCH(qint64, shift);
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    ShownMoment moment;
    QCOMPARE(moment.Show(instant.toMSecsSinceEpoch()), shown);
    // On the refused rows this shows that a failed Show leaves the shift untouched.
    QCOMPARE(moment.ShiftMs(), shift);
    // The clock reads the minute asked for, its seconds running on.
    if (shown)
        QCOMPARE(moment.At() - instant.toMSecsSinceEpoch(), qint64(22000));
}

QTEST_GUILESS_MAIN(ShownMomentTest)
#include "tst_shownmoment.moc"
