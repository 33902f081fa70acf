#pragma once

#include "platform/commandline.h"
#include "settings/storedsettings.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The clocks for scripts and other bars, without a display: read from the user's settings file
// (never written, nor anything beside it), and told as the bar tells them at an instant.
struct ClockReport
{
    StoredOptions Options;
    std::vector<ClockRecord> Clocks; // in the bar's order
    QString Error; // what stopped the reading, if anything: the clocks before it are there
};

ClockReport ReadClockReport();

// Each clock's caption as the bar reads it, one a line.
QString PrintText(const ClockReport& report, std::int64_t atMs);
// {"version": 1, "clocks": [...]}: each clock's label, zone (or null), offset, usedst, time
// (ISO 8601 with its offset; null without one), caption, at_work (null without a time), holiday
// (its name, or null; null too without the holiday library) and next_change (ISO 8601, UTC, or
// null), indented.
QString JsonText(const ClockReport& report, std::int64_t atMs);
// One line as a waybar custom module reads it: {"text", "tooltip", "class"}.
QString WaybarText(const ClockReport& report, std::int64_t atMs);

// A time typed for this computer's clock, alone ("9:30", "9:30 pm": today) or after a date
// ("2027-03-10 09:30", "Thu 17:00": the nearest such day), as Show Time At reads them; none
// for text that is neither.
std::optional<std::int64_t> ReadTimeHere(const QString& text, std::int64_t nowMs);

// What the command line asked of the clocks (--print, --json, --waybar, --at): the answer, or
// one line on standard error with status 1 where the moment or the settings cannot be read.
CommandLineAnswer AnswerClockReport(const CommandLineAnswer& asked, std::int64_t nowMs);
