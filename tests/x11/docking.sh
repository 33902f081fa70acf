#!/usr/bin/env bash
# The bar docks on the top strip under a real window manager: usage docking.sh WM
source "$(dirname "$0")/common.sh"
WM=${1:-openbox}
TESTWINDOW=${TESTWINDOW:?path of the testwindow helper}
SHOTS="$SHOTS-$WM"
start_own_display "$WM"

strut_top() { xprop -id "$1" _NET_WM_STRUT_PARTIAL | awk -F'[=,]' '{gsub(/ /,""); print $4}'; }
workarea_top() { xprop -root _NET_WORKAREA | awk -F'[=,]' '{gsub(/ /,""); print $3}'; }
# Top of a window as seen: its client top minus the title bar above it. (The frame's border
# is left out: icewm keeps a maximised window's border under the panels, out of sight.)
visible_top() {
    local y extents
    y=$(client_geometry "$1" | cut -d' ' -f2)
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F'[=,]' '{ gsub(/ /, ""); print $4 - $2 }')
    echo $((y - ${extents:-0}))
}
maximise() { wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz; }

STEP="window maximised before the bar"
"$TESTWINDOW" normal & HELPERS+=($!)
EARLY=$(wait_for_window testwindow) || fail "no test window"
maximise "$EARLY"

STEP="docked"
start_klemora
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
xprop -id "$BAR" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "not a dock"
[ "$(strut_top "$BAR")" = 30 ] || fail "strut $(strut_top "$BAR")"
if [ "$WM" != fluxbox ]; then # fluxbox does not publish a work area that follows struts
    eventually_eq 30 workarea_top || fail "work area starts at $(workarea_top)"
fi
eventually_ge 30 visible_top "$EARLY" || fail "early window at $(visible_top "$EARLY")"

STEP="window maximised after the bar"
"$TESTWINDOW" normal & HELPERS+=($!)
LATE=$(wait_for_window testwindow "$EARLY") || fail "no second test window"
maximise "$LATE"
eventually_ge 30 visible_top "$LATE" || fail "late window at $(visible_top "$LATE")"
shot docked

STEP="moved away by hand"
xdotool windowmove "$BAR" 200 300
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar stayed at $(client_geometry "$BAR")"

STEP="another panel on top"
"$TESTWINDOW" dock 20 & HELPERS+=($!)
eventually_eq 20 top_of "$BAR" || fail "bar at $(client_geometry "$BAR")"
shot below-other-panel

STEP="strip given back at the end"
stop_klemora
if [ "$WM" != fluxbox ]; then
    eventually_eq 20 workarea_top || fail "work area starts at $(workarea_top)"
fi
echo PASS
