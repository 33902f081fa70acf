/*
 * Runs the settings store against real files: how values are written and read, and what becomes of
 * the file when it is damaged, changed by others, linked, locked, unwritable or caught in a killed
 * save. The tests reach the file through a TRegLink, either value by value or with ReadClocks,
 * WriteClocks, ReadOptions and WriteOptions, and compare its bytes and its neighbours in the
 * folder. Errors come as exceptions, and news of damage or changes as reports that are taken once.
 * init gives each test a new folder, fake platform and store. The program also starts itself as a
 * child that holds the lock or saves without end, so main looks at its arguments before the tests
 * run.
 */
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/posix/wholefile.h"
#include "settings/conffile.h"
#include "settings/reglink.h"
#include "settings/storedsettings.h"
#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared early because both the saver child in main and the test that judges its file use it.
// Given a round number, both sides must get exactly the same clocks.
std::vector<ClockRecord> SaverClocks(int round);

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
    void zones();
    void places_data();
    void places();
    void storedPlaces_data();
    void storedPlaces();
    void storedWorkingHours_data();
    void storedWorkingHours();
    void optionalValuesGoWithTheirClock();
    void oddFlags_data();
    void oddFlags();
    void shadingStoredOnlyWhenOff();
    void readOnlyFileAndFolder();
    void damagedFileKeptOnce_data();
    void damagedFileKeptOnce();
    void oneReplacePerSave();
    void failedSaveCommitsNothing();
    void linkAndPermissionsStay();
    void changedFileIsKept_data();
    void changedFileIsKept();
    void changesElsewhereTakenUpOrLeft_data();
    void changesElsewhereTakenUpOrLeft();
    void lockOfADeadProcess();
    void killedSavesLeaveWholeFiles();
    void fullDisk();
    void readOnlyMount();
    void lockWorksOnNetworkFileSystems();
    void linkLayouts_data();
    void linkLayouts();
    void pathKinds_data();
    void pathKinds();
    void handEdits_data();
    void handEdits();
    void leftoverOfAKilledSaveGoesAtStart();

private:
    // The file decoded as UTF-8, or an empty text if it cannot be opened. Tests with bytes that
    // are not UTF-8 compare with ReadBytes instead.
    QString Raw() const;
    QString Folder() const { return QFileInfo(Store->FileName()).absolutePath(); }
    // Files in the settings folder matching a pattern, sorted.
    QStringList Copies(const QString& pattern) const
    {
        return QDir(Folder()).entryList({pattern}, QDir::Files, QDir::Name);
    }
    // What lies beside the settings file, with copies named by their kind.
    QStringList Leftovers() const
    {
        // Files of one kind fold into one entry, whatever time is in their names; Copies gives the
        // real names and their number.
        QStringList left;
        for (QString name : QDir(Folder()).entryList(QDir::Files, QDir::Name)) {
            // The locks of the settings (and of the scratch store) stay for good.
            if (name == QLatin1String("klemora.conf") || name == QLatin1String("filler") ||
                name.endsWith(QLatin1String(".conf.lock")))
                continue;
            // For example klemora.conf.changed-20261216-140322 becomes klemora.conf.changed-*, so
            // a test need not know when the copy was made. An unfinished copy ending in .saving
            // folds the same way and so still shows up.
            for (const char* kind : {".damaged-", ".changed-"})
                if (name.contains(QLatin1String(kind)))
                    name = QStringLiteral("klemora.conf") + QLatin1String(kind) + u'*';
            if (!left.contains(name))
                left << name;
        }
        return left;
    }
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        // The marker keeps a file that cannot be opened from comparing equal to an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // A failed check inside returns to the caller, which goes on; the folder is made first, since
    // reading a store does not make it.
    void WriteRaw(const QByteArray& content) const;
    // Runs a check as an ordinary user (root may read and write anything): in a child process
    // as nobody when this runs as root.
    static bool AsOrdinaryUser(const std::function<bool()>& check)
    {
        if (geteuid() != 0)
            return check();
        // The child works on a copy of the memory, so what the check changes there is lost. Only
        // its exit status, and what it does to files, reaches the test.
        const pid_t child = fork();
        if (child == 0) {
            // The group goes first: once the user is no longer root, the process may not change
            // its group.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(2);
            // _exit skips exit handlers and static destructors, so the child does not run the
            // parent's clean-up or write out its buffered output a second time.
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal, or one that could not change its user, counts as a failed
        // check too.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // A store as the next start of the bar makes it.
    static std::unique_ptr<TRegLink> NewStore()
    {
        // Shares nothing with Store but the names, so it has to learn about the file by reading
        // it.
        auto store = std::make_unique<TRegLink>(nullptr);
        store->ProgramName = QStringLiteral("klemora");
        store->CompanyName = QStringLiteral("dorvani software");
        return store;
    }
    ClockRecord Clock(const QString& caption, float offset, bool dst) const
    {
        ClockRecord clock;
        clock.Caption = caption;
        clock.Offset = offset;
        clock.UseDst = dst;
        return clock;
    }

    // Made in init and deleted in cleanup, once per test. fullDisk puts another store in place of
    // Store, which cleanup then deletes.
    QTemporaryDir* Dir = nullptr;
    TRegLink* Store = nullptr;
    FakePlatform* Platform = nullptr;
};

void SettingsStoreTest::init()
{
    Dir = new QTemporaryDir;
    // Both folders lie within the temporary one, so that a run does not touch the settings or
    // state of the user who starts it.
    qputenv("XDG_CONFIG_HOME", Dir->path().toUtf8());
    qputenv("XDG_STATE_HOME", (Dir->path() + QStringLiteral("/state")).toUtf8());
    Platform = new FakePlatform;
    Store = new TRegLink(nullptr);
    Store->ProgramName = QStringLiteral("klemora");
    Store->CompanyName = QStringLiteral("dorvani software");
}

void SettingsStoreTest::cleanup()
{
    // The reverse of the order in init: the store goes while the platform and the folder are still
    // there.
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
    // [General] stands first although button1 was written first, a blank line parts the groups,
    // and true is stored as 1.
    QCOMPARE(Raw(), QStringLiteral("[General]\nflag=1\n\n[button1]\nn=-5\n"));
    // The empty section is the program's key itself.
    QCOMPARE(Store->ReadString(QString(), QStringLiteral("flag"), {}), QStringLiteral("1"));
    // A name missing from its section is not looked for in [General]; the default comes back.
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
    // Spaces are accepted before a decimal number but not after it.
    QTest::newRow("trailing space") << "42 " << 99;
    QTest::newRow("0x1F") << "0x1F" << 31;
    QTest::newRow("0X1f") << "0X1f" << 31;
    QTest::newRow("$1f") << "$1f" << 31;
    QTest::newRow("0x alone") << "0x" << 99;
    // The leading spaces and the sign that a decimal number may have are refused before a
    // hexadecimal one.
    QTest::newRow("space then 0x10") << " 0x10" << 99;
    QTest::newRow("-0x10") << "-0x10" << 99;
    // Eight hexadecimal digits are taken as the 32 bits of the value, so all ones is -1. One digit
    // more no longer fits and gives the default.
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << -1;
    QTest::newRow("$100000000") << "$100000000" << 99;
    QTest::newRow("max") << "2147483647" << 2147483647;
    QTest::newRow("min") << "-2147483648" << int(-2147483648LL);
    // A decimal number out of range gives the default; it is neither wrapped nor cut to the limit.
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
    // First shows that the text itself was stored unchanged, so that a default below can only come
    // from the conversion. No row holds 99 as its own value, which keeps the two apart.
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
    // A text that is no integer gives the default. Asking with both defaults tells this from a
    // value that reads as false.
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
    // The file exists by now, so this is a missing section and no longer a missing file.
    QCOMPARE(Store->ReadBool(QStringLiteral("nosuch"), QStringLiteral("usedst"), true), true);
    // An existing empty value is an empty text, but the default for numbers.
    Store->WriteString(QString(), QStringLiteral("empty"), QString());
    QCOMPARE(Store->ReadString(QString(), QStringLiteral("empty"), QStringLiteral("d")), QString());
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("empty"), 7), 7);
}

void SettingsStoreTest::textsAsWritten()
{
    // Each text holds something the file format could take as its own: outer spaces, quotes, a
    // line break, a backslash, the start of a typed value, a comment, a section or a key.
    const QStringList texts{
        QStringLiteral("Paris, France"),   QStringLiteral("  spaced  "),
        QStringLiteral("\"quoted\""),      QStringLiteral("@Variant(not really)"),
        QStringLiteral("line\nbreak"),     QStringLiteral("Zürich ⌚"),
        QStringLiteral("back\\slash"),     QStringLiteral("; not a comment"),
        QStringLiteral("[not a section]"), QStringLiteral("a=b")};
    // All are written before any is read, so a text that spoils its neighbours is noticed too.
    for (int i = 0; i < texts.size(); ++i)
        Store->WriteString(QStringLiteral("t"), QString::number(i), texts[i]);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(Store->ReadString(QStringLiteral("t"), QString::number(i), {}), texts[i]);
    // Written by hand: commas, and no quotes.
    WriteRaw("[button1]\ncaption=Paris, France\noffset = 1 \n");
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("Paris, France"));
    // Spaces around the "=" and at the end of an unquoted value do not belong to it: "offset = 1 "
    // reads as "1".
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("offset"), {}),
             QStringLiteral("1"));
    // Commas, outer spaces and missing quotes are ordinary in a file written by hand and must not
    // count as damage.
    QVERIFY(!Store->TakeDamageReport());
}

