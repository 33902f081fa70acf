// The autostart entry as the session starter finds it: real files and links in a folder of
// the test's own, each entry written checked by desktop-file-validate where it is installed.
#include "platform/posix/autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Qt calls init and cleanup around each test and each row of its table, so every case starts with
// a new folder and leaves nothing for the next.
class AutostartTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void whenItIsOn_data();
    void whenItIsOn();
    void turnedOnAndOff_data();
    void turnedOnAndOff();
    void execQuoting_data();
    void execQuoting();
    void saysWhereItCannotWrite();

private:
    // Replaces what the file held. It returns nothing because a failed QVERIFY leaves by a bare
    // return, and that ends this helper, not the test that called it.
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // A file that cannot be opened reads as empty, so the checks for some content then fail in the
    // test.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Folder() const { return Dir->path() + QStringLiteral("/autostart"); }
    // Outside the autostart folder, so the tests that remove that folder keep the menu entry.
    QString Menu() const { return Dir->path() + QStringLiteral("/klemora-menu.desktop"); }

    // Made in init and deleted in cleanup; the helpers above may be used only between the two.
    QTemporaryDir* Dir = nullptr;
};

void AutostartTest::init()
{
    Dir = new QTemporaryDir;
    QVERIFY(QDir().mkpath(Folder()));
    Write(Menu(), "[Desktop Entry]\nType=Application\nName=Klemora\nExec=klemora\n");
}

void AutostartTest::cleanup()
{
    // Deleting the object also removes the folder on disk with the entries and links in it.
    delete Dir;
}

void AutostartTest::whenItIsOn_data()
{
    QTest::addColumn<QString>("there"); // in the folder as klemora.desktop
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("on");
    const QByteArray plain = "[Desktop Entry]\nType=Application\nName=Klemora\nExec=klemora\n";
    QTest::newRow("nothing") << "" << QByteArray() << false;
    QTest::newRow("a file") << "file" << plain << true;
    // Spaces around the equals sign must not hide the key. The next rows show that its value
    // counts, not its presence, and that it counts only in the entry's main group.
    QTest::newRow("hidden") << "file" << plain + "Hidden = true\n" << false;
    QTest::newRow("hidden=false") << "file" << plain + "Hidden=false\n" << true;
    QTest::newRow("hidden in another group")
        << "file" << plain + "\n[Desktop Action x]\nHidden=true\n"
        << true;
    QTest::newRow("the menu entry linked") << "link" << QByteArray() << true;
    // The link itself exists in the folder, but with no file behind it there is nothing to start,
    // so it counts as off.
    QTest::newRow("a link to nothing") << "dangling" << QByteArray() << false;
}

void AutostartTest::whenItIsOn()
{
    QFETCH(QString, there);
    QFETCH(QByteArray, content);
    QFETCH(bool, on);
    // Works on the folder it is given, so the user's own autostart entries are not touched.
    const Autostart autostart(Folder());
    if (there == u"file")
        Write(autostart.EntryPath(), content);
    else if (there == u"link")
        QVERIFY(QFile::link(Menu(), autostart.EntryPath()));
    else if (there == u"dangling")
        QVERIFY(QFile::link(Dir->path() + QStringLiteral("/gone.desktop"), autostart.EntryPath()));
    QCOMPARE(autostart.IsOn(), on);
}

void AutostartTest::turnedOnAndOff_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("nothing there") << "";
    QTest::newRow("a hidden entry") << "hidden";
    QTest::newRow("the menu entry linked") << "link";
    QTest::newRow("no folder yet") << "no folder";
}

// Whatever was there before, turning on must leave a plain file that starts the given program, and
// turning off must leave no entry.
void AutostartTest::turnedOnAndOff()
{
    QFETCH(QString, before);
    const Autostart autostart(Folder());
    if (before == u"hidden")
        Write(autostart.EntryPath(),
              "[Desktop Entry]\nType=Application\nName=K\nExec=k\nHidden=true\n");
    else if (before == u"link")
        QVERIFY(QFile::link(Menu(), autostart.EntryPath()));
    else if (before == u"no folder")
        QVERIFY(QDir(Folder()).removeRecursively());
    // The space forces a quoted Exec value. No such program is created, so turning on does not
    // depend on its being there.
    const QString program = Dir->path() + QStringLiteral("/my programs/klemora");
    // TurnOn and TurnOff return the error text, which is empty when they succeed.
    QCOMPARE(autostart.TurnOn(program), QString());
    QVERIFY(autostart.IsOn());
    // The link has to be replaced by a file; writing through it would change the menu entry it
    // leads to.
    QVERIFY(!QFileInfo(autostart.EntryPath()).isSymLink());
    const QByteArray written = Read(autostart.EntryPath());
    // The line breaks on both sides make the match cover the whole Exec line.
    QVERIFY2(written.contains("\nExec=\"" + program.toUtf8() + "\"\n"), written.constData());
    // What a link led to is left as it was.
    QVERIFY(Read(Menu()).contains("Exec=klemora\n"));
    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The check is left out where the tool is not installed; the other checks still run.
    if (!validate.isEmpty()) {
        QProcess check;
        check.start(validate, {autostart.EntryPath()});
        QVERIFY(check.waitForFinished());
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }
    QCOMPARE(autostart.TurnOff(), QString());
    QVERIFY(!autostart.IsOn());
    QVERIFY(!QFileInfo::exists(autostart.EntryPath()));
    // Having no entry to remove is a success, so turning off can be repeated.
    QCOMPARE(autostart.TurnOff(), QString()); // already off
    QVERIFY(QFileInfo::exists(Menu()));
}

// There are two layers of escaping. Within the quotes a quote, dollar or backslash gets a
// backslash before it, and then the desktop file's string rules double each backslash. So a dollar
// has two before it, and a single backslash becomes four.
void AutostartTest::execQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/klemora"
                           << "/usr/bin/klemora";
    QTest::newRow("a space") << "/opt/my apps/klemora"
                             << "\"/opt/my apps/klemora\"";
    QTest::newRow("a quote and a dollar") << "/opt/a\"b$c/klemora"
                                          << "\"/opt/a\\\\\"b\\\\$c/klemora\"";
    QTest::newRow("a backslash") << "/opt/a\\b/klemora"
                                 << "\"/opt/a\\\\\\\\b/klemora\"";
    // A percent sign begins a field code in Exec, so a literal one is doubled. That alone needs no
    // quotes.
    QTest::newRow("a percent") << "/opt/100%/klemora"
                               << "/opt/100%%/klemora";
    // A path with a line break gets no Exec value at all, and the empty result says so.
    QTest::newRow("a line break") << "/opt/a\nb/klemora"
                                  << "";
}

void AutostartTest::execQuoting()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(Autostart::ExecValue(program), exec);
}

void AutostartTest::saysWhereItCannotWrite()
{
    // A file where the folder should be: root may write anywhere else.
    QVERIFY(QDir(Folder()).removeRecursively());
    Write(Folder(), "not a folder");
    const Autostart autostart(Folder());
    const QString error = autostart.TurnOn(QStringLiteral("/usr/bin/klemora"));
    // The message must name the folder, so that the user can see where the entry could not be
    // written.
    QVERIFY2(error.contains(Folder()), qPrintable(error));
    QVERIFY(!autostart.IsOn());
}

QTEST_GUILESS_MAIN(AutostartTest)
#include "tst_autostart.moc"
