#include "errors.h"
#include "fakes.h"
#include "reglink.h"
#include "storedsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Real files in a temporary XDG_CONFIG_HOME.
class SettingsStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileLayout();
    void integerRule_data();
    void integerRule();
    void booleanRule_data();
    void booleanRule();
    void missingDataGivesDefaults();
    void textsAsWritten();
    void typedValueIsAnError();
    void namesAreCaseSensitive();
    void seesOtherWritersAtOnce();
    void workedExample();
    void clockDefaultsAndEmptyValues();
    void offsetsFollowTheSeparator();
    void partialLoadKeepsTheRest();
    void partialLoadThenListChanged();
    void hugeCountIsBounded();
    void readOnlyFileAndFolder();
    void junkIsKeptAside();
    void killDuringSaves();

private:
    QString Raw() const;
    void WriteRaw(const QByteArray& content) const;
    StoredClock Clock(const QString& caption, float offset, bool dst) const
    {
        return {caption, offset, dst};
    }

    QTemporaryDir* Dir = nullptr;
    TRegLink* Store = nullptr;
    FakePlatform* Platform = nullptr;
};

void SettingsStoreTest::init()
{
    Dir = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", Dir->path().toUtf8());
    Platform = new FakePlatform;
    Store = new TRegLink(nullptr);
    Store->ProgramName = QStringLiteral("klemora");
    Store->CompanyName = QStringLiteral("dorvani software");
}

void SettingsStoreTest::cleanup()
{
    delete Store;
    delete Platform;
    delete Dir;
}

QString SettingsStoreTest::Raw() const
{
    QFile file(Store->FileName());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void SettingsStoreTest::WriteRaw(const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(Store->FileName()).absolutePath());
    QFile file(Store->FileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

void SettingsStoreTest::fileLayout()
{
    QCOMPARE(Store->FileName(), Dir->path() + QStringLiteral("/dorvani software/klemora.conf"));
    // A write into a section creates the folder, the file and the group in one step.
    Store->WriteInteger(QStringLiteral("button1"), QStringLiteral("n"), -5);
    Store->WriteBool(QString(), QStringLiteral("flag"), true);
    QCOMPARE(Raw(), QStringLiteral("[General]\nflag=1\n\n[button1]\nn=-5\n"));
    // The empty section is the program's key itself.
    QCOMPARE(Store->ReadString(QString(), QStringLiteral("flag"), {}), QStringLiteral("1"));
    QCOMPARE(
        Store->ReadString(QStringLiteral("button1"), QStringLiteral("flag"), QStringLiteral("d")),
        QStringLiteral("d"));
}

void SettingsStoreTest::integerRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // 99: the default
    QTest::newRow("42") << "42" << 42;
    QTest::newRow("leading spaces") << "  42" << 42;
    QTest::newRow("trailing space") << "42 " << 99;
    QTest::newRow("0x1F") << "0x1F" << 31;
    QTest::newRow("0X1f") << "0X1f" << 31;
    QTest::newRow("$1f") << "$1f" << 31;
    QTest::newRow("0x alone") << "0x" << 99;
    QTest::newRow("space then 0x10") << " 0x10" << 99;
    QTest::newRow("-0x10") << "-0x10" << 99;
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << -1;
    QTest::newRow("$100000000") << "$100000000" << 99;
    QTest::newRow("max") << "2147483647" << 2147483647;
    QTest::newRow("min") << "-2147483648" << int(-2147483648LL);
    QTest::newRow("above max") << "2147483648" << 99;
    QTest::newRow("+7") << "+7" << 7;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("empty") << "" << 99;
    QTest::newRow("sign only") << "-" << 99;
    QTest::newRow("$ only") << "$" << 99;
    QTest::newRow("fraction") << "1.5" << 99;
    QTest::newRow("word") << "yes" << 99;
    QTest::newRow("tab before") << "\t5" << 99;
}

void SettingsStoreTest::integerRule()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    Store->WriteString(QString(), QStringLiteral("n"), text);
    QCOMPARE(Store->ReadString(QString(), QStringLiteral("n"), QStringLiteral("x")), text);
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("n"), 99), value);
}