void SettingsStoreTest::typedValueIsAnError()
{
    // Unquoted, these are values with a type, as QSettings writes them, and not texts. A text that
    // merely begins with @Variant goes through WriteString and comes back whole, as textsAsWritten
    // shows.
    WriteRaw("[button1]\ncaption=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\noffset=@ByteArray(5)\n");
    for (const QString& name : {QStringLiteral("caption"), QStringLiteral("offset")}) {
        try {
            Store->ReadString(QStringLiteral("button1"), name, {});
            QFAIL("no error");
        } catch (const ERegistryException& e) {
            // Messages are compared after WithoutIsolates, so the tests hold the words alone and
            // not the marks that set off names within them.
            QCOMPARE(WithoutIsolates(e.Message()),
                     QStringLiteral("Invalid data type for '%1'").arg(name));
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
    // sed -i writes a new file and renames it over the old one, so the store meets a different
    // file under the same name and not just new content.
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
    // The three values are the time format, the day name flag and the variable size flag, as the
    // reads at the end of this test show.
    WriteOptions(*Store, StoredOptions{2, true, false});
    WriteClocks(
        *Store,
        {Clock(QStringLiteral("New York"), -5, true), Clock(QStringLiteral("Delhi"), 5.5f, false)},
        {});
    // Comparing the whole text pins the order of groups and keys, the flags as 0 or 1, and whole
    // offsets without a decimal part.
    QCOMPARE(Raw(),
             QStringLiteral("[General]\ncount=2\nread_bool=1\ntime_format=2\nvariable_size=0\n\n"
                            "[button1]\ncaption=New York\noffset=-5\nusedst=1\n\n"
                            "[button2]\ncaption=Delhi\noffset=5.5\nusedst=0\n"));
    // Delhi moved up, then exit.
    WriteClocks(
        *Store,
        {Clock(QStringLiteral("Delhi"), 5.5f, false), Clock(QStringLiteral("New York"), -5, true)},
        {});
    // The clocks are stored by their place in the list, so moving Delhi up rewrites both groups.
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("Delhi"));
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("offset"), {}),
             QStringLiteral("-5"));
    // New York deleted instead: button2 stays, unread.
    WriteClocks(*Store, {Clock(QStringLiteral("Delhi"), 5.5f, false)}, {});
    // The count alone decides how many groups are read. The old button2 is left in the file, and
    // the load below must not bring it back.
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 1);
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("caption"), {}),
             QStringLiteral("New York"));

    const StoredOptions options = ReadOptions(*Store);
    QCOMPARE(options.TimeFormat, 2);
    QVERIFY(options.ShowDayName);
    QVERIFY(!options.VariableSize);
    QList<ClockRecord> loaded;
    ClockLoad load;
    // ReadClocks hands over one clock at a time, in order; what it could not read goes into load,
    // for WriteClocks to write back.
    ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].Caption, QStringLiteral("Delhi"));
    QCOMPARE(loaded[0].Offset, 5.5f);
    QCOMPARE(load.UnreadCount(), 0);
}

void SettingsStoreTest::clockDefaultsAndEmptyValues()
{
    // Three clocks are announced: one with an empty caption, one with no offset, and one with no
    // group at all. An absent value takes its default, and an empty one does so only where the
    // type allows it.
    WriteRaw("[General]\ncount=3\n[button1]\ncaption=\noffset=1\n[button2]\ncaption=B\nusedst=2\n");
    QList<ClockRecord> loaded;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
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
        ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QVERIFY2(WithoutIsolates(e.Message())
                     .startsWith(QStringLiteral("'' is not a valid floating point value")),
                 qPrintable(WithoutIsolates(e.Message())));
    }
    // The first clock had been handed over before the second one failed, and it stays loaded.
    QCOMPARE(loaded.size(), 1);
    // No clocks for a count of 0; for one that is no number from 0 up, none either, but that
    // is told and the clocks stored are kept.
    for (const QByteArray count : {"0", "-4", "many"}) {
        WriteRaw("[General]\ncount=" + count + "\n[button1]\ncaption=A\n");
        loaded.clear();
        try {
            ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
            // Reached only if nothing was thrown, which is right for "0" alone; the other two
            // counts must end in the handler below.
            QCOMPARE(count, QByteArray("0"));
            QCOMPARE(load.UnreadCount(), 0);
        } catch (const ERegistryException& e) {
            QVERIFY2(WithoutIsolates(e.Message())
                         .contains("count=\"" + count + "\", is not a whole number"),
                     qPrintable(WithoutIsolates(e.Message())));
            // The count is of no use here, so the one group in the file is what is counted as
            // unread.
            QCOMPARE(load.UnreadCount(), 1);
        }
        QCOMPARE(loaded.size(), 0);
    }
}

void SettingsStoreTest::offsetsFollowTheSeparator()
{
    WriteClocks(*Store,
                {Clock(QStringLiteral("A"), -3.5f, false), Clock(QStringLiteral("B"), 5.1f, false)},
                {});
    // The float nearest 5.1, to 15 digits. It looks odd in the file, but it gives the same 32 bits
    // back below.
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("offset"), {}),
             QStringLiteral("5.09999990463257"));
    QList<ClockRecord> loaded;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
    QCOMPARE(loaded[1].Offset, 5.1f); // the same 32-bit value back
    // Stored offsets are read with the separator in force, so "-3.5" written under a point stops
    // the load under a comma. The stored coordinates tested further down read under either.
    Platform->Locale.Mutable().DecimalSeparator = u',';
    loaded.clear();
    try {
        ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
        QFAIL("no error");
    } catch (const EConvertError& e) {
        QVERIFY2(WithoutIsolates(e.Message())
                     .startsWith(QStringLiteral("'-3.5' is not a valid floating point value")),
                 qPrintable(WithoutIsolates(e.Message())));
    }
    // Whole hours read under either separator.
    WriteClocks(*Store, {Clock(QStringLiteral("A"), -5, false)}, {});
    loaded.clear();
    ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, load);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].Offset, -5.0f);
}

void SettingsStoreTest::partialLoadKeepsTheRest()
{
    WriteRaw("[General]\ncount=4\n[button1]\ncaption=A\noffset=1\n[button2]\ncaption=B\noffset=x\n"
             "[button3]\ncaption=C\noffset=3\nusedst=1\n[button4]\ncaption=D\noffset=4\n");
    std::vector<ClockRecord> list;
    ClockLoad load;
    QVERIFY_THROWS_EXCEPTION(
        EConvertError, ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load));
    QCOMPARE(list.size(), std::size_t(1));
    // The clock that failed and the two after it: an error ends the load, so C and D count as
    // unread although they are in order.
    QCOMPARE(load.UnreadCount(), 3);
    // Handing load back is what keeps the unread clocks: one listed and three unread make a count
    // of 4. Without it the count would be 1 and the other three would be lost to the next start.
    WriteClocks(*Store, list, load); // exit
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 4);
    // Mended by hand: every clock comes back.
    Store->WriteString(QStringLiteral("button2"), QStringLiteral("offset"), QStringLiteral("2"));
    list.clear();
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    QCOMPARE(list.size(), std::size_t(4));
    QCOMPARE(list[2].Caption, QStringLiteral("C"));
    QVERIFY(list[2].UseDst);
}

void SettingsStoreTest::partialLoadThenListChanged()
{
    WriteRaw("[General]\ncount=3\n[button1]\ncaption=A\noffset=1\n"
             "[button2]\ncaption=@Variant(odd)\noffset=2\n[button3]\ncaption=C\noffset=3\n");
    // The two unread clocks follow the listed ones. With none listed they become button1 and
    // button2 and the count is 2; with three they become button4 and button5 and the count is 5.
    for (const int listed : {0, 3}) { // the loaded clock deleted; or two clocks added
        ClockLoad load;
        QVERIFY_THROWS_EXCEPTION(ERegistryException,
                                 ReadClocks(*Store, [](const ClockRecord&) {}, load));
        QCOMPARE(load.UnreadCount(), 2);
        std::vector<ClockRecord> list(listed, Clock(QStringLiteral("N"), 0, false));
        WriteClocks(*Store, list, load);
        QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), listed + 2);
        QCOMPARE(Store->ReadString(QStringLiteral("button%1").arg(listed + 2),
                                   QStringLiteral("caption"), {}),
                 QStringLiteral("C"));
        // The caption that could not be read has moved as it stood: in its new group it still
        // raises the same error.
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
    // The largest 32-bit count. Without a limit, the load would hand over two thousand million
    // clocks made of defaults.
    WriteRaw("[General]\ncount=2147483647\n");
    int added = 0;
    ClockLoad load;
    try {
        ReadClocks(*Store, [&](const ClockRecord&) { ++added; }, load);
        QFAIL("no error");
    } catch (const ERegistryException& e) {
        QVERIFY2(WithoutIsolates(e.Message())
                     .startsWith(QStringLiteral(
                         "The settings hold 2147483647 clocks; only the first 1000 were loaded")),
                 qPrintable(WithoutIsolates(e.Message())));
    }
    // The clocks up to the limit are still handed over before the error, although the file has no
    // group for any of them.
    QCOMPARE(added, MaxStoredClocks);
    // What lies past the limit is not carried over as unread, unlike after an error in a single
    // clock.
    QCOMPARE(load.UnreadCount(), 0);
}

void SettingsStoreTest::zones()
{
    ClockRecord sydney = Clock(QStringLiteral("Sydney"), 11, false);
    sydney.Zone = QStringLiteral("Australia/Sydney");
    WriteClocks(*Store, {sydney, Clock(QStringLiteral("Fixed"), 2, true)}, {});
    // Only a clock with a zone has the value; the other reads as it always did.
    QCOMPARE(Raw(), QStringLiteral("[General]\ncount=2\n\n"
                                   "[button1]\ncaption=Sydney\noffset=11\nusedst=0\n"
                                   "zone=Australia/Sydney\n\n"
                                   "[button2]\ncaption=Fixed\noffset=2\nusedst=1\n"));
    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    QCOMPARE(list[0].Zone, QStringLiteral("Australia/Sydney"));
    QCOMPARE(list[1].Zone, QString());
    // Moved down: the zone goes with its clock, and button1 keeps none of it.
    std::swap(list[0], list[1]);
    // button1 held a zone until now. WriteClocks has to take that line out, or the fixed clock
    // would turn into a Sydney clock at the next load.
    WriteClocks(*Store, list, load);
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("zone"), {}), QString());
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("zone"), {}),
             QStringLiteral("Australia/Sydney"));
    // A clock left unread by a load error keeps its zone, in its new place too.
    WriteRaw("[General]\ncount=3\n[button1]\ncaption=A\noffset=x\n"
             "[button2]\ncaption=B\nzone=Asia/Tokyo\n[button3]\ncaption=C\nzone=Mars/Olympus\n");
    list.clear();
    QVERIFY_THROWS_EXCEPTION(
        EConvertError, ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load));
    QCOMPARE(load.UnreadCount(), 3);
    // Writes back only the last two unread clocks, as if the first had been given up. B moves to
    // button1 and C to button2; the count becomes 2, and the old button3 stays behind it.
    WriteClocks(*Store, {}, ClockLoad{{load.Unread[1], load.Unread[2]}, {}});
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("zone"), {}),
             QStringLiteral("Asia/Tokyo"));
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("zone"), {}),
             QStringLiteral("Mars/Olympus")); // not known here, kept as it was
    QCOMPARE(Store->ReadString(QStringLiteral("button3"), QStringLiteral("zone"), {}),
             QStringLiteral("Mars/Olympus")); // past the count, left alone
}

