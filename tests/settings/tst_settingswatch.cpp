// The settings file watched as people and programs change it: real files, real links, the
// kernel's notifications.
#include "settings/settingswatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Runs a SettingsWatch against real files in a temporary folder and checks that its Settled signal
// follows each kind of change. One test is driven by a table: a row names the starting layout and
// the change, the layout is built, the watch and a signal spy are set up, and only then is the
// change made. The other test feeds a file piece by piece from a timer and expects a single
// signal. Both wait with the event loop running, and each run gets its own folder.
class SettingsWatchTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void noticesEveryWayOfChanging_data();
    void noticesEveryWayOfChanging();
    void waitsForASlowWriter();

private:
    // Returns void because QVERIFY and QCOMPARE leave the function with a bare return when they
    // fail.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }
    QString In(const QString& name) const { return Dir->path() + u'/' + name; }

    QTemporaryDir* Dir = nullptr;
};

void SettingsWatchTest::init()
{
    // Qt Test calls init and cleanup around every data row, so no row sees files left by another.
    Dir = new QTemporaryDir;
}

void SettingsWatchTest::cleanup()
{
    delete Dir;
}

void SettingsWatchTest::noticesEveryWayOfChanging_data()
{
    QTest::addColumn<QString>("layout"); // what is there before
    QTest::addColumn<QString>("change");
    QTest::newRow("written in place") << "file" << "in place";
    QTest::newRow("renamed over, as editors save") << "file" << "rename";
    QTest::newRow("renamed over twice") << "file" << "rename twice";
    QTest::newRow("made where there was none") << "none" << "in place";
    QTest::newRow("folder made, then the file") << "no folder" << "in place";
    QTest::newRow("through a link, renamed over") << "link" << "rename";
    QTest::newRow("through a link, in place") << "link" << "in place";
    QTest::newRow("link pointed elsewhere") << "link" << "relink";
    QTest::newRow("removed") << "file" << "remove";
}

void SettingsWatchTest::noticesEveryWayOfChanging()
{
    QFETCH(QString, layout);
    QFETCH(QString, change);
    QVERIFY(QDir().mkpath(In(QStringLiteral("dotfiles"))));
    const QString folder = In(QStringLiteral("config"));
    const QString file = folder + QStringLiteral("/klemora.conf");
    if (layout != u"no folder")
        QVERIFY(QDir().mkpath(folder));
    // Where the content really is.
    QString real = file;
    if (layout == u"file") {
        Write(file, "[General]\ncount=0\n");
    } else if (layout == u"link") {
        // From here the writes go to the target, while the watch is still given the path of the
        // link.
        real = In(QStringLiteral("dotfiles/klemora.conf"));
        Write(real, "[General]\ncount=0\n");
        // A relative target is resolved from the link's own folder:
        // config/../dotfiles/klemora.conf is dotfiles/klemora.conf.
        QVERIFY(QFile::link(QStringLiteral("../dotfiles/klemora.conf"), file));
    }
    SettingsWatch watch(file, 50);
    QSignalSpy settled(&watch, &SettingsWatch::Settled);
    const auto changeOnce = [&] {
        if (change == u"in place") {
            if (layout == u"no folder")
                QVERIFY(QDir().mkpath(folder));
            Write(real, "[General]\ncount=1\n");
        } else if (change.startsWith(u"rename")) {
            Write(real + QStringLiteral(".new"), "[General]\ncount=2\n");
            // std::rename replaces an existing target in one step, whereas QFile::rename refuses
            // to overwrite.
            QVERIFY(std::rename(qPrintable(real + QStringLiteral(".new")), qPrintable(real)) == 0);
        } else if (change == u"relink") {
            Write(In(QStringLiteral("dotfiles/other.conf")), "[General]\ncount=3\n");
            // This removes the link and not its target; QFile::link would fail if the name were
            // still taken.
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::link(QStringLiteral("../dotfiles/other.conf"), file));
        } else if (change == u"remove") {
            QVERIFY(QFile::remove(file));
        }
    };
    changeOnce();
    // At least one, since a single change can take several steps, such as creating a file and then
    // filling it.
    QTRY_VERIFY(settled.count() >= 1);
    if (change == u"rename twice") {
        // The file renamed over is another file: it is watched as well as the first.
        settled.clear();
        changeOnce();
        QTRY_VERIFY(settled.count() >= 1);
    }
    if (change == u"relink") {
        // The new target is watched too.
        settled.clear();
        Write(In(QStringLiteral("dotfiles/other.conf")), "[General]\ncount=4\n");
        QTRY_VERIFY(settled.count() >= 1);
    }
}

void SettingsWatchTest::waitsForASlowWriter()
{
    // A writer that pauses between its pieces is waited for: one signal, after the last piece.
    const QString file = In(QStringLiteral("klemora.conf"));
    Write(file, "");
    SettingsWatch watch(file, 3000);
    QSignalSpy settled(&watch, &SettingsWatch::Settled);
    QFile writer(file);
    QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
    int pieces = 0;
    QTimer slow;
    slow.setInterval(20);
    connect(&slow, &QTimer::timeout, this, [&] {
        QCOMPARE(settled.count(), 0);
        writer.write(QByteArray("[button") + QByteArray::number(++pieces) + "]\ncaption=x\n");
        // Without the flush, QFile could hold the small pieces in its buffer and the file would
        // not grow at each tick.
        writer.flush();
        if (pieces == 10)
            slow.stop();
    });
    slow.start();
    // Ten pieces 20 ms apart take about 200 ms. The writer is still open here, so the signal has
    // to come without the file being closed.
    QTRY_VERIFY_WITH_TIMEOUT(settled.count() >= 1, 20000);
    QCOMPARE(pieces, 10);
    QCOMPARE(settled.count(), 1);
}

QTEST_GUILESS_MAIN(SettingsWatchTest)
#include "tst_settingswatch.moc"
