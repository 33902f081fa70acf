/*
 * Works out the bar's geometry and the tick's timing as plain arithmetic on pixels and
 * milliseconds. A sample text is measured for each clock, ComputeLayout places the widths from the
 * left, and the other functions fit that row to a real bar: how many clocks show, where the menu
 * button goes, and the mirrored position. Mirroring comes last, on positions counted from the
 * left.
 */
#include "model/layout.h"

#include "model/timebutton.h"
#include "model/timetext.h"

#include <algorithm>

QString SampleText(int timeFormat, bool showDayName)
{
    static const QString samples[] = {QStringLiteral("hh:nn:ss"), QStringLiteral("hh:nn"),
                                      QStringLiteral("hh:nn:ss am"), QStringLiteral("hh:nn am")};
    // Other formats show the date and time in full.
    QString sample = timeFormat >= 0 && timeFormat <= 3 ? samples[timeFormat]
                                                        : QStringLiteral("dd/mm/yyyy hh:nn:ss am");
    return showDayName ? QStringLiteral("dddd, ") + sample : sample;
}

QString MeasureText(const QString& label, const QString& sample)
{
    return ShownCaption(label, sample);
}

int MeasureWidth(const TTimeButton& entry, const QString& sample, const TextMeasurer& measurer)
{
    return measurer.TextWidth(MeasureText(entry.Caption, sample)).value_or(0) + ButtonPadding;
}

BarLayout ComputeLayout(const std::vector<int>& measuredWidths, bool variableSize)
{
    BarLayout layout;
    const int widest = measuredWidths.empty()
                           ? 0
                           : *std::max_element(measuredWidths.begin(), measuredWidths.end());
    int x = 0;
    for (const int measured : measuredWidths) {
        const int width = variableSize ? measured : std::max(widest, 0);
        layout.Lefts.push_back(x);
        layout.Widths.push_back(width);
        x += width;
    }
    layout.MenuLeft = x;
    return layout;
}

int MenuButtonLeft(int afterLastClock, int barWidth, int menuWidth, bool mirrored)
{
    if (mirrored)
        return 0;
    // On a bar of 300 with a menu button of 20, clocks that end at 250 put it at 250, and clocks
    // that end at 400 put it at 280. A bar narrower than the button gives 0.
    return std::min(afterLastClock, std::max(barWidth - menuWidth, 0));
}

int ClocksThatFit(const BarLayout& layout, int barWidth, int menuWidth, int moreWidth)
{
    const int clocks = static_cast<int>(std::min(layout.Lefts.size(), layout.Widths.size()));
    if (layout.MenuLeft + menuWidth <= barWidth)
        return clocks;
    // Three clocks of 100 on a bar of 300, menu 20 and more button 30: 320 is too wide, 250
    // remains, so 2 fit.
    int fit = 0;
    while (fit < clocks && layout.Lefts[std::size_t(fit)] + layout.Widths[std::size_t(fit)] <=
                               barWidth - menuWidth - moreWidth)
        ++fit;
    return fit;
}

int PlacedLeft(int left, int width, int barWidth, bool mirrored)
{
    return mirrored ? barWidth - left - width : left;
}

int TickDelayMs(std::int64_t utcMsecsNow)
{
    // The second modulo keeps times before 1970 in range: -1 gives 999.
    const auto intoSecond = static_cast<int>(((utcMsecsNow % 1000) + 1000) % 1000);
    // Woken before the lag has passed (a clock step backwards): still aim past the turn.
    if (intoSecond < TickLagMs)
        return TickLagMs - intoSecond;
    // At 300 ms into the second the wait is 705; at exactly 5 it is a full 1000.
    return 1000 - intoSecond + TickLagMs;
}