void SettingsStoreTest::booleanRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whenDefaultFalse");
    QTest::addColumn<bool>("whenDefaultTrue");
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("2") << "2" << true << true;
    QTest::newRow("-1") << "-1" << true << true;
    QTest::newRow("0") << "0" << false << false;
    QTest::newRow("yes") << "yes" << false << true;
    QTest::newRow("true") << "true" << false << true;
    QTest::newRow("empty") << "" << false << true;
}

void SettingsStoreTest::booleanRule()
{
    QFETCH(QString, text);
    QFETCH(bool, whenDefaultFalse);
    QFETCH(bool, whenDefaultTrue);
    Store->WriteString(QStringLiteral("s"), QStringLiteral("b"), text);
    QCOMPARE(Store->ReadBool(QStringLiteral("s"), QStringLiteral("b"), false), whenDefaultFalse);
    QCOMPARE(Store->ReadBool(QStringLiteral("s"), QStringLiteral("b"), true), whenDefaultTrue);
}

void SettingsStoreTest::missingDataGivesDefaults()
{
    QCOMPARE(Store->ReadString(QStringLiteral("button9"), QStringLiteral("caption"),
                               QStringLiteral("ERROR")),
             QStringLiteral("ERROR"));
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 0);
    QVERIFY(!QFileInfo::exists(Store->FileName())); // reading creates nothing
    Store->WriteString(QString(), QStringLiteral("other"), QStringLiteral("x"));
    QCOMPARE(Store->ReadBool(QStringLiteral("nosuch"), QStringLiteral("usedst"), true), true);
    // An existing empty value is an empty text, but the default for numbers.
    Store->WriteString(QString(), QStringLiteral("empty"), QString());
    QCOMPARE(Store->ReadString(QString(), QStringLiteral("empty"), QStringLiteral("d")), QString());
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("empty"), 7), 7);
}

void SettingsStoreTest::textsAsWritten()
{
    const QStringList texts{
        QStringLiteral("Paris, France"),   QStringLiteral("  spaced  "),
        QStringLiteral("\"quoted\""),      QStringLiteral("@Variant(not really)"),
        QStringLiteral("line\nbreak"),     QStringLiteral("Zürich ⌚"),
        QStringLiteral("back\\slash"),     QStringLiteral("; not a comment"),
        QStringLiteral("[not a section]"), QStringLiteral("a=b")};
    for (int i = 0; i < texts.size(); ++i)
        Store->WriteString(QStringLiteral("t"), QString::number(i), texts[i]);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(Store->ReadString(QStringLiteral("t"), QString::number(i), {}), texts[i]);
    // Written by hand: commas, and no quotes.
    WriteRaw("[button1]\ncaption=Paris, France\noffset = 1 \n");
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("Paris, France"));
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("offset"), {}),
             QStringLiteral("1"));
    QVERIFY(!Store->TakeDamageReport());
}

void SettingsStoreTest::typedValueIsAnError()
{
    WriteRaw("[button1]\ncaption=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\noffset=@ByteArray(5)\n");
    for (const QString& name : {QStringLiteral("caption"), QStringLiteral("offset")}) {
        try {
            Store->ReadString(QStringLiteral("button1"), name, {});
            QFAIL("no error");
        } catch (const ERegistryException& e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid data type for '%1'").arg(name));
        }
    }
    // Writing over it replaces the value, whatever it was.
    Store->WriteString(QStringLiteral("button1"), QStringLiteral("caption"),
                       QStringLiteral("Oslo"));
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("Oslo"));
}

void SettingsStoreTest::namesAreCaseSensitive()
{
    Store->WriteInteger(QString(), QStringLiteral("count"), 3);
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("Count"), -1), -1);
    QCOMPARE(Store->ReadInteger(QStringLiteral("BUTTON1"), QStringLiteral("count"), -1), -1);
}

