#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TTimeButton;
struct FaceStyle;
struct LocaleSettings;
struct WorkState;

// What hovering a clock tells, one fact a line, in this order: the clock's full date; whether
// the people there are at work ("At work until 17:00", "Starts work in 40 min", "Night"); its
// zone, or its fixed offset ("UTC+5:30") and whether it follows this computer's daylight saving
// time; how its time stands to this computer's ("5 h 30 min ahead", "same time", "9 h behind");
// for a zone that changes its clocks, the next change ("Clocks go forward 1 h on Sunday, March
// 28, 2027 at 2:00 AM"); and where its place is known, its sunrise and sunset. In the locale's
// date formats and the bar's clock (timeFormat). Read from the clock services now; at another
// instant than now (milliseconds since 1970-01-01 UTC) where given: the moment the bar shows.
QString ClockDescription(const TTimeButton& entry, const LocaleSettings& locale, int timeFormat,
                         std::optional<std::int64_t> atMs = std::nullopt);

// "New York: Wed 16 Dec 9:00 am EST (UTC\u22125)": a clock's date and time at an instant, the
// label and the time as the bar shows them (in timeFormat), its zone's abbreviation where it
// has one of letters, and its offset; to paste into a message.
QString TimeLine(const TTimeButton& entry, const LocaleSettings& locale, std::int64_t utcMs,
                 int timeFormat);

// Where the people at a clock are, as its description tells it: "At work until 17:00", "Starts
// work in 40 min", "Weekend", "No working days", "Night", "Outside working hours"; times in the
// bar's clock.
QString WorkText(const WorkState& state, const LocaleSettings& locale, int timeFormat);

// What Copy Times puts on the clipboard: each clock's line of its face at an instant (TimeLine,
// see TTimeButton::CopyLineAt), a line each.
QString TimeLines(const std::vector<const TTimeButton*>& clocks, std::int64_t utcMs,
                  const FaceStyle& style);
// The same for a span pasted as one ("3–5pm PT"): "New York: Wed 16 Dec 6:00–8:00 PM EST
// (UTC−5)", the times in minutes, the end's day named where it is another.
QString RangeLine(const TTimeButton& entry, const LocaleSettings& locale, std::int64_t startMs,
                  std::int64_t endMs, int timeFormat);
QString RangeLines(const std::vector<const TTimeButton*>& clocks, std::int64_t startMs,
                   std::int64_t endMs, int timeFormat);

// "UTC+5:30", "UTC\u22125", "UTC" for an offset in seconds, with a true minus sign.
QString UtcOffsetText(int seconds);

// How far the times shown are from now, as the menu button reads while they are: "+0:15",
// "\u22120:45", "+1 d 2:15"; and what it says to the user ("Times shown 1 h from now; click to
// return to now").
QString ShiftText(std::int64_t shiftMs);
QString ShiftDescription(std::int64_t shiftMs);

// A fixed offset in hours as the clock counts it (whole minutes), in the form of UtcOffsetText.
QString FixedOffsetName(float hours);

// "1 h", "30 min", "1 h 30 min" for a span in seconds (its magnitude).
QString DurationText(int seconds);

// How a clock offset stands to the local one: "5 h 30 min ahead", "same time", "9 h behind".
QString DifferenceText(int clockSeconds, int localSeconds);
