/*
 * Checks the decisions made before any window exists: which platform to use, which command-line
 * options belong to Qt, and whether this session already has a bar. The choice is tested on
 * made-up facts, with functions standing in for the looks at the two servers, so no real display
 * is touched. The other tests use real child processes, descriptors and temporary folders. The
 * session lock test relies on the child-process helper, which has a test of its own here.
 */
#include "desktop/displayserver.h"
#include "desktop/sessionclaim.h"
#include "platform/posix/childlook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>

#include <sys/socket.h>
#include <unistd.h>

// The two answer types are columns of the choice table, so Qt's meta-type system has to know them.
Q_DECLARE_METATYPE(WaylandAnswer)
Q_DECLARE_METATYPE(X11Answer)

// Which way the bar reaches the desktop, decided before Qt starts, and what it says when it
// cannot.
class DisplayServerTest : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void qtOptions_data();
    void qtOptions();
    void looksThatNeverEnd();
    void openSockets();
    void oneLockWhateverTheSpelling_data();
    void oneLockWhateverTheSpelling();
    void oneBarPerWaylandSession();
};

void DisplayServerTest::choice_data()
{
    QTest::addColumn<QString>("forced");  // QT_QPA_PLATFORM or -platform
    QTest::addColumn<QString>("wayland"); // WAYLAND_DISPLAY
    QTest::addColumn<QString>("x11");     // DISPLAY
    QTest::addColumn<bool>("built");      // with Wayland docking
    QTest::addColumn<bool>("plugin");     // Qt's Wayland platform installed
    QTest::addColumn<WaylandAnswer>("compositor");
    QTest::addColumn<X11Answer>("server");
    QTest::addColumn<QString>("platform"); // chosen
    QTest::addColumn<QString>("note");     // a part of what is said, or empty for nothing
    QTest::addColumn<QString>("error");    // a part of the error, or empty for none

    // These are the answers a look would give if it were made. A row may hold one that must not
    // decide the outcome, such as a layer shell in a build without Wayland.
    const auto layer = WaylandAnswer::LayerShell, noLayer = WaylandAnswer::NoLayerShell,
               gone = WaylandAnswer::Unreachable, silentW = WaylandAnswer::Silent;
    const auto up = X11Answer::Reached, down = X11Answer::Unreachable,
               noScreen = X11Answer::NoSuchScreen, silentX = X11Answer::Silent;
    QTest::newRow("X11") << ""
                         << ""
                         << ":0" << true << true << gone << up << "xcb"
                         << ""
                         << "";
    // An unset DISPLAY is still quoted in the error, as an empty value after the equals sign.
    QTest::newRow("no display at all") << ""
                                       << ""
                                       << "" << true << true << gone << down << ""
                                       << ""
                                       << "cannot connect to the X display (DISPLAY=)";
    QTest::newRow("a screen the server lacks") << ""
                                               << ""
                                               << ":0.1" << true << true << gone << noScreen << ""
                                               << ""
                                               << "DISPLAY=:0.1 has no such screen";
    QTest::newRow("a display that never answers") << ""
                                                  << ""
                                                  << ":7" << true << true << gone << silentX << ""
                                                  << ""
                                                  << "does not answer; gave up after 5 s";
    // Wayland with a layer shell wins even though the X server can be reached too.
    QTest::newRow("sway, KDE, labwc: the layer shell")
        << ""
        << "wayland-1"
        << ":0" << true << true << layer << up << "wayland"
        << ""
        << "";
    QTest::newRow("the layer shell, no XWayland")
        << ""
        << "wayland-1"
        << "" << true << true << layer << down << "wayland"
        << ""
        << "";
    // Falling back is no failure: the platform is chosen, the reason goes into the note and the
    // error stays empty.
    QTest::newRow("GNOME: XWayland, and why")
        << ""
        << "wayland-0"
        << ":0" << true << true << noLayer << up << "xcb"
        << "no layer shell (zwlr_layer_shell_v1) to dock on; docking through XWayland"
        << "";
    // With nothing to fall back on, the same reason becomes an error, and no platform is chosen.
    QTest::newRow("GNOME without XWayland")
        << ""
        << "wayland-0"
        << "" << true << true << noLayer << down << ""
        << ""
        << "no layer shell (zwlr_layer_shell_v1) to dock on, and no X display is set";
    // The compositor would do, but Qt could not use it without its plugin, so the missing plugin
    // decides and the note says so.
    QTest::newRow("no Qt Wayland platform: XWayland")
        << ""
        << "wayland-1"
        << ":0" << true << false << layer << up << "xcb"
        << "qt6-wayland); docking through XWayland"
        << "";
    QTest::newRow("a compositor that does not answer: XWayland")
        << ""
        << "wayland-1"
        << ":0" << true << true << silentW << up << "xcb"
        << "does not answer; gave up after 5 s; docking through XWayland"
        << "";
    // Here the fallback is silent, unlike in the row with the missing plugin.
    QTest::newRow("built without Wayland: XWayland, as always")
        << ""
        << "wayland-1"
        << ":0" << false << true << layer << up << "xcb"
        << ""
        << "";
    // The platform column holds only what the bar picks itself. A forced platform leaves it empty
    // even when all is well, so only the error tells a failure.
    QTest::newRow("forced X11") << "xcb"
                                << "wayland-1"
                                << ":0" << true << true << layer << up << ""
                                << ""
                                << "";
    // Forcing a platform does not skip the check that its server can be reached.
    QTest::newRow("forced X11, unreachable") << "xcb"
                                             << "wayland-1"
                                             << ":5" << true << true << layer << down << ""
                                             << ""
                                             << "cannot connect to the X display (DISPLAY=:5)";
    QTest::newRow("forced Wayland without the plugin") << "wayland"
                                                       << "wayland-1"
                                                       << ":0" << true << false << layer << up << ""
                                                       << ""
                                                       << "Qt's Wayland platform is not installed";
    QTest::newRow("forced Wayland, nobody there")
        << "wayland"
        << "wayland-9"
        << "" << true << true << gone << down << ""
        << ""
        << "cannot connect to the Wayland compositor (WAYLAND_DISPLAY=wayland-9)";
    // Forced Wayland does not turn to X11 for want of a layer shell. The bar goes on undocked,
    // which is worth a note but not an error.
    QTest::newRow("forced Wayland on GNOME: a window, and why")
        << "wayland"
        << "wayland-0"
        << "" << true << true << noLayer << down << ""
        << "no layer shell (zwlr_layer_shell_v1) to dock on; the bar is an ordinary window"
        << "";
    // Nobody answers on Wayland, but xcb is next in the list and its server is up, so there is
    // nothing to report.
    QTest::newRow("the first of a list that starts") << "wayland;xcb"
                                                     << "wayland-9"
                                                     << ":0" << true << true << gone << up << ""
                                                     << ""
                                                     << "";
    // WAYLAND_SOCKET: "socket N" stands for a descriptor handed over, 99 for one that is none.
    QTest::newRow("a connection handed over") << ""
                                              << "socket 5"
                                              << "" << true << true << gone << down << "wayland"
                                              << ""
                                              << "";
    // The compositor column says layer shell, yet the bad descriptor decides. With no X display to
    // turn to, that is an error.
    QTest::newRow("a bad WAYLAND_SOCKET, no X display")
        << ""
        << "socket 99"
        << "" << true << true << layer << down << ""
        << ""
        << "WAYLAND_SOCKET=99 is no connection to a Wayland compositor";
    // The same bad descriptor is only a note once an X server can take over.
    QTest::newRow("a bad WAYLAND_SOCKET: XWayland, and why")
        << ""
        << "socket 99"
        << ":0" << true << true << layer << up << "xcb"
        << "WAYLAND_SOCKET=99"
        << "";
    QTest::newRow("forced Wayland, a bad WAYLAND_SOCKET")
        << "wayland"
        << "socket 99"
        << "" << true << true << layer << down << ""
        << ""
        << "WAYLAND_SOCKET=99";
    // A platform that needs neither server gives no error, although both are unreachable.
    QTest::newRow("offscreen") << "offscreen"
                               << ""
                               << "" << true << true << gone << down << ""
                               << ""
                               << "";
}