void SettingsStoreTest::places_data()
{
    QTest::addColumn<QString>("separator"); // decimal separator in force
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

void SettingsStoreTest::places()
{
    QFETCH(QString, separator);
    // Set before anything is written, so both the save and the load run under the separator of the
    // row.
    Platform->Locale.Mutable().DecimalSeparator = separator[0];
    ClockRecord seattle = Clock(QStringLiteral("Seattle"), -8, false);
    seattle.Zone = QStringLiteral("America/Los_Angeles");
    seattle.Place = GeoPoint{47.60621, -122.33207};
    WriteClocks(*Store, {seattle, Clock(QStringLiteral("Fixed"), 2, false)}, {});
    // In the clock's section, with a point whatever the locale; none for a clock without one.
    QVERIFY2(Raw().contains(QStringLiteral(
                 "[button1]\ncaption=Seattle\nlatitude=47.60621\nlongitude=-122.33207\n")),
             qPrintable(Raw()));
    QVERIFY(Raw().endsWith(QStringLiteral("[button2]\ncaption=Fixed\noffset=2\nusedst=0\n")));
    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    // Compared without a tolerance: the text written must hold enough digits for the same doubles
    // to come back.
    QCOMPARE(list[0].Place, seattle.Place); // the same degrees back
    QVERIFY(!list[1].Place);
    QVERIFY(load.Notes.isEmpty());
    // Moved down: the place goes with its clock.
    std::swap(list[0], list[1]);
    // As with the zone, the group that Seattle leaves must lose its coordinates, or the fixed
    // clock would gain a place.
    WriteClocks(*Store, list, load);
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("latitude"), {}),
             QString());
    QCOMPARE(Store->ReadString(QStringLiteral("button2"), QStringLiteral("longitude"), {}),
             QStringLiteral("-122.33207"));
}

void SettingsStoreTest::storedPlaces_data()
{
    QTest::addColumn<QString>("separator"); // decimal separator in force when read
    QTest::addColumn<QString>("values");    // latitude and longitude lines as stored
    QTest::addColumn<bool>("read");
    // Written once and run under both separators below, as how a place reads must not depend on
    // the locale: 8 cases make 16 rows.
    const struct
    {
        const char* Name;
        const char* Values;
        bool Read;
    } stored[] = {
        {"point", "latitude=47.60621\nlongitude=-122.33207\n", true},
        {"comma (saved under a comma locale)", "latitude=47,60621\nlongitude=-122,33207\n", true},
        {"not a number", "latitude=nan\nlongitude=-122.3\n", false},
        {"infinite", "latitude=47.6\nlongitude=inf\n", false},
        {"beyond the doubles", "latitude=1e309\nlongitude=-122.3\n", false},
        {"past the date line", "latitude=47.6\nlongitude=180.0000001\n", false},
        {"a latitude alone", "latitude=47.6\n", false},
        {"words", "latitude=north\nlongitude=west\n", false},
    };
    for (const char* separator : {".", ","})
        for (const auto& s : stored)
            QTest::addRow("%s, read under %s", s.Name, separator)
                << QString::fromLatin1(separator) << QString::fromLatin1(s.Values) << s.Read;
}

void SettingsStoreTest::storedPlaces()
{
    // Read in either form under any locale; a place that cannot be read is told, the clock
    // loads without it, and the next save keeps it in the file as it was, for mending.
    QFETCH(QString, separator);
    QFETCH(QString, values);
    QFETCH(bool, read);
    Platform->Locale.Mutable().DecimalSeparator = separator[0];
    // The place goes in among values that are in order, so a bad one must not stop what stands
    // before or after it from loading.
    WriteRaw("[General]\ncount=1\n[button1]\ncaption=Seattle\n" + values.toUtf8() +
             "offset=-8\nzone=America/Los_Angeles\n");
    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    QCOMPARE(list.size(), std::size_t(1));
    // Latitude and longitude count as one value: if one is absent, out of range or no number, the
    // clock has no place at all.
    QCOMPARE(list[0].Place.has_value(), read);
    // A bad place is a note and not an exception, so the load goes on. A bad offset ends it.
    QCOMPARE(load.Notes.size(), read ? 0 : 1);
    if (read)
        QVERIFY(std::abs(list[0].Place->Latitude - 47.60621) < 1e-9);
    else
        QVERIFY2(load.Notes[0].contains(QStringLiteral("They stay in the file")),
                 qPrintable(load.Notes[0]));
    WriteClocks(*Store, list, load);
    // A place that was read is written with a point, even if it was stored with a comma. One that
    // was not keeps its lines as they were, for which the save needs load.
    if (read)
        QVERIFY2(Raw().contains(QStringLiteral("latitude=47.60621\nlongitude=-122.33207\n")),
                 qPrintable(Raw()));
    else
        QVERIFY2(Raw().contains(values), qPrintable(Raw()));
}

void SettingsStoreTest::storedWorkingHours_data()
{
    QTest::addColumn<QString>("values"); // the work lines as stored
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("written"); // by the next save
    QTest::newRow("none: the usual hours, nothing written") << QString() << false << QString();
    // Days are numbered from Monday as 1, so a week from Sunday to Thursday is 1, 2, 3, 4 and 7.
    QTest::newRow("a week from Sunday")
        << "work_start=08:30\nwork_end=16:00\nwork_days=1,2,3,4,7\n"
        << true << "work_start=08:30\nwork_end=16:00\nwork_days=1,2,3,4,7\n";
    // 24:00 is a valid end. An end before the start is valid as well, as in the rows written back
    // further down.
    QTest::newRow("a night shift, no day off, the day's end")
        << "work_start=22:00\nwork_end=24:00\nwork_days=1,2,3,4,5,6,7\n"
        << true << "work_start=22:00\nwork_end=24:00\nwork_days=1,2,3,4,5,6,7\n";
    // 0 stands for no working day. An absent line would not do for that, since the hours are then
    // read as incomplete.
    QTest::newRow("no working day") << "work_start=09:00\nwork_end=17:00\nwork_days=0\n"
                                    << true << "work_start=09:00\nwork_end=17:00\nwork_days=0\n";
    // Readable values are written back as they were written, not in the program's own form.
    for (const char* asWritten : {"work_start=9:00\nwork_end=17:00\nwork_days=5,4,3,2,1,1\n",
                                  "work_start=24:00\nwork_end=09:00\nwork_days=1,2,3,4,5\n",
                                  "work_start=00:00\nwork_end=24:00\nwork_days=1,2,3,4,5\n"})
        QTest::addRow("as written: %s", asWritten) << asWritten << true << asWritten;
    // Wrong in turn: the hour, a day past 7, a sign before a time, a sign before a day, a missing
    // end, and a lone value that is no time. One bad or missing value makes the whole set
    // unreadable.
    for (const char* bad : {"work_start=25:00\nwork_end=17:00\nwork_days=1,2\n",
                            "work_start=09:00\nwork_end=17:00\nwork_days=1,8\n",
                            "work_start=-0:30\nwork_end=17:00\nwork_days=1,2\n",
                            "work_start=+9:00\nwork_end=17:00\nwork_days=1,2\n",
                            "work_start=09:00\nwork_end=17:00\nwork_days=+1,2\n",
                            "work_start=09:00\nwork_days=1,2\n", "work_end=9am\n"})
        QTest::addRow("unreadable: %s", bad) << bad << false << bad;
}

