/*
 * Checks DBusNotices against a real bus: what a notification server is sent, and which signals
 * come back from its answers. A private dbus-daemon is started once for all tests; each test then
 * gets a new FakeServer on its own connection, while DBusNotices uses a second one. The server's
 * object is always registered, but a test has to claim the service name itself if it wants a
 * server to be found. All of it runs in one thread, so calls and signals move only while the event
 * loop runs, hence the QTRY checks.
 */
#include "reminders/notices.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A notification server for the test: owns org.freedesktop.Notifications on a private bus,
// records what it is asked to show, and answers with the capabilities it is given.
class FakeServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Set by a test before it shows a notice, since the answer can shape what is sent.
    QStringList Capabilities;
    struct Shown
    {
        QString Summary, Body;
        QStringList Actions;
        int Timeout = 0;
    };
    QList<Shown> Calls;
    QList<uint> Closed;

public slots:
    QStringList GetCapabilities() { return Capabilities; }
    // The slots' names and argument types are what callers see on the bus, so they have to match
    // the notification interface exactly. The unnamed arguments are taken but not recorded.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int timeout)
    {
        Calls << Shown{summary, body, actions, timeout};
        // The call is already added, so the first id is 41 and the second 42. That keeps them
        // apart from the notices' own numbers, 3 and 5.
        return uint(Calls.size() + 40);
    }
    void CloseNotification(uint id) { Closed << id; }
};

// What reaches a notification server over a real session bus, and what comes back.
class NoticesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void shownWithActions_data();
    void shownWithActions();
    void actionsAnswered();
    void noServerFails();

private:
    void Signal(const char* name, const QVariantList& arguments);

    QTemporaryDir Folder;
    QProcess Daemon;
    QString Address;
    std::unique_ptr<FakeServer> Server;
    // Counts up for each test and each row, to give its two connections names not used before.
    int Round = 0;
};

void NoticesTest::initTestCase()
{
    // A bus that starts no service of the machine's when asked for one: a notification server
    // installed (dunst) would otherwise answer in place of the test's, or of none.
    QVERIFY(Folder.isValid());
    QFile config(Folder.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                                "<auth>EXTERNAL</auth><policy context=\"default\">"
                                "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                "<allow own=\"*\"/><allow receive_sender=\"*\"/>"
                                "<allow user=\"*\"/></policy></busconfig>")
                     .arg(Folder.path())
                     .toUtf8());
    // Closing writes out what is buffered, so the daemon finds the whole configuration.
    config.close();
    // Without forking, the daemon stays the process that QProcess started, and kill() reaches it.
    // It chooses the socket's name in the folder itself, so its address has to be read from its
    // output.
    Daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY2(Daemon.waitForStarted(), "dbus-daemon (package dbus-daemon) is needed");
    QTRY_VERIFY(Daemon.canReadLine());
    Address = QString::fromUtf8(Daemon.readLine()).trimmed();
    QVERIFY(!Address.isEmpty());
}

void NoticesTest::cleanupTestCase()
{
    Daemon.kill();
    // Waits for the end, so that the QProcess is not destroyed while its program still runs.
    Daemon.waitForFinished();
}

void NoticesTest::init()
{
    // A connection each, as the server and the bar are two programs.
    ++Round;
    QDBusConnection bus =
        QDBusConnection::connectToBus(Address, QStringLiteral("server%1").arg(Round));
    QVERIFY(bus.isConnected());
    // A new server has empty lists, and its ids start at 41 again.
    Server = std::make_unique<FakeServer>();
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), Server.get(),
                               QDBusConnection::ExportAllSlots));
}

void NoticesTest::cleanup()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("server%1").arg(Round));
    QDBusConnection::disconnectFromBus(QStringLiteral("bar%1").arg(Round));
    Server.reset();
}

// Sends a signal as the server would, from the server's connection, found again by its name. A
// failed QVERIFY here leaves only this helper; the test calling it goes on, though marked as
// failed.
void NoticesTest::Signal(const char* name, const QVariantList& arguments)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QLatin1String(name));
    signal.setArguments(arguments);
    QVERIFY(QDBusConnection(QStringLiteral("server%1").arg(Round)).send(signal));
}