void SettingsStoreTest::seesOtherWritersAtOnce()
{
    Store->WriteInteger(QString(), QStringLiteral("count"), 1);
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 1);
    // Another process rewrites the file between two reads.
    QProcess sed;
    sed.start(QStringLiteral("sed"),
              {QStringLiteral("-i"), QStringLiteral("s/count=1/count=12/"), Store->FileName()});
    QVERIFY(sed.waitForFinished());
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 12);
    // …and our next write keeps what it wrote.
    Store->WriteBool(QString(), QStringLiteral("read_bool"), true);
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 12);
}

void SettingsStoreTest::workedExample()
{
    WriteOptions(*Store, StoredOptions{2, true, false});
    WriteClocks(
        *Store,
        {Clock(QStringLiteral("New York"), -5, true), Clock(QStringLiteral("Delhi"), 5.5f, false)},
        {});
    QCOMPARE(Raw(),
             QStringLiteral("[General]\ncount=2\nread_bool=1\ntime_format=2\nvariable_size=0\n\n"
                            "[button1]\ncaption=New York\noffset=-5\nusedst=1\n\n"
                            "[button2]\ncaption=Delhi\noffset=5.5\nusedst=0\n"));
    // Delhi moved up, then exit.
    WriteClocks(
        *Store,
        {Clock(QStringLiteral("Delhi"), 5.5f, false), Clock(QStringLiteral("New York"), -5, true)},
        {});
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("Delhi"));
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("offset"), {}),
             QStringLiteral("-5"));
    // New York deleted instead: button2 stays, unread.
    WriteClocks(*Store, {Clock(QStringLiteral("Delhi"), 5.5f, false)}, {});
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 1);
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("caption"), {}),
             QStringLiteral("New York"));

    const StoredOptions options = ReadOptions(*Store);
    QCOMPARE(options.TimeFormat, 2);
    QVERIFY(options.ShowDayName);
    QVERIFY(!options.VariableSize);
    QList<StoredClock> loaded;
    ClockLoad load;
    ReadClocks(
        *Store, [&](const StoredClock& c) { loaded << c; }, load);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].Caption, QStringLiteral("Delhi"));
    QCOMPARE(loaded[0].Offset, 5.5f);
    QCOMPARE(load.UnreadCount(), 0);
}

void SettingsStoreTest::clockDefaultsAndEmptyValues()
{
    WriteRaw("[General]\ncount=3\n[button1]\ncaption=\noffset=1\n[button2]\ncaption=B\nusedst=2\n");
    QList<StoredClock> loaded;
    ClockLoad load;
    ReadClocks(
        *Store, [&](const StoredClock& c) { loaded << c; }, load);
    QCOMPARE(loaded.size(), 3);
    QCOMPARE(loaded[0].Caption, QString());               // empty, not "ERROR"
    QCOMPARE(loaded[1].Offset, 0.0f);                     // missing offset: 0
    QVERIFY(loaded[1].UseDst);                            // 2 is true
    QCOMPARE(loaded[2].Caption, QStringLiteral("ERROR")); // no button3
    QVERIFY(!loaded[2].UseDst);
    // An empty offset stops the load.
    WriteRaw("[General]\ncount=2\n[button1]\ncaption=A\n[button2]\ncaption=B\noffset=\n");
    loaded.clear();
    try {
        ReadClocks(
            *Store, [&](const StoredClock& c) { loaded << c; }, load);
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("'' is not a valid floating point value"));
    }
    QCOMPARE(loaded.size(), 1);
    for (const QByteArray count : {"0", "-4", "many"}) {
        WriteRaw("[General]\ncount=" + count + "\n[button1]\ncaption=A\n");
        loaded.clear();
        ReadClocks(
            *Store, [&](const StoredClock& c) { loaded << c; }, load);
        QCOMPARE(loaded.size(), 0);
    }
}