void SettingsStoreTest::storedWorkingHours()
{
    // Read when whole and readable; otherwise told and kept in the file as they stand, for
    // mending; a clock without them gets none written.
    QFETCH(QString, values);
    QFETCH(bool, read);
    QFETCH(QString, written);
    WriteRaw("[General]\ncount=1\n[button1]\ncaption=Riyadh\noffset=3\nusedst=0\n" +
             values.toUtf8() + "zone=Asia/Riyadh\n");
    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(list[0].Work.has_value(), read);
    // A clock that has no working hours stored is nothing to tell; only stored lines that could
    // not be read are.
    const bool told = !values.isEmpty() && !read;
    QCOMPARE(load.Notes.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(load.Notes[0].contains(QStringLiteral("They stay in the file")),
                 qPrintable(load.Notes[0]));
    WriteClocks(*Store, list, load);
    if (!written.isEmpty()) {
        // Looks for each line by itself, so the order of the keys does not matter here.
        for (const QString& line : written.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(Raw().contains(line + u'\n'), qPrintable(Raw()));
    } else {
        // Usual hours must not be written out for a clock that had none, or each save would fix
        // them in the file.
        QVERIFY2(!Raw().contains(QStringLiteral("work_")), qPrintable(Raw()));
    }
}

void SettingsStoreTest::optionalValuesGoWithTheirClock()
{
    // A clock's zone, place and working hours move with it: the group it leaves keeps none of
    // them, not even empty ones.
    ClockRecord riyadh = Clock(QStringLiteral("Riyadh"), 3, false);
    riyadh.Zone = QStringLiteral("Asia/Riyadh");
    riyadh.Place = GeoPoint{24.7, 46.7};
    // Start and end are minutes after midnight, 480 and 960. The flags run from Monday, so the
    // days are 1, 2, 3, 4 and 7.
    riyadh.Work = WorkingHours{8 * 60, 16 * 60, {true, true, true, true, false, false, true}};
    // Stored as "none". This differs from an empty text, which the clock without the value reads
    // back at the end.
    riyadh.Holidays = ClockRecord::NoHolidays;
    const ClockRecord fixed = Clock(QStringLiteral("Fixed"), 2, false);
    WriteClocks(*Store, {riyadh, fixed}, {});
    // The second save puts the plain clock where the full one was: the case in which old lines
    // could stay behind.
    WriteClocks(*Store, {fixed, riyadh}, {});
    const QString raw = Raw();
    // The group of the plain clock ends right after usedst, so it has kept neither the values of
    // the other clock nor empty keys for them.
    QVERIFY2(raw.startsWith(QStringLiteral("[General]\ncount=2\n\n[button1]\ncaption=Fixed\n"
                                           "offset=2\nusedst=0\n\n[button2]\n")),
             qPrintable(raw));
    QVERIFY2(raw.contains(QStringLiteral("work_days=1,2,3,4,7\n")), qPrintable(raw));
    QVERIFY2(raw.contains(QStringLiteral("\nholidays=none\n")), qPrintable(raw));
    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    QCOMPARE(list.size(), std::size_t(2));
    QCOMPARE(list[0].Holidays, QString());
    QCOMPARE(list[1].Holidays, ClockRecord::NoHolidays);
}

void SettingsStoreTest::oddFlags_data()
{
    // A flag is any number (on but for 0) or the default; one other than 0 or 1 is told, once,
    // with what it is taken as, and stays in the file through saves that do not change it.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("taken");
    QTest::newRow("read_bool=5") << "read_bool=5" << true;
    // A word gives the default of the flag, which is off for read_bool and usedst but on for
    // shade_off_hours.
    QTest::newRow("read_bool=maybe") << "read_bool=maybe" << false;
    QTest::newRow("variable_size=-1") << "variable_size=-1" << true;
    QTest::newRow("shade_off_hours=2") << "shade_off_hours=2" << true;
    QTest::newRow("shade_off_hours=maybe: the default") << "shade_off_hours=maybe" << true;
    QTest::newRow("usedst=2") << "usedst=2" << true;
    QTest::newRow("usedst=yes") << "usedst=yes" << false;
}

void SettingsStoreTest::oddFlags()
{
    QFETCH(QString, line);
    QFETCH(bool, taken);
    // usedst belongs to a clock and the others to [General], so the odd line goes into one group
    // or the other. The clock has a plain usedst=0 when the odd line is elsewhere.
    const bool clockFlag = line.startsWith(QLatin1String("usedst"));
    const QByteArray general = clockFlag ? QByteArray() : line.toUtf8() + '\n';
    const QByteArray clock = clockFlag ? line.toUtf8() + '\n' : QByteArray("usedst=0\n");
    WriteRaw("[General]\ncount=1\n" + general + "[button1]\ncaption=Rio\noffset=-3\n" + clock);
    LoadNotes notes;
    const StoredOptions options = ReadOptions(*Store, &notes);
    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    notes += load.Notes;
    // One note from both reads together: the options and the clocks must not each tell of the same
    // line.
    QCOMPARE(notes.size(), 1);
    const QString value = line.section(u'=', 1);
    QVERIFY2(WithoutIsolates(notes[0]).contains(
                 QStringLiteral("%1=\"%2\"").arg(line.section(u'=', 0, 0), value)) &&
                 WithoutIsolates(notes[0]).contains(
                     QStringLiteral("is not 0 or 1; it is taken as %1 (").arg(taken ? 1 : 0)),
             qPrintable(notes[0]));
    // Picks the field the line sets, to compare what was really taken with what the note says.
    const bool read = line.startsWith(QLatin1String("read_bool"))         ? options.ShowDayName
                      : line.startsWith(QLatin1String("variable_size"))   ? options.VariableSize
                      : line.startsWith(QLatin1String("shade_off_hours")) ? options.ShadeOffHours
                                                                          : list[0].UseDst;
    QCOMPARE(read, taken);
    // A save of the clocks keeps it as it stands; the options dialog's writes 0 or 1.
    WriteClocks(*Store, list, load);
    // The odd text survives because the clock still has the value that was read from it. usedst=2
    // stays 2 and does not become 1.
    QVERIFY2(Raw().contains(line + u'\n'), qPrintable(Raw()));
    // Now the value differs from what the file says, so a save has to write it: usedst=2 was taken
    // as on and becomes 0.
    list[0].UseDst = !list[0].UseDst;
    WriteClocks(*Store, list, load);
    if (clockFlag)
        QVERIFY2(Raw().contains(QStringLiteral("usedst=%1\n").arg(taken ? 0 : 1)),
                 qPrintable(Raw()));
    // Writes the options as they were taken, so an odd flag in [General] is replaced even though
    // no option changed.
    WriteOptions(*Store, options);
    if (!clockFlag)
        QVERIFY2(!Raw().contains(line), qPrintable(Raw()));
}

void SettingsStoreTest::shadingStoredOnlyWhenOff()
{
    // On by default, and files of earlier versions stay as they were: the key is written only
    // while shading is off.
    WriteOptions(*Store, StoredOptions{1, false, false, true});
    QVERIFY2(!Raw().contains(QStringLiteral("shade_off_hours")), qPrintable(Raw()));
    QVERIFY(ReadOptions(*Store).ShadeOffHours);
    // The fourth value is the shading flag; the first three stay the same so that only its line
    // can differ.
    WriteOptions(*Store, StoredOptions{1, false, false, false});
    QVERIFY2(Raw().contains(QStringLiteral("shade_off_hours=0")), qPrintable(Raw()));
    QVERIFY(!ReadOptions(*Store).ShadeOffHours);
    WriteOptions(*Store, StoredOptions{1, false, false, true});
    // Turning the shading on again has to remove the old "0", or the next start would read it as
    // off.
    QVERIFY2(!Raw().contains(QStringLiteral("shade_off_hours=0")), qPrintable(Raw()));
    QVERIFY(ReadOptions(*Store).ShadeOffHours);
}

void SettingsStoreTest::readOnlyFileAndFolder()
{
    WriteOptions(*Store, StoredOptions{1, true, true});
    const QString file = Store->FileName();
    const QString folder = QFileInfo(file).absolutePath();
    // Root may write anything: check as an ordinary user.
    // The failure says why, and what would have been written is kept whole elsewhere.
    const auto check = [&]() -> bool {
        // Tells its result by a bool and a printed warning, because it may run in a forked child
        // where a failed test macro would not reach the parent.
        if (Store->ReadInteger(QString(), QStringLiteral("time_format"), 0) != 1)
            return false;
        try {
            Store->WriteInteger(QString(), QStringLiteral("time_format"), 3);
            return false;
        } catch (const ERegistryException& e) {
            const QString kept = Store->WouldBeFileName();
            const bool said =
                WithoutIsolates(e.Message())
                    .startsWith(
                        QStringLiteral("Failed to create key dorvani software\\klemora\\: ")) &&
                WithoutIsolates(e.Message()).contains(QStringLiteral("(Permission denied)")) &&
                WithoutIsolates(e.Message()).contains(kept);
            if (!said)
                qWarning("%s", qPrintable(WithoutIsolates(e.Message())));
            // The file kept elsewhere is the whole of the settings: the new time format and also
            // the option that this write did not touch.
            return said && ReadBytes(kept).contains("time_format=3\n") &&
                   ReadBytes(kept).contains("read_bool=1\n");
        }
    };
    const auto asUser = [&] { return AsOrdinaryUser(check); };
    // Each hexadecimal digit stands for one of owner, user, group and others: 7 is read, write and
    // enter, 6 read and write, 5 read and enter. The folders are opened to all because the check
    // may run as another user.
    QFile::setPermissions(Dir->path(), QFile::Permissions(0x7777));
    QFile::setPermissions(folder, QFile::Permissions(0x7777));
    QDir().mkpath(Dir->path() + QStringLiteral("/state"));
    QFile::setPermissions(Dir->path() + QStringLiteral("/state"), QFile::Permissions(0x7777));
    // The folder would still allow a new file to be renamed over this one. The save must fail all
    // the same, so a file made read-only is respected.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QVERIFY2(asUser(), "read-only file");
    QFile::setPermissions(file, QFile::Permissions(0x6666));
    QFile::setPermissions(folder, QFile::Permissions(0x5555));
    QVERIFY2(asUser(), "read-only folder");
    // Gives back write access, which an ordinary user needs for the temporary folder to be
    // removed.
    QFile::setPermissions(folder, QFile::Permissions(0x7777));
}

void SettingsStoreTest::damagedFileKeptOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary") << QByteArray("[General]\ncount=1\n\x01\xff\xfe garbage\n"
                                          "[button1]\ncaption=A\noffset=2\n");
    // The last byte begins a two-byte UTF-8 character whose second byte is missing, as when a file
    // is cut short.
    QTest::newRow("cut-off last character")
        << QByteArray("[General]\ncount=1\n[button1]\ncaption=A\noffset=2\nx=Z\xc3\xbc\xc3");
    // The zero byte is appended by itself, because a QByteArray made from a plain literal would
    // end there.
    QTest::newRow("NUL") << QByteArray("[General]\ncount=1\n[button1]\ncaption=A") + '\0' +
                                QByteArray("\noffset=2\n");
    QTest::newRow("unclosed section") << QByteArray("[General\ncount=1\n[button1]\ncaption=A\n"
                                                    "offset=2\n");
    // The caption on the next line is read in place of the broken one, so the clock still loads.
    QTest::newRow("unclosed quote") << QByteArray("[General]\ncount=1\n[button1]\ncaption=\"A\n"
                                                  "caption=A\noffset=2\n");
}