void DisplayServerTest::choice()
{
    QFETCH(QString, forced);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(bool, built);
    QFETCH(bool, plugin);
    QFETCH(WaylandAnswer, compositor);
    QFETCH(X11Answer, server);
    QFETCH(QString, platform);
    QFETCH(QString, note);
    QFETCH(QString, error);
    DisplayFacts facts;
    facts.ForcedPlatform = forced;
    // The prefix is 7 characters long, so "socket 5" gives the text "5". WaylandDisplay is left
    // unset in this case, and only 99 counts as not open.
    if (wayland.startsWith(QLatin1String("socket "))) {
        facts.WaylandSocket = true;
        facts.WaylandSocketText = wayland.mid(7);
        facts.WaylandSocketOpen = facts.WaylandSocketText != u"99";
    } else {
        facts.WaylandDisplay = wayland;
    }
    facts.XDisplay = x11;
    facts.WaylandBuilt = built;
    facts.WaylandPlugin = plugin;
    int looks = 0;
    facts.LookAtWayland = [&] {
        ++looks;
        return compositor;
    };
    facts.LookAtX11 = [&] {
        ++looks;
        return server;
    };
    // The translation function hands its text back unchanged, so the table can quote the messages
    // in English.
    const DisplayChoice choice =
        ChooseDisplay(facts, [](const char* text) { return QString::fromUtf8(text); });
    QCOMPARE(choice.Platform, platform);
    // An empty expectation means that nothing may be said; otherwise a matching part is enough.
    // The error is judged the same way.
    QVERIFY2(note.isEmpty() ? choice.Note.isEmpty() : choice.Note.contains(note),
             qPrintable(choice.Note));
    QVERIFY2(error.isEmpty() ? choice.Error.isEmpty() : choice.Error.contains(error),
             qPrintable(choice.Error));
    // An error has to be a single line that begins with the program's name.
    if (!choice.Error.isEmpty()) {
        QVERIFY(choice.Error.startsWith(QLatin1String("klemora: ")));
        QVERIFY(!choice.Error.contains(u'\n'));
    }
    QVERIFY(looks <= 2); // each server looked at once at most
}

