/*
 * Calls the bar over D-Bus and checks both the replies and the state of the form behind them. The
 * first step starts a private dbus-daemon, then builds a TMainForm with a fixed time and one
 * clock, and registers a TBarBus for it on the connection "bar". Tests call from a second
 * connection, "caller", in this same process, so a wait for an answer has to keep the event loop
 * running. The form is shared by the tests in their declared order: calls and flood bring it back
 * to now, and reload, which replaces the clocks, comes last.
 */
#include "bar/appbar.h"
#include "bar/barbus.h"
#include "bar/main.h"
#include "tests/support/fakedesktopbar.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <ctime>

// The bar answers on a real session bus (a private dbus-daemon): moments shown and the bar back
// at now, what is too long or unreadable refused with why, and a flood of calls answered.
class BarBusTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void serviceNames();
    void calls();
    void flood();
    void reload();

private:
    QDBusMessage Call(const QString& method, const QVariantList& arguments = {});

    QTemporaryDir Folder;
    QProcess Daemon;
    QString Address;
    std::unique_ptr<FakeDesktop> Platform;
    TMainForm* Form = nullptr;
};

void BarBusTest::initTestCase()
{
    // Set before any time is computed, so that local time is UTC on whatever computer runs the
    // test; tzset makes the C library take the new value.
    qputenv("TZ", "UTC");
    tzset();
    // Set before the form exists, so that its settings lie in the temporary folder, where reload
    // writes its file.
    qputenv("XDG_CONFIG_HOME", Folder.path().toUtf8());
    QFile config(Folder.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // A bus with its own configuration needs a policy that lets clients own names and send calls.
    // The reply limit leaves room for flood, which has up to 1000 calls waiting at once.
    config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                "<auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow own=\"*\"/><allow receive_sender=\"*\"/>"
                                "<allow user=\"*\"/></policy>"
                                "<limit name=\"max_replies_per_connection\">50000</limit>"
                                "</busconfig>")
                     .arg(Folder.path())
                     .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    config.close();
    // Without forking, the daemon stays the child process that cleanupTestCase can kill; the
    // address goes to standard output (descriptor 1), read below.
    Daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY(Daemon.waitForStarted());
    QTRY_VERIFY(Daemon.canReadLine());
    Address = QString::fromUtf8(Daemon.readLine()).trimmed();
    Platform = std::make_unique<FakeDesktop>();
    // The "now" that calls measures from: noon UTC on 4 January.
    Platform->Clock.Set(2027, 1, 4, 12, 0, 0);
    AppBarInitialize();
    Form = new TMainForm;
    Form->AddClock(QStringLiteral("Tokyo"), false, 9, QStringLiteral("Asia/Tokyo"));
    auto* bus = new TBarBus(*Form);
    // The name made here must be the one Call and flood send to: "x11" and ":7" give
    // org.klemora.Bar.x11__7.
    QVERIFY(bus->Register(QDBusConnection::connectToBus(Address, QStringLiteral("bar")),
                          TBarBus::ServiceName(QStringLiteral("x11"), QStringLiteral(":7"))));
}

void BarBusTest::cleanupTestCase()
{
    // The form goes before the platform it was built on, and the connections close before the
    // daemon ends.
    delete Form;
    Platform.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("bar"));
    QDBusConnection::disconnectFromBus(QStringLiteral("caller"));
    Daemon.kill();
    Daemon.waitForFinished();
}

// Sends one call and waits up to ten seconds for its reply. A blocking call would stop the very
// loop that has to answer it. Connecting again under the name "caller" gives the connection
// already open, so calls and flood share one.
QDBusMessage BarBusTest::Call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.klemora.Bar.x11__7"),
                                                       QStringLiteral("/Bar"),
                                                       QStringLiteral("org.klemora.Bar1"), method);
    call.setArguments(arguments);
    // From another connection, as a script calls; answered while the bar's loop runs.
    QDBusPendingCall pending =
        QDBusConnection::connectToBus(Address, QStringLiteral("caller")).asyncCall(call);
    QDBusPendingCallWatcher watcher(pending);
    // The answer comes while this loop runs the bar's side too.
    if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000))
        return {}; // no answer: no reply of either kind, which every check refuses
    // An error is a reply too, so callers look at type() or errorMessage().
    return watcher.reply();
}

// One underscore joins the two parts, and each character a bus name cannot hold becomes one more:
// ":0" gives "__0", and "/ü/" gives three.
void BarBusTest::serviceNames()
{
    QCOMPARE(TBarBus::ServiceName(QStringLiteral("x11"), QStringLiteral(":0")),
             QStringLiteral("org.klemora.Bar.x11__0"));
    QCOMPARE(TBarBus::ServiceName(QStringLiteral("wayland"), QStringLiteral("wayland-1")),
             QStringLiteral("org.klemora.Bar.wayland_wayland_1"));
    // Whatever the variable holds, a name the bus takes.
    QCOMPARE(TBarBus::ServiceName(QStringLiteral("wayland"), QStringLiteral("/run/ü/w 0")),
             QStringLiteral("org.klemora.Bar.wayland__run___w_0"));
}

