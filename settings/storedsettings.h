#pragma once

#include "model/clockrecord.h"
#include "settings/conffile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TRegLink;

// What the program keeps between runs: four display options in the program's own key, and one
// section "button<N>" per clock, N counting from 1, with its record's values.

struct StoredOptions
{
    int TimeFormat = 0;
    bool ShowDayName = false;
    bool VariableSize = false;
    bool ShadeOffHours = true; // clocks outside their working hours shown dimmer
    bool WarnChanges = true;   // a notice two days before a clock's zone changes its clocks
    bool Bottom = false;       // docked at the bottom edge of the screen, not the top
    bool AllScreens = false;   // a bar on every screen, not on the primary one alone
};

// Loading reads at most this many clocks; a larger "count" is reported as an error.
constexpr int MaxStoredClocks = 1000;

// Values that do not read as what they stand for, but do not stop a load (a time format none of
// 0 to 3, a flag that is not a number): what each is taken as, for the user to be told.
using LoadNotes = QStringList;

StoredOptions ReadOptions(TRegLink& store, LoadNotes* notes = nullptr);
// The four options, as one save.
void WriteOptions(TRegLink& store, const StoredOptions& options);

// The values of a stored clock the program did not read, as they are stored (caption, offset,
// usedst, zone, latitude, longitude, work_start, work_end, work_days, holidays; a missing one as
// the text a read would give for it), so that a save can keep them.
using StoredClockValues = std::vector<StoredValue>;

// What a load of the clocks left unread: the stored clocks from the one where a load error
// stopped it to the last one stored, in order.
struct ClockLoad
{
    std::vector<StoredClockValues> Unread;
    int UnreadCount() const { return static_cast<int>(Unread.size()); }
    LoadNotes Notes;
};

// Reads "count" and then each clock in order, handing it to addClock as soon as it is read.
// Throws on the first value that cannot be read (a "count" that is no number from 0 up among
// them), when addClock throws, or when "count" exceeds MaxStoredClocks (after loading that
// many); load then holds the clocks left unread, and the message says which clock and value of
// which file stopped the load, and what becomes of the rest.
void ReadClocks(TRegLink& store, const std::function<void(const ClockRecord&)>& addClock,
                ClockLoad& load);

// Takes the stored clocks from number `from` on, as stored, into load: for a load error that
// stopped before those clocks were read. Up to "count", or while clock sections follow one
// another when "count" itself cannot be read (or is negative); sections that do not exist past the
// last one that does are left out. Reads nothing that can fail.
void KeepUnreadClocks(TRegLink& store, int from, ClockLoad& load);

// Writes "count" and each clock in order, as one save. The clocks a load left unread follow
// the list, copied unchanged, so that mending the stored value by hand brings every clock back.
void WriteClocks(TRegLink& store, const std::vector<ClockRecord>& clocks, const ClockLoad& load);

// The offset as stored text, with the decimal separator in force now.
QString OffsetText(float offset);
