/*
 * Works out, without calling the display server, where a docked bar sits and which strip it
 * reserves. EdgeStrip gives the full strip along an edge, AvoidOtherBars shifts a rectangle past
 * the strips of other docks, and StrutFor turns a rectangle into the strut to announce. Rectangles
 * are in logical pixels and struts in device pixels, so values pass through ToDevice or ToLogical
 * wherever the two meet. The functions keep no state.
 */
#include "desktop/barrect.h"

#include <algorithm>
#include <cmath>

namespace {

std::int32_t ToDevice(double logical, double scale)
{
    return static_cast<std::int32_t>(std::lround(logical * scale));
}
// Rounds up, so that a bar placed after a strip never starts inside it: 46 device pixels at scale
// 1.5 are 30.67, hence 31. The small subtraction keeps a quotient that floating point left just
// above a whole number from gaining a pixel.
std::int32_t ToLogical(double device, double scale)
{
    return static_cast<std::int32_t>(std::ceil(device / scale - 1e-9));
}

// Both ranges include their last pixel, hence the - 1 where the callers compute an end. Monitors
// at 0 to 1919 and 1920 to 3839 do not overlap.
bool Overlaps(std::int64_t start, std::int64_t end, std::int64_t from, std::int64_t to)
{
    return start <= to && end >= from;
}

} // namespace

// The list must not hold the bar's own strut, or the bar would step past its own strip.
TRect AvoidOtherBars(std::uint32_t edge, const TRect& bar, const Area& monitor, const Area& xScreen,
                     double scale, const std::vector<Strut>& others)
{
    // The monitor's extent along the edge, in device pixels, to match the others' ranges.
    const std::int64_t xFrom = ToDevice(monitor.X, scale),
                       xTo = ToDevice(monitor.X + monitor.Width, scale) - 1;
    const std::int64_t yFrom = ToDevice(monitor.Y, scale),
                       yTo = ToDevice(monitor.Y + monitor.Height, scale) - 1;
    TRect r = bar;
    const std::int32_t width = bar.Right - bar.Left, height = bar.Bottom - bar.Top;
    switch (edge) {
    case ABE_TOP: {
        std::int32_t top = monitor.Y;
        // The deepest strip counts, not the sum of them. With a strut of 46 at scale 1.5 on a
        // monitor at 0, a bar 30 high gets top 31 and bottom 61.
        for (const Strut& s : others)
            if (s.Top() > 0 && Overlaps(s.Values[8], s.Values[9], xFrom, xTo))
                top = std::max(top, ToLogical(s.Top(), scale));
        r.Top = top;
        r.Bottom = top + height;
        break;
    }
    case ABE_BOTTOM: {
        std::int32_t bottom = monitor.Y + monitor.Height;
        // A bottom strut is measured up from the X screen's end. On a screen 1440 high at scale 1,
        // a strut of 40 gives 1400; a monitor that ends at 1080 keeps 1080, as the strip lies
        // below it.
        for (const Strut& s : others)
            if (s.Bottom() > 0 && Overlaps(s.Values[10], s.Values[11], xFrom, xTo))
                bottom = std::min(bottom, xScreen.Height - ToLogical(s.Bottom(), scale));
        r.Bottom = bottom;
        r.Top = bottom - height;
        break;
    }
    case ABE_LEFT: {
        std::int32_t left = monitor.X;
        for (const Strut& s : others)
            if (s.Left() > 0 && Overlaps(s.Values[4], s.Values[5], yFrom, yTo))
                left = std::max(left, ToLogical(s.Left(), scale));
        r.Left = left;
        r.Right = left + width;
        break;
    }
    case ABE_RIGHT: {
        std::int32_t right = monitor.X + monitor.Width;
        for (const Strut& s : others)
            if (s.Right() > 0 && Overlaps(s.Values[6], s.Values[7], yFrom, yTo))
                right = std::min(right, xScreen.Width - ToLogical(s.Right(), scale));
        r.Right = right;
        r.Left = right - width;
        break;
    }
    default:
        break;
    }
    return r;
}

bool ReservesAtAll(std::uint32_t edge, const Area& monitor, const Area& xScreen)
{
    switch (edge) {
    case ABE_LEFT:
        return monitor.X == xScreen.X;
    case ABE_RIGHT:
        return monitor.X + monitor.Width == xScreen.X + xScreen.Width;
    case ABE_TOP:
        return monitor.Y == xScreen.Y;
    case ABE_BOTTOM:
        return monitor.Y + monitor.Height == xScreen.Y + xScreen.Height;
    // An unknown edge passes here; StrutFor gives it a strut of zeros.
    default:
        return true;
    }
}

// The depth runs from the X screen's edge to the bar's inner side, so it also covers strips the
// bar was moved past: a top bar from 31 to 61 at scale 1.5 reserves 92 device pixels, not 45. The
// range along the edge is the whole monitor's, whatever the bar's own length.
Strut StrutFor(std::uint32_t edge, const TRect& bar, const Area& monitor, const Area& xScreen,
               double scale)
{
    Strut s;
    auto& v = s.Values;
    const auto xRange = [&] {
        return std::pair<std::uint32_t, std::uint32_t>(
            ToDevice(monitor.X, scale), ToDevice(monitor.X + monitor.Width, scale) - 1);
    };
    const auto yRange = [&] {
        return std::pair<std::uint32_t, std::uint32_t>(
            ToDevice(monitor.Y, scale), ToDevice(monitor.Y + monitor.Height, scale) - 1);
    };
    switch (edge) {
    case ABE_LEFT:
        v[0] = ToDevice(bar.Right, scale);
        std::tie(v[4], v[5]) = yRange();
        break;
    case ABE_RIGHT:
        v[1] = ToDevice(xScreen.Width - bar.Left, scale);
        std::tie(v[6], v[7]) = yRange();
        break;
    case ABE_TOP:
        v[2] = ToDevice(bar.Bottom, scale);
        std::tie(v[8], v[9]) = xRange();
        break;
    case ABE_BOTTOM:
        v[3] = ToDevice(xScreen.Height - bar.Top, scale);
        std::tie(v[10], v[11]) = xRange();
        break;
    default:
        break;
    }
    return s;
}

// Right and Bottom lie one past the strip: 30 deep at the bottom of 1920 × 1080 is 0, 1050, 1920,
// 1080.
std::optional<TRect> EdgeStrip(std::uint32_t edge, std::int32_t thickness, std::int32_t width,
                               std::int32_t height)
{
    const std::int32_t T = thickness, W = width, H = height;
    switch (edge) {
    case ABE_LEFT:
        return TRect{0, 0, T, H};
    case ABE_TOP:
        return TRect{0, 0, W, T};
    case ABE_RIGHT:
        return TRect{W - T, 0, W, H};
    case ABE_BOTTOM:
        return TRect{0, H - T, W, H};
    default:
        return std::nullopt;
    }
}