void SettingsStoreTest::offsetsFollowTheSeparator()
{
    WriteClocks(*Store,
                {Clock(QStringLiteral("A"), -3.5f, false), Clock(QStringLiteral("B"), 5.1f, false)},
                {});
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("offset"), {}),
             QStringLiteral("5.09999990463257"));
    QList<StoredClock> loaded;
    ClockLoad load;
    ReadClocks(
        *Store, [&](const StoredClock& c) { loaded << c; }, load);
    QCOMPARE(loaded[1].Offset, 5.1f); // the same 32-bit value back
    Platform->Locale.Mutable().DecimalSeparator = u',';
    loaded.clear();
    try {
        ReadClocks(
            *Store, [&](const StoredClock& c) { loaded << c; }, load);
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QCOMPARE(e.Message(), QStringLiteral("'-3.5' is not a valid floating point value"));
    }
    // Whole hours read under either separator.
    WriteClocks(*Store, {Clock(QStringLiteral("A"), -5, false)}, {});
    loaded.clear();
    ReadClocks(
        *Store, [&](const StoredClock& c) { loaded << c; }, load);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].Offset, -5.0f);
}

void SettingsStoreTest::partialLoadKeepsTheRest()
{
    WriteRaw("[General]\ncount=4\n[button1]\ncaption=A\noffset=1\n[button2]\ncaption=B\noffset=x\n"
             "[button3]\ncaption=C\noffset=3\nusedst=1\n[button4]\ncaption=D\noffset=4\n");
    std::vector<StoredClock> list;
    ClockLoad load;
    QVERIFY_THROWS_EXCEPTION(EConvertError,
                             ReadClocks(
                                 *Store, [&](const StoredClock& c) { list.push_back(c); }, load));
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(load.FirstUnread, 2);
    QCOMPARE(load.LastUnread, 4);
    WriteClocks(*Store, list, load); // exit
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 4);
    // Mended by hand: every clock comes back.
    Store->WriteString(QStringLiteral("button2"), QStringLiteral("offset"), QStringLiteral("2"));
    list.clear();
    ReadClocks(
        *Store, [&](const StoredClock& c) { list.push_back(c); }, load);
    QCOMPARE(list.size(), std::size_t(4));
    QCOMPARE(list[2].Caption, QStringLiteral("C"));
    QVERIFY(list[2].UseDst);
}

void SettingsStoreTest::partialLoadThenListChanged()
{
    WriteRaw("[General]\ncount=3\n[button1]\ncaption=A\noffset=1\n"
             "[button2]\ncaption=@Variant(odd)\noffset=2\n[button3]\ncaption=C\noffset=3\n");
    for (const int listed : {0, 3}) { // the loaded clock deleted; or two clocks added
        std::vector<StoredClock> list(listed, Clock(QStringLiteral("N"), 0, false));
        const ClockLoad load{2, 3};
        WriteClocks(*Store, list, load);
        QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), listed + 2);
        QCOMPARE(Store->ReadString(QStringLiteral("button%1").arg(listed + 2),
                                   QStringLiteral("caption"), {}),
                 QStringLiteral("C"));
        QVERIFY_THROWS_EXCEPTION(ERegistryException,
                                 Store->ReadString(QStringLiteral("button%1").arg(listed + 1),
                                                   QStringLiteral("caption"), {}));
        // Back as it was for the next round.
        WriteRaw("[General]\ncount=3\n[button1]\ncaption=A\noffset=1\n"
                 "[button2]\ncaption=@Variant(odd)\noffset=2\n[button3]\ncaption=C\noffset=3\n");
    }
}

void SettingsStoreTest::hugeCountIsBounded()
{
    WriteRaw("[General]\ncount=2147483647\n");
    int added = 0;
    ClockLoad load;
    try {
        ReadClocks(
            *Store, [&](const StoredClock&) { ++added; }, load);
        QFAIL("no error");
    } catch (const ERegistryException& e) {
        QCOMPARE(
            e.Message(),
            QStringLiteral("The settings hold 2147483647 clocks; only the first 1000 were loaded"));
    }
    QCOMPARE(added, MaxStoredClocks);
    QCOMPARE(load.UnreadCount(), 0);
}

