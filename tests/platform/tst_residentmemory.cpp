/*
 * Checks which memory mappings may be given back to the system, that doing so loses nothing, and
 * when it is worth doing. The first tests feed made-up smaps text to CleanFileMappings and compare
 * the address ranges it returns. The next maps a real file twice, trims this very process and
 * reads the kernel's own figures before and after. The last one drives the trimmer's decision with
 * plain page counts.
 */
#include "residentmemory.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/mman.h>
#include <unistd.h>

// Trimming gives back only pages the file still has, and never loses a page the program wrote.
class ResidentMemoryTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanFileMappings_data();
    void cleanFileMappings();
    void severalMappings();
    void trimKeepsContents();
    void trimsOncePerGrowth();
};

namespace {

// Builds one smaps entry; the defaults describe a clean mapping that can be trimmed, so each row
// changes just what it is about. The values are filled into the fields only, not into the header,
// which is joined on afterwards.
QString Mapping(const QString& header, int rss = 8, int anonymous = 0, int locked = 0,
                const QString& flags = QStringLiteral("rd ex mr mw me sd"))
{
    return header + QStringLiteral("\nSize:                 16 kB\nRss:                  %1 kB\n"
                                   "Pss:                  %1 kB\nAnonymous:            %2 kB\n"
                                   "Locked:               %3 kB\nVmFlags: %4\n")
                        .arg(rss)
                        .arg(anonymous)
                        .arg(locked)
                        .arg(flags);
}

// Resident kilobytes of the mapping that starts at `start`, from this process's smaps.
long ResidentKb(const void* start)
{
    std::ifstream file("/proc/self/smaps");
    const std::string smaps{std::istreambuf_iterator<char>(file), {}};
    char prefix[32];
    // The newline put before the prefix and the dash after it tie the match to the start address
    // of a header line, not to an end address or part of a longer number.
    std::snprintf(prefix, sizeof prefix, "%lx-", reinterpret_cast<unsigned long>(start));
    std::size_t at = smaps.find(std::string("\n") + prefix);
    if (at == std::string::npos)
        return -1;
    at = smaps.find("\nRss:", at + 1);
    // The 5 skips the newline and "Rss:"; strtol passes over the spaces and stops at "kB".
    return std::strtol(smaps.c_str() + at + 5, nullptr, 10);
}

} // namespace

void ResidentMemoryTest::cleanFileMappings_data()
{
    QTest::addColumn<QString>("smaps");
    QTest::addColumn<bool>("trimmed");
    const QString lib = QStringLiteral("7f0c2a1b3000-7f0c2a1b7000 %1 00001000 fe:01 1234     %2");
    const QString so = QStringLiteral("/usr/lib/libfoo.so.1");
    QTest::newRow("code") << Mapping(lib.arg("r-xp", so)) << true;
    QTest::newRow("read-only data") << Mapping(lib.arg("r--p", so)) << true;
    // A shared mapping is fine as long as it is read-only, and a path may contain a space.
    QTest::newRow("shared font") << Mapping(lib.arg("r--s", "/usr/share/fonts/a b.ttf")) << true;
    // 4 kB are anonymous: private copies made when the loader wrote to them. The file doesn't hold
    // those bytes, so dropping them would lose data, though the mapping is read-only now.
    QTest::newRow("relocated, then read-only") << Mapping(lib.arg("r--p", so), 8, 4) << false;
    QTest::newRow("writable") << Mapping(lib.arg("rw-p", so)) << false;
    QTest::newRow("shared writable") << Mapping(lib.arg("rw-s", so)) << false;
    QTest::newRow("nothing resident") << Mapping(lib.arg("r-xp", so), 0) << false;
    QTest::newRow("locked") << Mapping(lib.arg("r-xp", so), 8, 0, 8) << false;
    // The lock shows only as "lo" among the flags here, while the Locked field says 0.
    QTest::newRow("locked flag") << Mapping(lib.arg("r-xp", so), 8, 0, 0, "rd ex lo") << false;
    QTest::newRow("deleted file") << Mapping(lib.arg("r-xp", so + " (deleted)")) << false;
    QTest::newRow("memfd") << Mapping(lib.arg("r--s", "/memfd:buffer (deleted)")) << false;
    QTest::newRow("vdso") << Mapping(lib.arg("r-xp", "[vdso]")) << false;
    QTest::newRow("anonymous") << Mapping(lib.arg("r--p", "")) << false;
    // The end lies below the start, so the range is refused although all else fits.
    QTest::newRow("bad range") << Mapping("7f0c2a1b7000-7f0c2a1b3000 r-xp 0 fe:01 1 " + so)
                               << false;
    QTest::newRow("no range") << Mapping("r-xp 0 fe:01 1 " + so) << false;
}