void SettingsStoreTest::damagedFileKeptOnce()
{
    QFETCH(QByteArray, content);
    WriteRaw(content);
    // Owner and User are both named because Qt reports both for a file of the current user, and
    // the permissions of the copy are compared with this value.
    const QFile::Permissions own =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QFile::setPermissions(Store->FileName(), own)); // private to the user
    const auto load = [&] {
        QList<ClockRecord> loaded;
        ClockLoad unread;
        ReadClocks(*Store, [&](const ClockRecord& c) { loaded << c; }, unread);
        return loaded;
    };
    const QList<ClockRecord> loaded = load();
    QCOMPARE(loaded.size(), 1); // what can be read is read
    QCOMPARE(loaded[0].Offset, 2.0f);
    // Taking the report also clears it. The second load meets the same bytes and must not raise it
    // again.
    const std::optional<QString> report = Store->TakeDamageReport();
    QVERIFY(report);
    load();
    QVERIFY(!Store->TakeDamageReport()); // told once
    QCOMPARE(Leftovers(), QStringList{QStringLiteral("klemora.conf.damaged-*")});
    const QString copy = Folder() + u'/' + Copies(QStringLiteral("klemora.conf.damaged-*"))[0];
    QVERIFY(report->contains(copy));
    QCOMPARE(ReadBytes(copy), content);      // nothing the user wrote is lost
    // A copy with default permissions would show settings to others that the user had closed to
    // them.
    QCOMPARE(QFile::permissions(copy), own); // and it stays private

    // A second store (the next start) makes no second copy of the same file…
    TRegLink next(nullptr);
    next.ProgramName = Store->ProgramName;
    next.CompanyName = Store->CompanyName;
    // A store finds the damage only by reading. This one tells of it again, since the first report
    // was given by another store, but it must know the existing copy.
    next.ReadInteger(QString(), QStringLiteral("count"), 0);
    QVERIFY(next.TakeDamageReport());
    // Replaces the damaged file; the copy made earlier is now the only place that holds its
    // content.
    WriteClocks(next, {Clock(QStringLiteral("A"), 2, false)}, {});
    QCOMPARE(Leftovers(), QStringList{QStringLiteral("klemora.conf.damaged-*")});
    // …and none of its own output, which reads clean.
    TRegLink third(nullptr);
    third.ProgramName = Store->ProgramName;
    third.CompanyName = Store->CompanyName;
    QCOMPARE(third.ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("A"));
    WriteClocks(third, {Clock(QStringLiteral("B"), 2, false)}, {});
    QVERIFY(!third.TakeDamageReport());
    QCOMPARE(Leftovers(), QStringList{QStringLiteral("klemora.conf.damaged-*")});
    QCOMPARE(ReadBytes(copy), content);
}

void SettingsStoreTest::oneReplacePerSave()
{
    // Lets the store do its first read before the watch begins, so that only the two saves are
    // seen. The folder is then made, since reading does not create it and the watch needs it.
    Store->ReadInteger(QString(), QStringLiteral("count"), 0);
    QDir().mkpath(Folder());
    // Non-blocking, so that the loop below ends once the queue is empty instead of waiting for
    // another event.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(Folder()).constData(),
                              IN_MOVED_TO | IN_CLOSE_WRITE | IN_CREATE) >= 0);
    // Many values, so that a save that replaced the file for each one would show as hundreds of
    // renames.
    std::vector<ClockRecord> clocks(200, Clock(QStringLiteral("Lima"), -5, false));
    WriteClocks(*Store, clocks, {});
    WriteOptions(*Store, StoredOptions{1, true, true});
    QStringList events;
    // The bytes are read as inotify_event below, and a plain char array need not be aligned for
    // that.
    alignas(inotify_event) char buffer[8192];
    // One read may return several events, each of its own length. With the queue empty, read
    // returns -1 and the loop ends.
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            events << QStringLiteral("%1 %2")
                          .arg(event->mask & IN_MOVED_TO ? "moved" : "written")
                          .arg(QString::fromUtf8(event->name));
            // len counts the name with its padding, so this lands on the next event.
            at += sizeof(inotify_event) + event->len;
        }
    // Each save: one file with all of it, renamed over the settings.
    QCOMPARE(events.filter(QStringLiteral("moved")),
             (QStringList{"moved klemora.conf", "moved klemora.conf"}));
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 200);
    QCOMPARE(Leftovers(), QStringList());
}

void SettingsStoreTest::failedSaveCommitsNothing()
{
    WriteClocks(*Store, {Clock(QStringLiteral("A"), 1, false)}, {});
    const QByteArray before = ReadBytes(Store->FileName());
    // A save that an error leaves half way: its writes reach nothing.
    try {
        // While this object lives, the writes to the store are gathered in it. The exception
        // destroys it half way, which must drop them.
        TRegLink::Update save(*Store);
        Store->WriteInteger(QString(), QStringLiteral("count"), 2);
        Store->WriteString(QStringLiteral("button1"), QStringLiteral("caption"),
                           QStringLiteral("B"));
        throw EConvertError(QStringLiteral("stopped"));
    } catch (const EConvertError&) {
    }
    QCOMPARE(ReadBytes(Store->FileName()), before);
    // The next write is a save of its own.
    Store->WriteBool(QString(), QStringLiteral("read_bool"), true);
    // The count written in the abandoned save was 2. Reading 1 shows that it did not slip into the
    // file with this later write.
    QCOMPARE(Store->ReadInteger(QString(), QStringLiteral("count"), 0), 1);
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("A"));
    QVERIFY(Store->ReadBool(QString(), QStringLiteral("read_bool"), false));
}

void SettingsStoreTest::linkAndPermissionsStay()
{
    // Settings kept with the user's other files, linked into place, and private to the user.
    const QString target = Dir->path() + QStringLiteral("/dotfiles/klemora.conf");
    // Both folders are needed before the first read: one for the real file and one for the link to
    // it.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QDir().mkpath(Folder());
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncount=0\n");
    file.close();
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(target, Store->FileName()));
    Store->ReadInteger(QString(), QStringLiteral("count"), 0);
    WriteClocks(*Store, {Clock(QStringLiteral("A"), 1, false)}, {});
    // Renaming a new file over the link would replace the link and leave the real file old, so the
    // save has to go to the target.
    QVERIFY(QFileInfo(Store->FileName()).isSymLink());
    // The first 18 bytes are the group line and the count line, enough to see that the real file
    // was saved.
    QCOMPARE(ReadBytes(target).left(18), QByteArray("[General]\ncount=1\n"));
    QCOMPARE(QFile::permissions(target),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(Leftovers(), QStringList());
}

void SettingsStoreTest::changedFileIsKept_data()
{
    QTest::addColumn<QString>("change"); // what happens to the file after the store read it
    QTest::addColumn<bool>("kept");
    // Only a change that would be lost is kept. An untouched file, one that already holds what is
    // saved, or one that is gone has nothing to keep.
    QTest::newRow("untouched") << "" << false;
    QTest::newRow("clock added by hand") << "hand" << true;
    QTest::newRow("saved by another bar") << "other" << true;
    QTest::newRow("changed to what we save") << "same" << false;
    QTest::newRow("deleted") << "deleted" << false;
}

void SettingsStoreTest::changedFileIsKept()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    WriteRaw("[General]\ncount=1\n\n[button1]\ncaption=A\noffset=1\nusedst=0\n");
    ClockLoad load;
    std::vector<ClockRecord> list;
    // What is read here is what the store later compares the file with to see whether someone
    // changed it.
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    list.push_back(Clock(QStringLiteral("B"), 2, false)); // added in this bar
    // The exact bytes of the save below. The "same" row writes them beforehand, so they must match
    // to the last blank line.
    const QByteArray ours = "[General]\ncount=2\n\n[button1]\ncaption=A\noffset=1\nusedst=0\n\n"
                            "[button2]\ncaption=B\noffset=2\nusedst=0\n";
    QByteArray changed;
    if (change == QLatin1String("hand")) {
        changed = "[General]\ncount=2\n\n[button1]\ncaption=A\noffset=1\nusedst=0\n\n"
                  "[button2]\ncaption=By hand\noffset=9\n";
        WriteRaw(changed);
    } else if (change == QLatin1String("other")) {
        TRegLink other(nullptr);
        other.ProgramName = Store->ProgramName;
        other.CompanyName = Store->CompanyName;
        // Reads before it saves, as a running bar would, so its own save meets the file as it
        // knows it and makes no copy.
        other.ReadInteger(QString(), QStringLiteral("count"), 0);
        WriteClocks(
            other, {Clock(QStringLiteral("A"), 1, false), Clock(QStringLiteral("C"), 3, true)}, {});
        changed = ReadBytes(Store->FileName());
    } else if (change == QLatin1String("same")) {
        WriteRaw(ours);
    } else if (change == QLatin1String("deleted")) {
        QFile::remove(Store->FileName());
    }
    // The copy is named after this time, so its name can be checked.
    Platform->Clock.Set(2026, 12, 16, 14, 3, 22);
    WriteClocks(*Store, list, load);
    QCOMPARE(ReadBytes(Store->FileName()), ours);
    const QStringList copies = Copies(QStringLiteral("klemora.conf.changed-*"));
    const std::optional<QString> report = Store->TakeChangeReport();
    QCOMPARE(report.has_value(), kept);
    QCOMPARE(copies.size(), kept ? 1 : 0);
    if (kept) {
        // Leaves out the last digit of the day, so a machine in a zone where it is already the
        // 17th passes too.
        QVERIFY(copies[0].startsWith(QStringLiteral("klemora.conf.changed-2026121")));
        QVERIFY2(report->contains(Folder() + u'/' + copies[0]), qPrintable(*report));
        QCOMPARE(ReadBytes(Folder() + u'/' + copies[0]), changed);
    }
    // Ours now: the next save keeps nothing more.
    WriteClocks(*Store, list, load);
    QVERIFY(!Store->TakeChangeReport());
    QCOMPARE(Copies(QStringLiteral("klemora.conf.changed-*")).size(), kept ? 1 : 0);
}

void SettingsStoreTest::changesElsewhereTakenUpOrLeft_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("problem"); // the version met cannot be read in full
    QTest::addColumn<bool>("take");
    QTest::newRow("edited, taken up") << "edit" << false << true;
    QTest::newRow("edited, left") << "edit" << false << false;
    // In this and the next two rows the store reports a problem, so there is nothing to take up.
    QTest::newRow("damaged") << "damaged" << true << false;
    QTest::newRow("removed") << "removed" << true << false;
    QTest::newRow("a folder in its place") << "folder" << true << false;
}

