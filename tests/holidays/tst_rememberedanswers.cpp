/*
 * Feeds RememberedAnswers real files in temporary folders and looks at both sides of it: what Find
 * gives back, and which bytes end up on disk. Each test builds an object from a path and a
 * fingerprint, then asks, remembers and asks again. A second object on the same path stands for
 * the next run, so it can know only what the first one wrote. Contents and Write bypass the class,
 * to plant a file beforehand or to read the result.
 */
#include "holidays/rememberedanswers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Answers kept from one run to the next, trusted only from a file that is whole and of the same
// fingerprint.
class RememberedAnswersTest : public QObject
{
    Q_OBJECT
private slots:
    void keptForTheNextRun();
    void fileNotTrusted_data();
    void fileNotTrusted();
    void unwritableCostsNothingButTime();
};

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first, since opening a QFile for writing does not create one. The file closes
// when the helper returns, so the bytes are on disk before the caller reads them.
void Write(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

void RememberedAnswersTest::keptForTheNextRun()
{
    QTemporaryDir cache;
    const QString path = cache.path() + QStringLiteral("/klemora/regions"); // the folder is made
    {
        // The inner scope ends this object before the next one is built, so nothing passes between
        // them but the file.
        RememberedAnswers first(path, QStringLiteral("library 1"));
        QCOMPARE(first.Find(QStringLiteral("de/en")), std::nullopt);
        first.Remember(QStringLiteral("de/en"), QStringLiteral("de-by_de"));
        first.Remember(QStringLiteral("xx/en"), QString()); // "none" is an answer too
        first.Remember(QStringLiteral("\u05D9\u05E9/he"), QStringLiteral("il_he"));
        // A key that would break a line holds for this run, and is never written.
        first.Remember(QStringLiteral("a\nb"), QStringLiteral("c"));
        QCOMPARE(first.Find(QStringLiteral("a\nb")), QStringLiteral("c"));
    }
    RememberedAnswers next(path, QStringLiteral("library 1"));
    QCOMPARE(next.Find(QStringLiteral("de/en")), QStringLiteral("de-by_de"));
    // An answer of "none" comes back as an empty string, which differs from std::nullopt, the sign
    // that nothing was remembered.
    QCOMPARE(next.Find(QStringLiteral("xx/en")), QString());
    QCOMPARE(next.Find(QStringLiteral("\u05D9\u05E9/he")), QStringLiteral("il_he"));
    QCOMPARE(next.Find(QStringLiteral("a\nb")), std::nullopt);
    // The part of the key before its line break has not become a key of its own either.
    QCOMPARE(next.Find(QStringLiteral("a")), std::nullopt);
}

void RememberedAnswersTest::fileNotTrusted_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("another library") << QByteArray("library 2\nde/en\tde-by_de\n");
    QTest::newRow("no fingerprint") << QByteArray("de/en\tde-by_de\n");
    // The first entry is well formed, yet it must not be found: one bad line discards the whole
    // file.
    QTest::newRow("a line without its answer") << QByteArray("library 1\nde/en\tde-by_de\nfr\n");
    // The length is given because the bytes hold zeros, at which a plain C string would end. The
    // literal is split after \x7f, or the E would be read as another hex digit.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0\0\t\n\xff\xfe",
                                          15);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("huge") << QByteArray("library 1\n") + QByteArray(300 * 1024, 'x') +
                                 QByteArray("\nde/en\tde-by_de\n");
}

void RememberedAnswersTest::fileNotTrusted()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir cache;
    const QString path = cache.path() + QStringLiteral("/regions");
    Write(path, contents);
    RememberedAnswers answers(path, QStringLiteral("library 1"));
    QCOMPARE(answers.Find(QStringLiteral("de/en")), std::nullopt);
    // Worked out afresh, the answer replaces the file with one of this fingerprint.
    answers.Remember(QStringLiteral("fr/en"), QStringLiteral("fr_fr"));
    // The whole file is compared, so the old de/en entry must be gone. It is read while the object
    // still lives: Remember has written by the time it returns.
    QCOMPARE(Contents(path), QByteArray("library 1\nfr/en\tfr_fr\n"));
}

void RememberedAnswersTest::unwritableCostsNothingButTime()
{
    QTemporaryDir cache;
    // A file where the folder should be: nothing can be written there.
    Write(cache.path() + QStringLiteral("/klemora"), "not a folder");
    const QString path = cache.path() + QStringLiteral("/klemora/regions");
    RememberedAnswers answers(path, QStringLiteral("library 1"));
    answers.Remember(QStringLiteral("de/en"), QStringLiteral("de-by_de"));
    QCOMPARE(answers.Find(QStringLiteral("de/en")), QStringLiteral("de-by_de"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(Contents(cache.path() + QStringLiteral("/klemora")), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(RememberedAnswersTest)
#include "tst_rememberedanswers.moc"