void BarBusTest::calls()
{
    QCOMPARE(Call(QStringLiteral("ShowAt"), {QStringLiteral("9:00 JST")}).type(),
             QDBusMessage::ReplyMessage);
    // 9:00 in Tokyo on 4 January is midnight UTC, twelve hours before now.
    QCOMPARE(Form->Shift(), -12 * 3600000LL);
    // Shift counts in minutes and adds to the moment shown: 90 minutes after -12 hours is -10.5
    // hours.
    QCOMPARE(Call(QStringLiteral("Shift"), {90}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(Form->Shift(), -12 * 3600000LL + 90 * 60000LL);
    QCOMPARE(Call(QStringLiteral("Now")).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(Form->Shift(), 0);
    // Refused, with why; the bar stays where it was.
    const QDBusMessage tooLong = Call(QStringLiteral("ShowAt"), {QString(400, u'9')});
    QCOMPARE(tooLong.type(), QDBusMessage::ErrorMessage);
    QVERIFY2(tooLong.errorMessage().contains(QStringLiteral("300")),
             qPrintable(tooLong.errorMessage()));
    // IST is used by several zones, so the refusal has to name candidates the caller can choose
    // from.
    const QDBusMessage ambiguous = Call(QStringLiteral("ShowAt"), {QStringLiteral("9:30 IST")});
    QVERIFY2(ambiguous.errorMessage().contains(QStringLiteral("Asia/Kolkata")),
             qPrintable(ambiguous.errorMessage()));
    // The bar holds a single clock here, so 5 names none.
    const QDBusMessage noClock = Call(QStringLiteral("OpenCalendar"), {5});
    QCOMPARE(noClock.type(), QDBusMessage::ErrorMessage);
    // Ten million minutes is about 19 years, more than the bar accepts.
    QCOMPARE(Call(QStringLiteral("Shift"), {10'000'000}).type(), QDBusMessage::ErrorMessage);
    QCOMPARE(Form->Shift(), 0);
}

void BarBusTest::flood()
{
    // A thousand calls at once: each answered, none lost, the bar where they leave it.
    QDBusConnection caller = QDBusConnection::connectToBus(Address, QStringLiteral("caller"));
    std::vector<QDBusPendingCall> pending;
    for (int i = 0; i < 1000; ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.klemora.Bar.x11__7"), QStringLiteral("/Bar"),
            QStringLiteral("org.klemora.Bar1"), QStringLiteral("Shift"));
        call << 1;
        pending.push_back(caller.asyncCall(call));
    }
    // The wait runs the event loop, which both sends the calls and lets the bar answer them.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(pending.begin(), pending.end(),
                                         [](const QDBusPendingCall& p) { return p.isFinished(); }),
                             30000);
    // A refused call counts as finished too, so errors are counted apart.
    QCOMPARE(std::count_if(pending.begin(), pending.end(),
                           [](const QDBusPendingCall& p) { return p.isError(); }),
             0);
    // A thousand shifts of one minute add up to 16 hours 40 minutes, starting from the 0 that
    // calls left. A call lost or run twice would show as a difference of 60000.
    QCOMPARE(Form->Shift(), 1000 * 60000LL);
    QCOMPARE(Call(QStringLiteral("Now")).type(), QDBusMessage::ReplyMessage);
}

void BarBusTest::reload()
{
    const QString file = Folder.filePath(QStringLiteral("dorvani software/klemora.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    // A failed QVERIFY in here leaves only the lambda, though the test is still marked as failed.
    // The file closes when f goes out of scope, so the content is written before the next Reload.
    const auto write = [&](const QByteArray& content) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    // Asked at once, before the file has settled: read now.
    write("[General]\ncount=2\n\n[button1]\ncaption=Tokyo\nzone=Asia/Tokyo\n\n"
          "[button2]\ncaption=Lima\noffset=-5\n");
    // The form had one clock until now, so a count of 2 shows that the file was read before the
    // reply came.
    QCOMPARE(Call(QStringLiteral("Reload")).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(Form->ClockCount(), 2);
    QCOMPARE(Call(QStringLiteral("Reload")).type(), QDBusMessage::ReplyMessage);
    // A version that cannot be read is refused with why, and the bar keeps its clocks.
    write("[General]\ncount=1\n\n[button1]\ncaption=Oslo\nnonsense\n");
    const QDBusMessage damaged = Call(QStringLiteral("Reload"));
    QCOMPARE(damaged.type(), QDBusMessage::ErrorMessage);
    QVERIFY2(damaged.errorMessage().contains(QStringLiteral("klemora.conf")) &&
                 damaged.errorMessage().contains(QStringLiteral("nonsense")),
             qPrintable(damaged.errorMessage()));
    // The damaged file says count=1 and has a readable caption; still holding 2 shows that no part
    // of it was taken.
    QCOMPARE(Form->ClockCount(), 2);
}

// The form needs an application object with a GUI, which this macro creates.
QTEST_MAIN(BarBusTest)
#include "tst_barbus.moc"