void NoticesTest::shownWithActions_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("body");
    const QString text = QStringLiteral("9:00 <b>New York</b> & co");
    // A server that reads markup would take the user's "<b>" for a tag, so the text is escaped.
    // The actions alternate between a key, which comes back in the signal, and the label to show.
    QTest::newRow("actions, markup: escaped")
        << QStringList{"actions", "body", "body-markup"}
        << QStringList{"snooze", "Snooze 10 min", "dismiss", "Dismiss"}
        << QStringLiteral("9:00 &lt;b&gt;New York&lt;/b&gt; &amp; co");
    // Without body-markup the same text goes out unchanged, as escapes would be shown literally.
    // Without actions the list is empty, even though the notice could be snoozed.
    QTest::newRow("no actions, plain text") << QStringList{"body"} << QStringList{} << text;
}

void NoticesTest::shownWithActions()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QStringList, actions);
    QFETCH(QString, body);
    Server->Capabilities = capabilities;
    QVERIFY(QDBusConnection(QStringLiteral("server%1").arg(Round))
                .registerService(QStringLiteral("org.freedesktop.Notifications")));
    DBusNotices notices(QDBusConnection::connectToBus(Address, QStringLiteral("bar%1").arg(Round)));
    QSignalSpy failed(&notices, &NoticeService::Failed);
    notices.Show(
        Notice{3, QStringLiteral("stand-up"), QStringLiteral("9:00 <b>New York</b> & co")});
    // Show returns before the call has arrived, so this waits for it. The element checks below
    // rely on it too: a failure here returns before Calls[0] is touched.
    QTRY_COMPARE(Server->Calls.size(), 1);
    QCOMPARE(Server->Calls[0].Summary, QStringLiteral("stand-up"));
    QCOMPARE(Server->Calls[0].Body, body);
    QCOMPARE(Server->Calls[0].Actions, actions);
    QCOMPARE(Server->Calls[0].Timeout, 0); // stays until answered
    QCOMPARE(failed.size(), 0);
}

void NoticesTest::actionsAnswered()
{
    Server->Capabilities = {QStringLiteral("actions")};
    QVERIFY(QDBusConnection(QStringLiteral("server%1").arg(Round))
                .registerService(QStringLiteral("org.freedesktop.Notifications")));
    DBusNotices notices(QDBusConnection::connectToBus(Address, QStringLiteral("bar%1").arg(Round)));
    QSignalSpy snoozed(&notices, &NoticeService::Snoozed);
    QSignalSpy dismissed(&notices, &NoticeService::Dismissed);
    notices.Show(Notice{3, QStringLiteral("stand-up"), {}});
    notices.Show(Notice{5, QStringLiteral("retro"), {}});
    // With both calls answered, the ids 41 and 42 are given out before the signals below use them.
    QTRY_COMPARE(Server->Calls.size(), 2);
    // Another program's notification is none of ours.
    Signal("ActionInvoked", {uint(7), QStringLiteral("snooze")});
    Signal("ActionInvoked", {uint(41), QStringLiteral("snooze")});
    Signal("ActionInvoked", {uint(42), QStringLiteral("dismiss")});
    // The dismissal was sent last, so once it is in, the two signals before it have been handled
    // as well. One snooze in the next check therefore proves that id 7 was ignored.
    QTRY_COMPARE(dismissed.size(), 1);
    QCOMPARE(snoozed.size(), 1);
    // The signal carries the notice's own number, 3, not the server's id 41.
    QCOMPARE(snoozed[0][0].toInt(), 3);
    QCOMPARE(dismissed[0][0].toInt(), 5);
    // An answered notification is also closed at the server. Those are calls of their own, so they
    // are waited for again.
    QTRY_COMPARE(Server->Closed, (QList<uint>{41, 42}));
}

void NoticesTest::noServerFails()
{
    // The service name is not claimed in this test, so the bus has nobody to pass the call to and
    // the error comes back later.
    DBusNotices notices(QDBusConnection::connectToBus(Address, QStringLiteral("bar%1").arg(Round)));
    QSignalSpy failed(&notices, &NoticeService::Failed);
    notices.Show(Notice{3, QStringLiteral("stand-up"), {}});
    QTRY_COMPARE(failed.size(), 1);
    // The signal carries the whole notice, so a receiver can show it some other way.
    QCOMPARE(failed[0][0].value<Notice>().Title, QStringLiteral("stand-up"));
    // Not connected at all: told at once.
    DBusNotices none(QDBusConnection(QStringLiteral("nothing")));
    QSignalSpy alsoFailed(&none, &NoticeService::Failed);
    none.Show(Notice{});
    // Checked without waiting: the failure has to be signalled inside Show itself, so the spy must
    // be in place before the call.
    QCOMPARE(alsoFailed.size(), 1);
}

QTEST_GUILESS_MAIN(NoticesTest)
#include "tst_notices.moc"