void SettingsStoreTest::readOnlyFileAndFolder()
{
    WriteOptions(*Store, StoredOptions{1, true, true});
    const QString file = Store->FileName();
    const QString folder = QFileInfo(file).absolutePath();
    // Root may write anything: check as an ordinary user.
    const auto check = [&]() -> bool {
        if (Store->ReadInteger(QString(), QStringLiteral("time_format"), 0) != 1)
            return false;
        try {
            Store->WriteInteger(QString(), QStringLiteral("time_format"), 3);
            return false;
        } catch (const ERegistryException& e) {
            return e.Message() ==
                   QStringLiteral("Failed to create key dorvani software\\klemora\\");
        }
    };
    const auto asUser = [&]() -> bool {
        if (geteuid() != 0)
            return check();
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    QFile::setPermissions(Dir->path(), QFile::Permissions(0x7777));
    QFile::setPermissions(folder, QFile::Permissions(0x7777));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QVERIFY2(asUser(), "read-only file");
    QFile::setPermissions(file, QFile::Permissions(0x6666));
    QFile::setPermissions(folder, QFile::Permissions(0x5555));
    QVERIFY2(asUser(), "read-only folder");
    QFile::setPermissions(folder, QFile::Permissions(0x7777));
}

void SettingsStoreTest::junkIsKeptAside()
{
    const QByteArray junk =
        "[General]\ncount=1\n\x01\xff\xfe garbage\n[button1]\ncaption=A\noffset=2\n";
    WriteRaw(junk);
    QList<StoredClock> loaded;
    ClockLoad load;
    ReadClocks(
        *Store, [&](const StoredClock& c) { loaded << c; }, load);
    QCOMPARE(loaded.size(), 1); // what can be read is read
    const std::optional<QString> report = Store->TakeDamageReport();
    QVERIFY(report);
    QVERIFY(!Store->TakeDamageReport()); // told once
    const QStringList copies = QDir(QFileInfo(Store->FileName()).absolutePath())
                                   .entryList({QStringLiteral("klemora.conf.damaged-*")});
    QCOMPARE(copies.size(), 1);
    QVERIFY(report->contains(copies[0]));
    WriteClocks(*Store, {Clock(QStringLiteral("A"), 2, false)}, {});
    QFile copy(QFileInfo(Store->FileName()).absolutePath() + u'/' + copies[0]);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), junk); // nothing the user wrote is lost
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("A"));
}

void SettingsStoreTest::killDuringSaves()
{
    // A child saves rounds of clocks in a loop and says when each round is done; it is killed
    // at a random moment. The file must parse and hold nothing older than the last done round.
    const int rounds = qEnvironmentVariableIsSet("CI") ? 15 : 30;
    for (int round = 0; round < rounds; ++round) {
        QProcess saver;
        saver.setProgram(QCoreApplication::applicationFilePath());
        saver.setArguments({QStringLiteral("--saver")});
        saver.start();
        QVERIFY(saver.waitForStarted());
        QTest::qWait(QRandomGenerator::global()->bounded(20, 200));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        saver.waitForFinished();
        const QStringList lines =
            QString::fromLatin1(saver.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        const int done = lines.isEmpty() ? -1 : lines.last().toInt();
        QFile file(Store->FileName());
        if (!file.exists()) {
            QCOMPARE(done, -1);
            continue;
        }
        QSettings check(Store->FileName(), QSettings::IniFormat);
        QCOMPARE(check.status(), QSettings::NoError);
        for (int n = 1; n <= 5; ++n) {
            const int seen = Store
                                 ->ReadString(QStringLiteral("button%1").arg(n),
                                              QStringLiteral("caption"), QStringLiteral("-1"))
                                 .toInt();
            QVERIFY2(
                seen >= done,
                qPrintable(
                    QStringLiteral("round %1 done, button%2 holds %3").arg(done).arg(n).arg(seen)));
        }
    }
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--saver") == 0) {
        QCoreApplication app(argc, argv);
        TRegLink store(nullptr);
        store.ProgramName = QStringLiteral("klemora");
        store.CompanyName = QStringLiteral("dorvani software");
        ClockLoad load;
        int start = 0;
        ReadClocks(
            store, [&](const StoredClock& c) { start = std::max(start, c.Caption.toInt() + 1); },
            load);
        for (int round = start;; ++round) {
            WriteClocks(store,
                        std::vector<StoredClock>(5, StoredClock{QString::number(round), 1, false}),
                        {});
            std::printf("%d\n", round);
            std::fflush(stdout);
        }
    }
    QCoreApplication app(argc, argv);
    SettingsStoreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsstore.moc"