// The own column is what remains for the program's parser once Qt's options are taken out; the
// program name stays first.
void DisplayServerTest::qtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::newRow("none") << QStringList{"klemora"} << QStringList{"klemora"} << ""
                          << "";
    QTest::newRow("-platform offscreen")
        << QStringList{"klemora", "-platform", "offscreen"} << QStringList{"klemora"} << "offscreen"
        << "";
    // One dash or two are accepted, and the value may follow an equals sign or be the next
    // argument.
    QTest::newRow("--platform=wayland and -display")
        << QStringList{"klemora", "--platform=wayland", "-display", ":1"} << QStringList{"klemora"}
        << "wayland"
        << ":1";
    // Options of Qt that name neither platform nor display are taken out as well, but leave both
    // results empty.
    QTest::newRow("style, reverse, and ours")
        << QStringList{"klemora", "-style=fusion", "-reverse", "--help"}
        << QStringList{"klemora", "--help"} << ""
        << "";
    QTest::newRow("unknown stays for our parser")
        << QStringList{"klemora", "-q", "--frobnicate"}
        << QStringList{"klemora", "-q", "--frobnicate"} << ""
        << "";
    // Without a value the option is not taken as Qt's: it stays in the list and no platform is
    // reported.
    QTest::newRow("a value missing at the end")
        << QStringList{"klemora", "-platform"} << QStringList{"klemora", "-platform"} << ""
        << "";
}

void DisplayServerTest::qtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, own);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    const QtOptions options = SplitQtOptions(arguments);
    QCOMPARE(options.Own, own);
    QCOMPARE(options.Platform, platform);
    QCOMPARE(options.Display, display);
}

void DisplayServerTest::looksThatNeverEnd()
{
    // A look that ends in time hands back its own number; nullopt is kept for one that was given
    // up.
    QCOMPARE(LookInChild([] { return 7; }, 5000), std::optional<int>(7));
    // A look that hangs (a socket nobody answers) is given up, and the child ended.
    QElapsedTimer waited;
    waited.start();
    // pause() waits for a signal, so only the 300 ms limit can end this look. The bound of 3
    // seconds leaves room for a slow machine.
    QCOMPARE(LookInChild(
                 [] {
                     ::pause();
                     return 0;
                 },
                 300),
             std::nullopt);
    QVERIFY(waited.elapsed() < 3000);
    // The program ending: a look under way is given up at once.
    const std::atomic<bool> stop{true};
    waited.restart();
    // The flag is set before the look begins. Finishing in under 30 seconds, with a limit of 60,
    // shows that the flag ended it and not the time.
    QCOMPARE(LookInChild(
                 [] {
                     ::pause();
                     return 0;
                 },
                 60000, &stop),
             std::nullopt);
    QVERIFY(waited.elapsed() < 30000);
    // The child holds none of the parent's files (a display connection among them).
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    const int held = ends[1];
    // fcntl gives -1 for a descriptor that is not open, so the child answers 0 when the pipe's end
    // is closed there. The parent still has it open at this point.
    QCOMPARE(LookInChild([held] { return ::fcntl(held, F_GETFD) == -1 ? 0 : 1; }, 5000),
             std::optional<int>(0));
    ::close(ends[0]);
    ::close(ends[1]);
}

