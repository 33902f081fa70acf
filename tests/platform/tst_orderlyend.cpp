#include "platform/orderlyend.h"

#include <QTest>
#include <cerrno>
#include <csignal>

// Signals asking the program to end, however many and whenever they come.
class OrderlyEndTest : public QObject
{
    Q_OBJECT
private slots:
    void floodOfSignalsNeverBlocks();
};

void OrderlyEndTest::floodOfSignalsNeverBlocks()
{
    int ended = 0;
    InstallOrderlyEnd([&ended] { ++ended; });
    // Nobody reads while the program starts or saves: far more signals come than the wake-up
    // socket holds. Each returns at once, and leaves errno as it was.
    for (int i = 0; i < 20000; ++i) {
        errno = EDOM;
        QCOMPARE(::raise(i % 2 ? SIGTERM : SIGHUP), 0);
        QCOMPARE(errno, EDOM);
    }
    QVERIFY(!EndRequested()); // the event loop has not run yet
    QTRY_VERIFY(EndRequested());
    QTest::qWait(50);
    QCOMPARE(ended, 1); // all of them read at once: one end
    // A signal after that is heard again.
    QCOMPARE(::raise(SIGINT), 0);
    QTRY_COMPARE(ended, 2);
    OrderlyEndDone();
}

QTEST_GUILESS_MAIN(OrderlyEndTest)
#include "tst_orderlyend.moc"
