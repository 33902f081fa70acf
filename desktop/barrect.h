#pragma once

#include "desktop/desktopbar.h"

#include <array>
#include <optional>
#include <vector>

// The arithmetic of docking, apart from the display server's calls.

// The whole edge (0 left, 1 top, 2 right, 3 bottom) of a width × height screen, thickness
// deep; none for another edge.
std::optional<TRect> EdgeStrip(std::uint32_t edge, std::int32_t thickness, std::int32_t width,
                               std::int32_t height);

// On X11: struts are in device pixels and measured from the edges of the whole X screen;
// rectangles here are in logical pixels of the whole X screen (Qt's global coordinates), device
// = logical × scale.

// _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then start/end pairs for each.
struct Strut
{
    std::array<std::uint32_t, 12> Values{};
    std::uint32_t Left() const { return Values[0]; }
    std::uint32_t Right() const { return Values[1]; }
    std::uint32_t Top() const { return Values[2]; }
    std::uint32_t Bottom() const { return Values[3]; }
    bool operator==(const Strut&) const = default;
};

struct Area
{
    std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

// Moves the bar's rectangle along its edge so that it does not overlap the strips other docks
// reserve on that edge of the monitor; its size is kept. An unknown edge changes nothing.
TRect AvoidOtherBars(std::uint32_t edge, const TRect& bar, const Area& monitor, const Area& xScreen,
                     double scale, const std::vector<Strut>& others);

// Whether a strut can reserve the bar's edge of the monitor and nothing else: a strut is
// measured from the whole X screen's edge, so a monitor's edge must be that edge too (a bottom
// bar on a monitor shorter than the one beside it cannot reserve its strip).
bool ReservesAtAll(std::uint32_t edge, const Area& monitor, const Area& xScreen);

// The strut that reserves the bar's rectangle on its edge of the monitor.
Strut StrutFor(std::uint32_t edge, const TRect& bar, const Area& monitor, const Area& xScreen,
               double scale);
