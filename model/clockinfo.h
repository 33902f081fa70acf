#pragma once

#include <QString>

class TTimeButton;
struct LocaleSettings;

// What hovering a clock tells, one fact a line: the clock's full date; its zone, or its fixed
// offset ("UTC+5:30") and whether it follows this computer's daylight saving time; how its
// time stands to this computer's ("5 h 30 min ahead", "same time", "9 h behind"); and for a
// zone that changes its clocks, the next change ("Clocks go forward 1 h on Sunday, March 28,
// 2027 at 2:00 AM"), in the locale's date and time formats. Read from the clock services now.
QString ClockDescription(const TTimeButton& entry, const LocaleSettings& locale);

// "UTC+5:30", "UTC-3:30", "UTC" for an offset in hours.
QString FixedOffsetName(float hours);

// "1 h", "30 min", "1 h 30 min" for a span in seconds (its magnitude).
QString DurationText(int seconds);

// How a clock offset stands to the local one: "5 h 30 min ahead", "same time", "9 h behind".
QString DifferenceText(int clockSeconds, int localSeconds);