void DisplayServerTest::openSockets()
{
    int ends[2];
    QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0);
    QVERIFY(NamesAnOpenSocket(QString::number(ends[0])));
    ::close(ends[0]);
    ::close(ends[1]);
    // The number is still in ends, but it names nothing any more: being a valid number is not
    // enough.
    QVERIFY(!NamesAnOpenSocket(QString::number(ends[0]))); // closed now
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(!NamesAnOpenSocket(QString::number(file.handle()))); // a file, no socket
    // Empty, not a number, negative, and too large for an int: each must be turned down.
    for (const char* text : {"", "abc", "-1", "99999999999"})
        QVERIFY2(!NamesAnOpenSocket(QString::fromLatin1(text)), text);
}

// However WAYLAND_DISPLAY spells the same socket, the key must be the same; otherwise two bars
// could each hold a lock of their own in one session.
void DisplayServerTest::oneLockWhateverTheSpelling_data()
{
    QTest::addColumn<QString>("display"); // WAYLAND_DISPLAY; %R the runtime folder
    QTest::addColumn<QString>("key");
    QTest::newRow("a name") << "wayland-1"
                            << "wayland-1";
    QTest::newRow("its path") << "%R/wayland-1"
                              << "wayland-1";
    QTest::newRow("a dot") << "%R/./wayland-1"
                           << "wayland-1";
    QTest::newRow("a folder and back") << "%R/sub/../wayland-1"
                                       << "wayland-1";
    QTest::newRow("a link to it") << "%R/sub/link"
                                  << "wayland-1";
    // With no name given, the key is that of Wayland's default socket, wayland-0.
    QTest::newRow("unset") << ""
                           << "wayland-0";
}

void DisplayServerTest::oneLockWhateverTheSpelling()
{
    QFETCH(QString, display);
    QFETCH(QString, key);
    QTemporaryDir runtime;
    QVERIFY(QDir(runtime.path()).mkpath(QStringLiteral("sub")));
    QFile socket(runtime.filePath(QStringLiteral("wayland-1")));
    QVERIFY(socket.open(QIODevice::WriteOnly)); // what stands there does not matter, its path does
    // The link's target is relative to the folder sub, so sub/link leads back to wayland-1 in the
    // runtime folder.
    QVERIFY(
        QFile::link(QStringLiteral("../wayland-1"), runtime.filePath(QStringLiteral("sub/link"))));
    // The rows are written before the temporary folder exists, so its path is put in here.
    display.replace(QStringLiteral("%R"), runtime.path());
    // The variable is first turned into a socket path, and both the key and the lock's name are
    // taken from that path.
    const QString path = WaylandSocketPath(runtime.path(), display);
    QCOMPARE(WaylandSessionKey(runtime.path(), path), key);
    QCOMPARE(SessionLockPath(QStringLiteral("klemora"), runtime.path(), path),
             runtime.path() + QStringLiteral("/klemora-") + key + QStringLiteral(".lock"));
}

// Covers the lock's name first and then the claim. A socket outside the runtime folder has its
// slashes turned into underscores, so /tmp/w/wayland-2 becomes _tmp_w_wayland-2 and needs no
// subfolders.
void DisplayServerTest::oneBarPerWaylandSession()
{
    QTemporaryDir runtime;
    QCOMPARE(
        SessionLockPath(QStringLiteral("klemora"), runtime.path(), QStringLiteral("wayland-1")),
        runtime.path() + QStringLiteral("/klemora-wayland-1.lock"));
    // A socket given as a path of its own stays one file name.
    QCOMPARE(SessionLockPath(QStringLiteral("klemora"), QStringLiteral("/run/user/1000"),
                             QStringLiteral("/tmp/w/wayland-2")),
             QStringLiteral("/run/user/1000/klemora-_tmp_w_wayland-2.lock"));
    // Without a runtime folder there is no place for a lock, and the path comes back empty.
    QCOMPARE(SessionLockPath(QStringLiteral("klemora"), QString(), QStringLiteral("wayland-1")),
             QString());

    const QString path =
        SessionLockPath(QStringLiteral("klemora"), runtime.path(), QStringLiteral("wayland-1"));
    // This process has to take the lock first, as the child's attempt below must find it held.
    QCOMPARE(ClaimSessionLock(path), DisplayClaim::Claimed);
    // Another process sees it held, until this one ends.
    const std::optional<int> other =
        LookInChild([&path] { return int(ClaimSessionLock(path)); }, 5000);
    QCOMPARE(other, std::optional<int>(int(DisplayClaim::HeldByAnother)));
    // A lock file that cannot be created gets an answer of its own, so it is not mistaken for
    // another bar already running.
    QCOMPARE(ClaimSessionLock(runtime.path() + QStringLiteral("/no/such/folder/x.lock")),
             DisplayClaim::NotClaimable);
}

// Runs without a GUI application, so these tests need no display server themselves.
QTEST_GUILESS_MAIN(DisplayServerTest)
#include "tst_displayserver.moc"
