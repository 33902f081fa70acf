#pragma once

#include <QString>
#include <functional>
#include <vector>

class TRegLink;

// What the program keeps between runs: three display options in the program's own key, and one
// section "button<N>" per clock, N counting from 1.

struct StoredOptions
{
    int TimeFormat = 0;
    bool ShowDayName = false;
    bool VariableSize = false;
};

struct StoredClock
{
    QString Caption;
    float Offset = 0;
    bool UseDst = false;
};

// Loading reads at most this many clocks; a larger "count" is reported as an error.
constexpr int MaxStoredClocks = 1000;

StoredOptions ReadOptions(TRegLink& store);
void WriteOptions(TRegLink& store, const StoredOptions& options);

// How far a load of the clocks came. Stored clocks from FirstUnread up to LastUnread (section
// numbers) were not read, because a load error stopped it there.
struct ClockLoad
{
    int FirstUnread = 0;
    int LastUnread = -1;
    int UnreadCount() const { return LastUnread >= FirstUnread ? LastUnread - FirstUnread + 1 : 0; }
};

// Reads "count" and then each clock in order, handing it to addClock as soon as it is read.
// Throws on the first value that cannot be read, or when "count" exceeds MaxStoredClocks (after
// loading that many); load tells how far it came in either case.
void ReadClocks(TRegLink& store, const std::function<void(const StoredClock&)>& addClock,
                ClockLoad& load);

// Writes "count" and each clock in order. The clocks a load left unread follow the list,
// copied unchanged, so that mending the stored value by hand brings every clock back.
void WriteClocks(TRegLink& store, const std::vector<StoredClock>& clocks, const ClockLoad& load);

// The offset as stored text, with the decimal separator in force now.
QString OffsetText(float offset);
