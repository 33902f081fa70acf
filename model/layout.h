#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TTimeButton;

// Widths come from the label and a sample shaped like the time, never from the live caption,
// so buttons keep their width from one second to the next.
QString SampleText(int timeFormat, bool showDayName);

// The text measured for a clock: "label : sample", the sample taken literally, the label cut
// short as the caption cuts it.
QString MeasureText(const QString& label, const QString& sample);

// Width in pixels of one line of text in the clock button's font; nullopt when it fails.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    virtual std::optional<int> TextWidth(const QString& text) const = 0;
};

// What a clock's button needs beyond its measured text.
constexpr int ButtonPadding = 8;

// The width a clock's button needs: the measured text plus 8 (a failed measurement counts 0).
int MeasureWidth(const TTimeButton& entry, const QString& sample, const TextMeasurer& measurer);

struct BarLayout
{
    std::vector<int> Lefts;
    std::vector<int> Widths;
    int MenuLeft = 0;
};

// Places the clocks side by side from the left edge: each as wide as its own measurement
// (variable) or all as wide as the widest (fixed), the menu button right after the last.
BarLayout ComputeLayout(const std::vector<int>& measuredWidths, bool variableSize);

// Where the menu button goes: right after the last clock while that is on the bar; at the bar's
// right edge, over the clocks it then covers, when the clocks would push it further. Read right
// to left (mirrored), the bar has it at its left end.
int MenuButtonLeft(int afterLastClock, int barWidth, int menuWidth, bool mirrored = false);

// How many clocks, from the first, fit on a bar barWidth wide beside the menu button: all where
// they all do; else those that leave room for the button that opens the others (moreWidth).
int ClocksThatFit(const BarLayout& layout, int barWidth, int menuWidth, int moreWidth);

// Where a clock placed from the left stands on a bar: there, or read right to left (mirrored)
// as far from the right edge, so that the first clock stands at the right edge.
int PlacedLeft(int left, int width, int barWidth, bool mirrored);

// Milliseconds from now until the next tick, which falls a few milliseconds after the
// system clock's second turns, so that a clock showing seconds never skips or repeats one.
constexpr int TickLagMs = 5;
int TickDelayMs(std::int64_t utcMsecsNow);