void ResidentMemoryTest::cleanFileMappings()
{
    QFETCH(QString, smaps);
    QFETCH(bool, trimmed);
    const std::string text = smaps.toStdString();
    const std::vector<TPageRange> ranges = CleanFileMappings(text);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    if (trimmed)
        QCOMPARE(ranges, (std::vector<TPageRange>{{0x7f0c2a1b3000, 0x7f0c2a1b7000}}));
    else
        QVERIFY(ranges.empty());
}

void ResidentMemoryTest::severalMappings()
{
    // The fields belong to the mapping above them, also for the last one without a newline.
    const QString smaps =
        Mapping("1000-2000 r-xp 0 fe:01 1 /a") + Mapping("2000-3000 r--p 0 fe:01 1 /a", 4, 4) +
        Mapping("3000-5000 rw-p 0 fe:01 1 /a") + Mapping("5000-6000 r--p 0 fe:01 2 /b").chopped(1);
    // The second mapping has anonymous pages and the third is writable, so the first and last
    // remain. Their ranges come from the header: 0x1000 to 0x2000 is 4 kB, though the Size field
    // says 16.
    QCOMPARE(CleanFileMappings(smaps.toStdString()),
             (std::vector<TPageRange>{{0x1000, 0x2000}, {0x5000, 0x6000}}));
}

void ResidentMemoryTest::trimKeepsContents()
{
    const long page = sysconf(_SC_PAGESIZE);
    const int pages = 16;
    QTemporaryDir folder; // a file with a name: a deleted one is left alone
    QFile file(folder.filePath(QStringLiteral("pages")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray contents(pages * page, 'f');
    // The flush has to come before the mappings are read: touching a page beyond the end of the
    // file raises SIGBUS.
    QVERIFY(file.write(contents) == contents.size() && file.flush());

    // Read only: given back, and read back from the file.
    auto* readOnly = static_cast<const char*>(
        mmap(nullptr, contents.size(), PROT_READ, MAP_PRIVATE, file.handle(), 0));
    QVERIFY(readOnly != MAP_FAILED);
    // Written, then made read-only as the loader does with relocated data: never given back.
    auto* written = static_cast<char*>(
        mmap(nullptr, contents.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE, file.handle(), 0));
    QVERIFY(written != MAP_FAILED);
    // Writing to a private mapping gives the process its own copy of each page, and the file keeps
    // its 'f'.
    std::memset(written, 'w', contents.size());
    QVERIFY(mprotect(written, contents.size(), PROT_READ) == 0);
    long sum = 0;
    // One read per page is enough to bring it into memory. With 4 kB pages that makes 16 pages, or
    // 64 kB resident.
    for (long i = 0; i < contents.size(); i += page)
        sum += readOnly[i];
    QCOMPARE(sum, 'f' * pages);
    QCOMPARE(ResidentKb(readOnly), pages * page / 1024);

    TrimResidentMemory();
    // Must be measured before the contents are compared below, since reading the pages brings them
    // back.
    QCOMPARE(ResidentKb(readOnly), 0L);
    QCOMPARE(ResidentKb(written), pages * page / 1024);
    QVERIFY(std::memcmp(readOnly, contents.constData(), contents.size()) == 0);
    QVERIFY(std::all_of(written, written + contents.size(), [](char c) { return c == 'w'; }));
    munmap(const_cast<char*>(readOnly), contents.size());
    munmap(written, contents.size());
}

void ResidentMemoryTest::trimsOncePerGrowth()
{
    TResidentTrimmer trimmer;
    const std::size_t grown = TResidentTrimmer::GrowthPages + 1;
    QVERIFY(trimmer.ShouldTrim(5000));  // after start-up
    QVERIFY(!trimmer.ShouldTrim(1500)); // what the ticks touch again: settled
    // Growth of exactly GrowthPages is not enough; it takes one page more, as the next line shows.
    // This reading must not become the new base either, or that next step would count as a single
    // page.
    QVERIFY(!trimmer.ShouldTrim(1500 + grown - 1));
    QVERIFY(trimmer.ShouldTrim(1500 + grown)); // a dialog was open
    QVERIFY(!trimmer.ShouldTrim(1600));
    QVERIFY(!trimmer.ShouldTrim(1600));
}

QTEST_GUILESS_MAIN(ResidentMemoryTest)
#include "tst_residentmemory.moc"