void SettingsStoreTest::changesElsewhereTakenUpOrLeft()
{
    QFETCH(QString, change);
    QFETCH(bool, problem);
    QFETCH(bool, take);
    WriteClocks(*Store, {Clock(QStringLiteral("A"), 1, false)}, {});
    // The store's own save is no change, however often it is asked.
    QVERIFY(!Store->ChangedElsewhere());
    // Asked twice to show that asking changes nothing.
    QVERIFY(!Store->ChangedElsewhere());
    const QByteArray edited = "[General]\ncount=1\n\n[button1]\ncaption=By hand\noffset=2\n";
    if (change == QLatin1String("edit"))
        WriteRaw(edited);
    else if (change == QLatin1String("damaged"))
        WriteRaw("[General]\ncount=1\nnot a setting\n");
    else if (change == QLatin1String("removed"))
        QVERIFY(QFile::remove(Store->FileName()));
    else if (change == QLatin1String("folder"))
        QVERIFY(QFile::remove(Store->FileName()) && QDir().mkdir(Store->FileName()));
    QVERIFY(Store->ChangedElsewhere());
    {
        // While this lives, reads through the store see the version on disk. Unless Take is
        // called, the store keeps its own view of the file when the object goes.
        TRegLink::TakeUp look(*Store);
        QCOMPARE(look.Problem().isEmpty(), !problem);
        if (change == QLatin1String("edit"))
            QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
                     QStringLiteral("By hand"));
        if (take)
            look.Take();
    }
    // A version that was looked at but not taken still counts as a change, so the store will go on
    // telling of it.
    QCOMPARE(Store->ChangedElsewhere(), !take);
    // A folder cannot be replaced by a file, so the save below does not apply; pathKinds covers
    // that case.
    if (change == QLatin1String("folder"))
        return;
    // A version left is kept aside by the next save, and said where; one taken up is ours.
    WriteClocks(*Store, {Clock(QStringLiteral("B"), 3, false)}, {});
    // Only the edited version left alone is kept as changed. The damaged one goes under its own
    // name, and a removed file has no content.
    const bool kept = change == QLatin1String("edit") && !take;
    QCOMPARE(Copies(QStringLiteral("klemora.conf.changed-*")).size(), kept ? 1 : 0);
    // A damaged version is kept as damaged, and the report says where.
    QCOMPARE(Store->TakeChangeReport().has_value(), kept || change == QLatin1String("damaged"));
    if (kept)
        QCOMPARE(ReadBytes(Folder() + u'/' + Copies(QStringLiteral("klemora.conf.changed-*"))[0]),
                 edited);
}

void SettingsStoreTest::lockOfADeadProcess()
{
    WriteClocks(*Store, {Clock(QStringLiteral("A"), 1, false)}, {});
    // A process that takes the lock and is killed while it holds it.
    QProcess holder;
    // This same test program, which main turns into a lock holder when it sees the argument.
    holder.setProgram(QCoreApplication::applicationFilePath());
    holder.setArguments({QStringLiteral("--hold-lock"), Folder()});
    holder.start();
    // The child prints a line once it has tried for the lock; asking before that could find the
    // lock free.
    QVERIFY(holder.waitForReadyRead(10000));
    // With a wait of 0, the lock is tried once. This shows that the child really holds it before
    // it is killed.
    QVERIFY(!FileLock(Folder() + QStringLiteral("/klemora.conf.lock"), 0).Held());
    ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
    // The lock goes when the kernel closes the files of the dead process, so the test waits for
    // its end.
    QVERIFY(holder.waitForFinished());
    // The lock file is still there. What counts is the lock on it and not its existence, so nobody
    // has to clear it away. This one is let go at the end of the statement.
    QVERIFY(FileLock(Folder() + QStringLiteral("/klemora.conf.lock"), 0).Held()); // no waiting
    // What a save killed between naming its new file and the rename leaves: the file's and a
    // copy's. Both go with the next save, which is not held up by them.
    for (const char* left :
         {"klemora.conf.saving", "klemora.conf.changed-20261216-120000.saving"}) {
        // Half a file under each of the names a save uses before its rename; neither may be read
        // or stay.
        QFile file(Folder() + u'/' + QLatin1String(left));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\ncount=1\n[button1]\ncaption=half");
    }
    WriteClocks(*Store, {Clock(QStringLiteral("B"), 1, false)}, {});
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("B"));
    QCOMPARE(Leftovers(), QStringList());
}

