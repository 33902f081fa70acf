/*
 * Works out which mapped file pages can be dropped without loss, and drops them when the process
 * has grown. A timer runs Check, which passes the page count to ShouldTrim; when that says yes,
 * TrimResidentMemory reads the kernel's list of mappings, CleanFileMappings picks the ranges and
 * each one goes to madvise. The parser works on views into the text, so the text must outlive the
 * parse. ShouldTrim keeps state between checks: asking it is part of the cycle, not a mere query.
 */
#include "residentmemory.h"

#include <QTimer>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <sys/mman.h>

namespace {

// Cuts the next word off the front of line, so repeated calls step through the fields. The space
// after the word stays and is skipped by the next call; an empty result means no words are left.
std::string_view Field(std::string_view& line)
{
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const auto end = line.find(' ');
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return field;
}

// "7f0c2a1b3000-7f0c2a1b9000 r-xp 00000000 fe:01 1234   /usr/lib/libfoo.so"
struct Mapping
{
    TPageRange Range{};
    std::string_view Perms;
    std::string_view Path;
    bool Valid = false;
};

Mapping ParseHeader(std::string_view line)
{
    Mapping m;
    const std::string_view range = Field(line);
    m.Perms = Field(line);
    Field(line); // offset
    Field(line); // device
    Field(line); // inode
    // The rest of the line is taken whole, because a path may hold spaces and the " (deleted)"
    // mark must stay on it for CleanFileMappings.
    const auto pathStart = line.find_first_not_of(' ');
    m.Path = pathStart == std::string_view::npos ? std::string_view() : line.substr(pathStart);
    const auto dash = range.find('-');
    if (dash == std::string_view::npos || m.Perms.size() != 4)
        return m;
    const auto first = std::from_chars(range.data(), range.data() + dash, m.Range.Start, 16);
    const auto second =
        std::from_chars(range.data() + dash + 1, range.data() + range.size(), m.Range.End, 16);
    // Both numbers must fill their side of the dash. 7f0c2a1b3000-7f0c2a1b9000 gives 0x6000 bytes,
    // six pages of 4 KB.
    m.Valid = first.ec == std::errc() && second.ec == std::errc() &&
              first.ptr == range.data() + dash && second.ptr == range.data() + range.size() &&
              m.Range.Start < m.Range.End;
    return m;
}

bool IsHeader(std::string_view line)
{
    // Headers start with a hexadecimal address; field lines with a name and a colon.
    const auto colon = line.find(':');
    const auto space = line.find(' ');
    // In "Rss:   24 kB" the colon comes before the first space, so it is no header; in a header
    // the first colon is the device's, after the range.
    return !line.empty() && space != std::string_view::npos &&
           (colon == std::string_view::npos || colon > space) && line.find('-') < space;
}

std::uint64_t FieldKb(std::string_view line)
{
    Field(line); // the name
    const std::string_view value = Field(line);
    std::uint64_t kb = 0;
    std::from_chars(value.data(), value.data() + value.size(), kb);
    return kb;
}

} // namespace

std::vector<TPageRange> CleanFileMappings(std::string_view smaps)
{
    std::vector<TPageRange> ranges;
    Mapping current;
    std::uint64_t rss = 0;
    bool copied = false;
    bool locked = false;
    // Judges the mapping read so far once its figures are complete, then clears them so that none
    // carry over to the next.
    auto finish = [&] {
        // Valid is tested first: it guarantees four permission characters, while a blank Mapping
        // has none to index.
        const bool readOnly = current.Valid && current.Perms[1] == '-';
        const bool file = current.Path.starts_with("/") && !current.Path.starts_with("/memfd:") &&
                          current.Path.find(" (deleted)") == std::string_view::npos;
        if (readOnly && file && rss > 0 && !copied && !locked)
            ranges.push_back(current.Range);
        current = {};
        rss = 0;
        copied = locked = false;
    };
    while (!smaps.empty()) {
        const auto end = smaps.find('\n');
        const std::string_view line = smaps.substr(0, end);
        smaps.remove_prefix(end == std::string_view::npos ? smaps.size() : end + 1);
        if (IsHeader(line)) {
            finish();
            current = ParseHeader(line);
        } else if (line.starts_with("Rss:")) {
            rss = FieldKb(line);
        } else if (line.starts_with("Anonymous:")) {
            // Anonymous pages are private copies that the file does not have; dropping them would
            // lose their changes.
            copied = copied || FieldKb(line) > 0;
        } else if (line.starts_with("Locked:")) {
            locked = locked || FieldKb(line) > 0;
        } else if (line.starts_with("VmFlags:")) {
            std::string_view flags = line.substr(8);
            for (std::string_view flag = Field(flags); !flag.empty(); flag = Field(flags))
                locked = locked || flag == "lo";
        }
    }
    // No header follows the last mapping to close it.
    finish();
    return ranges;
}

std::size_t ResidentPages()
{
    std::FILE* file = std::fopen("/proc/self/statm", "re");
    if (!file)
        return 0;
    unsigned long size = 0;
    unsigned long resident = 0;
    const bool read = std::fscanf(file, "%lu %lu", &size, &resident) == 2;
    std::fclose(file);
    return read ? resident : 0;
}

void TrimResidentMemory()
{
    std::ifstream file("/proc/self/smaps");
    const std::string smaps{std::istreambuf_iterator<char>(file), {}};
    // Only unchanged file pages: dropping them loses nothing, the file has them all.
    for (const TPageRange& range : CleanFileMappings(smaps))
        ::madvise(reinterpret_cast<void*>(range.Start), range.End - range.Start, MADV_DONTNEED);
    ::malloc_trim(0);
}

TResidentTrimmer::TResidentTrimmer(QObject* parent) : QObject(parent)
{
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::VeryCoarseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // Only the first wait is FirstCheckMs; from the first timeout on it is IntervalMs.
        timer->setInterval(IntervalMs);
        Check();
    });
    timer->start(FirstCheckMs);
}

void TResidentTrimmer::Check()
{
    if (ShouldTrim(ResidentPages()))
        TrimResidentMemory();
}

bool TResidentTrimmer::ShouldTrim(std::size_t resident)
{
    if (FJustTrimmed) {
        FJustTrimmed = false;
        FSettled = resident;
        return false;
    }
    // With FSettled at 3200 pages, 3456 is still left alone and 3457 trims. FSettled starts at 0,
    // so the first check trims any process above 256 pages.
    FJustTrimmed = resident > FSettled + GrowthPages;
    return FJustTrimmed;
}
