#pragma once

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The bar sleeps all but a millisecond of every second. The code and read-only data it touched
// while starting, or while a menu or dialog was open, stay mapped in its page tables, and each
// wake-up costs time for every mapped page (measured on a virtual machine: about 14 µs per MB,
// as much as the tick's own work at 29 MB). Giving such pages back costs a page fault for each
// of the few that the next tick touches again.

struct TPageRange
{
    std::uintptr_t Start;
    std::uintptr_t End;
    bool operator==(const TPageRange&) const = default;
};

// The mappings of a file that hold only pages as the file has them: read-only, not locked,
// not one page copied on write. Such pages can be dropped and read back unchanged.
// `smaps` is the text of /proc/<pid>/smaps.
std::vector<TPageRange> CleanFileMappings(std::string_view smaps);

// Resident pages of this process, from /proc/self/statm; 0 where it cannot be read.
std::size_t ResidentPages();

// Drops this process's clean file pages and returns freed heap to the system.
void TrimResidentMemory();

// Once a minute, checks whether the process has grown since its last settled size, and trims it
// if so. The check after a trim takes the new size as settled: what a tick touches comes back
// once and stays.
class TResidentTrimmer : public QObject
{
    Q_OBJECT
public:
    explicit TResidentTrimmer(QObject* parent = nullptr);

    void Check();
    // Whether a process of `resident` pages should be trimmed now; the timer's decision.
    bool ShouldTrim(std::size_t resident);

    static constexpr int FirstCheckMs = 3'000; // start-up is over by then
    static constexpr int IntervalMs = 60'000;
    static constexpr std::size_t GrowthPages = 256; // 1 MB of 4 KB pages

private:
    std::size_t FSettled = 0;
    bool FJustTrimmed = false;
};