void SettingsStoreTest::killedSavesLeaveWholeFiles()
{
    // A child saves 2000 clocks round after round and says when each round is done; it is
    // killed at a random moment, mostly in the middle of a save. The file must be exactly what
    // it was before the round under way, or what that round would have written.
    const auto expected = [this](int round) {
        // Makes the bytes of a round by really saving it, under another program name in the same
        // folder, so the file under test is not touched. The scratch file is removed again; its
        // lock stays, which Leftovers allows for.
        TRegLink scratch(nullptr);
        scratch.ProgramName = QStringLiteral("scratch");
        scratch.CompanyName = Store->CompanyName;
        WriteClocks(scratch, SaverClocks(round), {});
        const QByteArray content = ReadBytes(scratch.FileName());
        QFile::remove(scratch.FileName());
        return content;
    };
    const auto current = [this] {
        QByteArray content;
        bool exists = false;
        QString error;
        // Tells a file that cannot be read from one that is missing, so that neither passes for a
        // saved round.
        if (!ReadWholeFile(Store->FileName(), content, exists, error))
            return QByteArray("(unreadable)");
        return exists ? content : QByteArray("(missing)");
    };
    // Kills spread over a few saves, however fast this build saves.
    QElapsedTimer time;
    time.start();
    // Saves once just to measure how long it takes here. The kills then fall within about three
    // times that, plus 20 ms; a fixed span could miss the saves on a fast or a slow machine.
    expected(0);
    const int window = static_cast<int>(3 * time.elapsed()) + 20;
    time.restart();
    int rounds = 0, underWay = 0;
    // Ends after 60 kills or 20 seconds, whichever comes first, so a slow build does not hold up
    // the run.
    for (; rounds < 60 && time.elapsed() < 20000; ++rounds) {
        // Each child counts up from its own base, far from the others, so a file left by an
        // earlier child cannot match a round of this one.
        const int base = rounds * 100000;
        // What must still be there if the kill comes before the first rename of this child.
        const QByteArray before = current();
        QProcess saver;
        saver.setProgram(QCoreApplication::applicationFilePath());
        saver.setArguments({QStringLiteral("--saver"), QString::number(base)});
        saver.start();
        // The child says this after its first read and before its first save, so the random wait
        // does not include its start.
        QVERIFY(saver.waitForReadyRead(10000)); // "ready"
        QTest::qWait(QRandomGenerator::global()->bounded(0, window));
        ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
        saver.waitForFinished();
        const QStringList lines =
            QString::fromLatin1(saver.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        // The first line is "ready", so only a second line tells of a finished round. The last one
        // is the latest round whose save had returned.
        const std::optional<int> done =
            lines.size() > 1 ? std::optional<int>(lines.last().toInt()) : std::nullopt;
        const QByteArray after = current();
        // If the child printed 300000 and 300001, round 300002 was under way; if it finished none,
        // that was the base itself.
        const int next = done ? *done + 1 : base;
        // The new file was in place, but the child was killed before it could say so. This is one
        // of the two allowed outcomes.
        if (after == expected(next)) {
            ++underWay; // the round under way had got as far as the rename
            continue;
        }
        // Otherwise the rename had not happened, and the file must be the last round told, or what
        // was there before this child if it told none. Anything else would be a torn or mixed
        // file.
        QVERIFY2(after == (done ? expected(*done) : before),
                 qPrintable(QStringLiteral("killed in round %1: the file is neither that round "
                                           "nor the one before")
                                .arg(next)));
    }
    qInfo("%d saves killed within %d ms of starting, %d of them after the rename", rounds, window,
          underWay);
    QVERIFY(!ParseConf(current()).Damaged);
    // Whatever a kill left behind goes with the next save.
    Store->ReadInteger(QString(), QStringLiteral("count"), 0);
    // One ordinary save has to clear away the unfinished files of the killed children.
    WriteOptions(*Store, StoredOptions{});
    QCOMPARE(Leftovers(), QStringList());
}

void SettingsStoreTest::fullDisk()
{
    // A small file system of its own (as root, as in CI).
    const QString small = Dir->path() + QStringLiteral("/small");
    QDir().mkpath(small);
    // 64 KB is small enough to fill at once. Mounting needs root, so the test is skipped for
    // others.
    if (::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("cannot mount a small file system here (not root?)");
    // Runs when the test returns in any way, before cleanup removes the folder. MNT_DETACH takes
    // the mount away even if a file on it is still open.
    const auto unmount =
        qScopeGuard([&] { ::umount2(QFile::encodeName(small).constData(), MNT_DETACH); });
    qputenv("XDG_CONFIG_HOME", small.toUtf8());
    // Replaces the store made in init by one that begins under the new XDG_CONFIG_HOME.
    delete Store;
    Store = new TRegLink(nullptr);
    Store->ProgramName = QStringLiteral("klemora");
    Store->CompanyName = QStringLiteral("dorvani software");

    // A damaged file of 24 KB, and a filler that leaves less room than a copy of it needs.
    QByteArray junk = "[General]\ncount=1\n[button1]\ncaption=A\noffset=2\n\x01\xfe";
    junk += QByteArray(24 * 1024, 'x') + '\n';
    WriteRaw(junk);
    QFile filler(small + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // Writes 1 KB at a time until no more fits. The flush is needed because QFile buffers, and a
    // full disk would otherwise show only later.
    while (filler.write(QByteArray(1024, 'f')) == 1024 && filler.flush())
        ;
    filler.close();
    // Gives back 12 KB: a small settings file fits, the 24 KB copy of the damaged one does not.
    filler.resize(filler.size() - 12 * 1024); // room for the settings, not for a copy as well

    std::vector<ClockRecord> list;
    ClockLoad load;
    ReadClocks(*Store, [&](const ClockRecord& c) { list.push_back(c); }, load);
    // The read already tries to make the copy. It fails here, and the report must say so instead
    // of naming a copy.
    const std::optional<QString> report = Store->TakeDamageReport();
    QVERIFY(report && report->contains(QStringLiteral("no copy of it could be kept")));
    QCOMPARE(Copies(QStringLiteral("klemora.conf.damaged-*")), QStringList());
    try {
        // The damaged file is the only one with its content, so a save without a copy would
        // destroy it. It must refuse, although the new settings themselves would fit.
        WriteClocks(*Store, list, load);
        QFAIL("saved over a damaged file with no copy of it");
    } catch (const ERegistryException& e) {
        QVERIFY2(WithoutIsolates(e.Message()).contains(Store->FileName()),
                 qPrintable(WithoutIsolates(e.Message())));
        QVERIFY2(WithoutIsolates(e.Message()).contains(QStringLiteral("left as it is")),
                 qPrintable(WithoutIsolates(e.Message())));
    }
    QCOMPARE(ReadBytes(Store->FileName()), junk);
    QCOMPARE(Leftovers(), QStringList());

    // Room again: the copy is made whole, then the file replaced.
    QVERIFY(QFile::remove(small + QStringLiteral("/filler")));
    // Tries again to make the copy, as there is none yet, and only then replaces the file.
    WriteClocks(*Store, list, load);
    QCOMPARE(ReadBytes(Folder() + u'/' + Copies(QStringLiteral("klemora.conf.damaged-*"))[0]),
             junk);
    QCOMPARE(Store->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("A"));

    // A save that does not fit fails whole: the file keeps the old version, nothing is left.
    const QByteArray before = ReadBytes(Store->FileName());
    // Each clock takes about 59 bytes in the file, so 3000 need some 175 KB, far more than the 64
    // KB there are.
    std::vector<ClockRecord> huge(3000, Clock(QStringLiteral("Somewhere far away"), 1, false));
    try {
        WriteClocks(*Store, huge, load);
        QFAIL("a save larger than the disk worked");
    } catch (const ERegistryException& e) {
        QVERIFY2(WithoutIsolates(e.Message())
                         .startsWith(QStringLiteral("Failed to set data for 'count': ")) &&
                     WithoutIsolates(e.Message())
                         .contains(QStringLiteral("(No space left on device)")) &&
                     WithoutIsolates(e.Message()).contains(Store->WouldBeFileName()),
                 qPrintable(WithoutIsolates(e.Message())));
    }
    // The new content goes into another file first, so running out of room leaves the old one
    // untouched.
    QCOMPARE(ReadBytes(Store->FileName()), before);
    // What did not fit is kept whole, elsewhere.
    QVERIFY(ReadBytes(Store->WouldBeFileName()).contains("count=3000\n"));
    // The end is checked as well as the count, since a cut file would still begin correctly.
    // XDG_STATE_HOME lies outside the small file system, so there is room.
    QVERIFY(ReadBytes(Store->WouldBeFileName())
                .endsWith("caption=Somewhere far away\noffset=1\n"
                          "usedst=0\n"));
    QCOMPARE(Leftovers(), QStringList{QStringLiteral("klemora.conf.damaged-*")});
}

void SettingsStoreTest::readOnlyMount()
{
    const QString mounted = Dir->path() + QStringLiteral("/home");
    QDir().mkpath(mounted);
    const QByteArray at = QFile::encodeName(mounted);
    if (::mount("tmpfs", at.constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("cannot mount a file system here (not root?)");
    const auto unmount = qScopeGuard([&] { ::umount2(at.constData(), MNT_DETACH); });
    qputenv("XDG_CONFIG_HOME", at);
    const auto store = NewStore();
    // Saved while the file system can still be written, so that there is something for the failed
    // save to build on.
    WriteOptions(*store, StoredOptions{1, true, false});
    // Makes the same mount read-only. Unlike permissions, this stops root too, so no ordinary user
    // is needed.
    QCOMPARE(::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    const QByteArray before = ReadBytes(store->FileName());
    try {
        WriteClocks(*store, {Clock(QStringLiteral("Kept"), 1, false)}, {});
        QFAIL("saved on a read-only file system");
    } catch (const ERegistryException& e) {
        QVERIFY2(WithoutIsolates(e.Message()).contains(QStringLiteral("(Read-only file system)")) &&
                     WithoutIsolates(e.Message()).contains(store->WouldBeFileName()),
                 qPrintable(WithoutIsolates(e.Message())));
    }
    QCOMPARE(ReadBytes(store->FileName()), before);
    // The options saved before and the clocks of this save, whole.
    const QByteArray kept = ReadBytes(store->WouldBeFileName());
    QVERIFY(kept.contains("time_format=1\n") && kept.contains("caption=Kept\n"));
}

void SettingsStoreTest::lockWorksOnNetworkFileSystems()
{
    // On NFS, flock is emulated with a POSIX lock, and an exclusive POSIX lock needs a
    // descriptor open for writing. (This kernel has no NFS to try it on.)
    QDir().mkpath(Folder());
    const QString path = Folder() + QStringLiteral("/klemora.conf.lock");
    {
        // In a block of its own, so that the lock is released before the file is removed and
        // replaced below.
        const FileLock lock(path);
        QVERIFY(lock.Held());
        QCOMPARE(::fcntl(lock.Descriptor(), F_GETFL) & O_ACCMODE, O_RDWR);
        struct flock posix = {};
        posix.l_type = F_WRLCK;
        posix.l_whence = SEEK_SET;
        // Fails with EBADF on a descriptor opened for reading only, so it shows what the open mode
        // is needed for.
        QCOMPARE(::fcntl(lock.Descriptor(), F_SETLK, &posix), 0);
    }
    QVERIFY(QFileInfo(path).isFile()); // made once, never removed
    // Something else in its place is no lock, and nothing waits for it.
    QVERIFY(QFile::remove(path));
    // Opening a pipe can block until another process opens its other end, so the lock has to
    // notice the pipe instead of hanging on it.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const FileLock pipe(path);
    QVERIFY(!pipe.Held());
    QCOMPARE(pipe.Error(), QStringLiteral("a named pipe, not a file"));
}

void SettingsStoreTest::linkLayouts_data()
{
    // Links made in the settings folder, "name -> target", in order; then where the file is.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("real");  // "" where there is none
    QTest::addColumn<bool>("existing"); // whether the real file is there before the save
    // The targets are relative, so each link leads on from the folder it lies in: ../dots is
    // beside the settings folder.
    QTest::newRow("chain") << QStringList{"klemora.conf -> mid.conf",
                                          "mid.conf -> ../dots/klemora.conf"}
                           << "dots/klemora.conf" << true;
    // With the folder itself a link, ".." means the parent of the real folder: elsewhere/shared.
    // Joining the paths as text would end in shared, beside the settings folder.
    QTest::newRow("relative link in a linked folder")
        << QStringList{"@folder -> elsewhere/settings", "klemora.conf -> ../shared/k.conf"}
        << "elsewhere/shared/k.conf" << true;
    // The link is good but its target is missing: the read has nothing, and the save must create
    // the target.
    QTest::newRow("link to a file not made yet")
        << QStringList{"klemora.conf -> ../dots/new.conf"} << "dots/new.conf" << false;
    QTest::newRow("loop") << QStringList{"klemora.conf -> a.conf", "a.conf -> klemora.conf"} << ""
                          << false;
}

void SettingsStoreTest::linkLayouts()
{
    QFETCH(QStringList, links);
    QFETCH(QString, real);
    QFETCH(bool, existing);
    const QString root = Dir->path() + u'/';
    QDir().mkpath(root + QStringLiteral("dots"));
    QDir().mkpath(Folder());
    QStringList made; // the links, as "path -> target", to find unchanged after the save
    for (const QString& link : links) {
        const QStringList parts = link.split(QStringLiteral(" -> "));
        QString path = Folder() + u'/' + parts[0];
        if (parts[0] == QLatin1String("@folder")) {
            // The settings folder itself is a link; relative links in it lead on from there.
            path = Folder();
            QDir().mkpath(root + QStringLiteral("elsewhere/settings"));
            QDir().mkpath(root + QStringLiteral("elsewhere/shared"));
            // The folder made above is in the way; it must be gone before a link can take its
            // name.
            QDir(path).removeRecursively();
        }
        // symlink does not ask whether the target exists, so loops and links to files not yet made
        // can be set up like the rest.
        QVERIFY2(::symlink(QFile::encodeName(parts[1]).constData(),
                           QFile::encodeName(path).constData()) == 0,
                 std::strerror(errno));
        made << path + QStringLiteral(" -> ") + parts[1];
    }
    const QByteArray before = "[General]\ncount=0\n";
    if (existing) {
        QFile file(root + real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const auto linksAsMade = [&] {
        for (const QString& link : made) {
            const QStringList parts = link.split(QStringLiteral(" -> "));
            // readlink adds no zero at the end. The buffer starts zeroed and its last byte is left
            // out, so the text is closed in any case.
            char target[4096] = {};
            if (::readlink(QFile::encodeName(parts[0]).constData(), target, sizeof target - 1) <
                    0 ||
                QString::fromUtf8(target) != parts[1])
                return false;
        }
        return true;
    };

    const qint32 count = Store->ReadInteger(QString(), QStringLiteral("count"), 7);
    // The file says 0 and the default is 7, so the two tell whether the file was really reached.
    QCOMPARE(count, existing ? 0 : 7);
    const std::optional<QString> told = Store->TakeReadReport();
    // A link that leads to no file is told, unlike a file that is simply missing, since it was put
    // there on purpose.
    QCOMPARE(told.has_value(), !existing);
    std::optional<QString> failure;
    // The outcome is kept and judged further down, because the loop must fail and the other
    // layouts must not.
    try {
        WriteClocks(*Store, {Clock(QStringLiteral("Linked"), 1, false)}, {});
    } catch (const ERegistryException& e) {
        failure = WithoutIsolates(e.Message());
    }
    QVERIFY(linksAsMade());
    if (real.isEmpty()) {
        // Nowhere to write: told why, and kept elsewhere.
        QVERIFY2(told->contains(QStringLiteral("Too many levels of symbolic links")),
                 qPrintable(*told));
        QVERIFY(failure && failure->contains(QStringLiteral("Too many levels of symbolic links")));
        QVERIFY(ReadBytes(Store->WouldBeFileName()).contains("caption=Linked\n"));
        return;
    }
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    if (!existing)
        QVERIFY2(told->contains(root + real), qPrintable(*told));
    QVERIFY(ReadBytes(root + real).contains("caption=Linked\n"));
    // No stray file where a link stood or where text-cut paths would lead, nothing beside.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("config")));
    // Where a relative target ends up if its path is joined as text and not followed from the real
    // folder.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("shared")));
    QVERIFY(!QFileInfo::exists(Dir->path() + QStringLiteral("/dorvani software/shared")));
    const QFileInfo file(root + real);
    // The lock lies beside the real file and not beside the link, so programs that reach the file
    // by different links use the same one. System adds pipes and broken links to the list.
    QCOMPARE(QDir(file.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{file.fileName(), file.fileName() + QStringLiteral(".lock")}));
    // The next start reads what was saved, through the same links.
    QCOMPARE(NewStore()->ReadString(QStringLiteral("button1"), QStringLiteral("caption"), {}),
             QStringLiteral("Linked"));
}

void SettingsStoreTest::pathKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason"); // as the messages give it
    QTest::newRow("named pipe") << "fifo"
                                << "a named pipe, not a file";
    // The device is /dev/zero, which has no end: a read without a limit would go on until memory
    // ran out.
    QTest::newRow("character device") << "device"
                                      << "a character device, not a file";
    QTest::newRow("folder") << "folder"
                            << "Is a directory";
    // Just over the limit named in the message, and all comment after the count, so only the size
    // is wrong with it.
    QTest::newRow("20 MB file") << "huge"
                                << "it is 20.0 MB, more than the 16.0 MB";
    QTest::newRow("unreadable file") << "unreadable"
                                     << "Permission denied";
}

void SettingsStoreTest::pathKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString file = Store->FileName();
    const QByteArray path = QFile::encodeName(file);
    QDir().mkpath(Folder());
    QByteArray huge;
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else
        WriteRaw(kind == QLatin1String("huge")
                     ? (huge = "[General]\ncount=1\n" + QByteArray(20 * 1024 * 1024, ';'))
                     : QByteArray("[General]\ncount=0\n"));
    if (kind == QLatin1String("unreadable")) {
        // No permissions at all. The folders above are opened instead, so that the refusal comes
        // from the file itself.
        QVERIFY(QFile::setPermissions(file, {}));
        QFile::setPermissions(Dir->path(), QFile::Permissions(0x7777));
        QFile::setPermissions(Folder(), QFile::Permissions(0x7777));
    }
    // lstat looks at the link and not at the device behind it, so a replaced link would show.
    struct stat before = {};
    QCOMPARE(::lstat(path.constData(), &before), 0);

    // Read at once without waiting or filling memory, told with the reason, saved elsewhere.
    const auto check = [&]() -> bool {
        // A new store each time, as the kind of file has to be found on its first read. Results
        // are returned as a bool, since the check may run in a forked child.
        const auto store = NewStore();
        if (store->ReadInteger(QString(), QStringLiteral("count"), 5) != 5)
            return false;
        const std::optional<QString> told = store->TakeReadReport();
        // The message must name the file, the reason and the place where settings go instead, all
        // of which the user needs to put it right.
        if (!told || !told->contains(file) || !told->contains(reason) ||
            !told->contains(store->WouldBeFileName())) {
            qWarning("told: %s", qPrintable(told.value_or(QStringLiteral("nothing"))));
            return false;
        }
        try {
            WriteClocks(*store, {Clock(QStringLiteral("Kept"), 1, false)}, {});
            return false;
        } catch (const ERegistryException& e) {
            if (!WithoutIsolates(e.Message())
                     .startsWith(QStringLiteral("Failed to set data for 'count': ")) ||
                !WithoutIsolates(e.Message()).contains(reason) ||
                !WithoutIsolates(e.Message()).contains(store->WouldBeFileName())) {
                qWarning("said: %s", qPrintable(WithoutIsolates(e.Message())));
                return false;
            }
        }
        return ReadBytes(store->WouldBeFileName()).contains("caption=Kept\n");
    };
    // Root can read a file without permissions, so only this row needs the ordinary user. The
    // state folder has to be open to that user, who writes the kept settings there.
    if (kind == QLatin1String("unreadable")) {
        QDir().mkpath(Dir->path() + QStringLiteral("/state"));
        QFile::setPermissions(Dir->path() + QStringLiteral("/state"), QFile::Permissions(0x7777));
        QVERIFY(AsOrdinaryUser(check));
    } else {
        QVERIFY(check());
    }
    // Left as it was.
    struct stat after = {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    // The same inode means that it was not replaced, and the same size and times that it was not
    // written to.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Nothing may have been put into the folder either, such as an unfinished save.
    if (kind == QLatin1String("folder"))
        QCOMPARE(QDir(file).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void SettingsStoreTest::handEdits_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told"); // what the notes or the damage report say
    QTest::addColumn<bool>("damaged");
    const QByteArray clock = "[button1]\ncaption=A\noffset=1\n";
    QTest::newRow("time format 99")
        << "[General]\ncount=1\ntime_format=99\n" + clock << "time_format=99 in " << false;
    QTest::newRow("time format that is no number")
        << "[General]\ncount=1\ntime_format=two\n" + clock << "time_format=\"two\" in " << false;
    QTest::newRow("day name flag that is no number")
        << "[General]\ncount=1\nread_bool=yes\n" + clock << "read_bool=\"yes\" in " << false;
    // Appended after the clock, so it falls into [button1], and the message names the clock by its
    // number.
    QTest::newRow("daylight flag that is no number")
        << "[General]\ncount=1\n" + clock + "usedst=abc\n"
        << "usedst=\"abc\" of clock 1 in " << false;
    QTest::newRow("section twice")
        << "[General]\ncount=1\n" + clock + "[button1]\ncaption=B\n"
        << "line 6: the section [button1] is there a second time" << true;
    QTest::newRow("value twice") << "[General]\ncount=1\ncount=1\n" + clock
                                 << "line 3: count is there a second time" << true;
}

void SettingsStoreTest::handEdits()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    QFETCH(bool, damaged);
    WriteRaw(content);
    LoadNotes notes;
    const StoredOptions options = ReadOptions(*Store, &notes);
    ClockLoad load;
    std::vector<ClockRecord> clocks;
    ReadClocks(*Store, [&](const ClockRecord& c) { clocks.push_back(c); }, load);
    notes += load.Notes;
    QCOMPARE(clocks.size(), std::size_t(1));
    if (content.contains("time_format=99"))
        QCOMPARE(options.TimeFormat, 99); // as stored, and saved so
    const std::optional<QString> report = Store->TakeDamageReport();
    QCOMPARE(report.has_value(), damaged);
    // Damage is told by the store itself; odd values in a sound file come as notes from the two
    // reads.
    const QString raw = damaged ? *report : notes.join(u'\n');
    // The path reads left to right in a sentence of either direction; the rest as written.
    QVERIFY2(raw.contains(PathInMessage(Store->FileName())), qPrintable(raw));
    const QString said = WithoutIsolates(raw);
    QVERIFY2(said.contains(told), qPrintable(said));
    QVERIFY2(said.contains(Store->FileName()), qPrintable(said));
    if (!damaged)
        QCOMPARE(notes.size(), 1);
    // A damaged file is kept whole before the save replaces it.
    WriteClocks(*Store, clocks, load);
    // The first five bytes of a file are not the point: a file with merely odd values is saved
    // without a copy, while one with repeats is kept to the byte.
    QCOMPARE(Copies(QStringLiteral("klemora.conf.damaged-*")).size(), damaged ? 1 : 0);
    if (damaged)
        QCOMPARE(ReadBytes(Folder() + u'/' + Copies(QStringLiteral("klemora.conf.damaged-*"))[0]),
                 content);
}

void SettingsStoreTest::leftoverOfAKilledSaveGoesAtStart()
{
    WriteOptions(*Store, StoredOptions{1, true, true});
    const QString left = Store->FileName() + QStringLiteral(".saving");
    QFile file(left);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ntime_format=");
    file.close();
    // The first read of a new store removes the leftover, and it takes the value from the
    // settings, not from the half-written file.
    QCOMPARE(NewStore()->ReadInteger(QString(), QStringLiteral("time_format"), 0), 1);
    QVERIFY(!QFileInfo::exists(left));
}

// Depends on nothing but the round, so two processes build the same list without talking to each
// other. 2000 clocks make a save long enough to be hit by a kill.
std::vector<ClockRecord> SaverClocks(int round)
{
    std::vector<ClockRecord> clocks;
    for (int i = 0; i < 2000; ++i) {
        ClockRecord& clock = clocks.emplace_back();
        // The round is in each caption, so a file that mixes two rounds matches neither of them.
        clock.Caption = QStringLiteral("City %1 in round %2").arg(i).arg(round);
        // Runs from -11.5 to 11.5 in whole steps. Halves are exact in a float, so the text in the
        // file is short.
        clock.Offset = static_cast<float>(i % 24) - 11.5f;
        clock.UseDst = i % 2 == 1;
    }
    return clocks;
}

int main(int argc, char** argv)
{
    // Looked at before QTest sees the arguments, which would take them for options of its own.
    if (argc > 2 && qstrcmp(argv[1], "--hold-lock") == 0) {
        FileLock lock(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/klemora.conf.lock"));
        std::printf("%s\n", lock.Held() ? "locked" : "failed");
        // Output to a pipe is held back until the buffer is full, so without this the parent would
        // wait in vain.
        std::fflush(stdout);
        // Keeps the process, and with it the lock, until it is killed. pause returns after a
        // handled signal, hence the loop.
        for (;;)
            ::pause();
    }
    if (argc > 2 && qstrcmp(argv[1], "--saver") == 0) {
        QCoreApplication app(argc, argv);
        // The store needs a platform in the child too, as init makes one only for the tests.
        FakePlatform platform;
        TRegLink store(nullptr);
        store.ProgramName = QStringLiteral("klemora");
        store.CompanyName = QStringLiteral("dorvani software");
        store.ReadInteger(QString(), QStringLiteral("count"), 0); // as the bar reads first
        std::printf("ready\n");
        std::fflush(stdout);
        // Has no end of its own: the parent kills it, and the saves run back to back so that a
        // kill is likely to hit one.
        for (int round = std::atoi(argv[2]);; ++round) {
            WriteClocks(store, SaverClocks(round), {});
            // Printed only after the save has returned. The parent relies on this: a round it has
            // read about must be in the file.
            std::printf("%d\n", round);
            std::fflush(stdout);
        }
    }
    QCoreApplication app(argc, argv);
    SettingsStoreTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_settingsstore.moc"
