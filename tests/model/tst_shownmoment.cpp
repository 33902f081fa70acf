#include "model/shownmoment.h"
#include "tests/support/fakes.h"

#include <QTest>

// The moment the bar shows: whole minutes from the current one, a week either way.
class ShownMomentTest : public QObject
{
    Q_OBJECT
private slots:
    void shifts_data();
    void shifts();
    void showAnInstant_data();
    void showAnInstant();
};

void ShownMomentTest::shifts_data()
{
    QTest::addColumn<qint64>("asked");
    QTest::addColumn<qint64>("shift");
    QTest::newRow("none") << qint64(0) << qint64(0);
    QTest::newRow("a notch") << qint64(900000) << qint64(900000);
    // Less than half a minute is now: the menu button says "menu", not "-0:00".
    QTest::newRow("35 s back") << qint64(-35000) << qint64(-60000);
    QTest::newRow("25 s back") << qint64(-25000) << qint64(0);
    QTest::newRow("beyond a week") << qint64(8) * 86400000 << qint64(7) * 86400000;
    QTest::newRow("beyond a week back") << qint64(-8) * 86400000 << qint64(-7) * 86400000;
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
    QTest::newRow("an hour later, to the minute") << at(16, 15, 3) << true << qint64(3600000);
    QTest::newRow("the last minute of the week") << at(23, 14, 3) << true << qint64(7) * 86400000;
    QTest::newRow("a minute more: refused") << at(23, 14, 4) << false << qint64(0);
    QTest::newRow("the first minute of the week before")
        << at(9, 14, 3) << true << qint64(-7) * 86400000;
    QTest::newRow("a minute before it: refused") << at(9, 14, 2) << false << qint64(0);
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
    QCOMPARE(moment.ShiftMs(), shift);
    // The clock reads the minute asked for, its seconds running on.
    if (shown)
        QCOMPARE(moment.At() - instant.toMSecsSinceEpoch(), qint64(22000));
}

QTEST_GUILESS_MAIN(ShownMomentTest)
#include "tst_shownmoment.moc"
