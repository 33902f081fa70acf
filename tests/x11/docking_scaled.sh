#!/usr/bin/env bash
# At a scale of 2 the bar is 60 device pixels high and so is its strut.
source "$(dirname "$0")/common.sh"
start_display openbox
export QT_SCALE_FACTOR=2
start_klemora
STEP="scaled strut"
eventually_eq "0 0 1024 60" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
strut=$(xprop -id "$BAR" _NET_WM_STRUT | awk -F'[=,]' '{gsub(/ /,""); print $4}')
[ "$strut" = 60 ] || fail "strut $strut"
shot scaled

STEP="about box at scale 2"
xdotool mousemove 60 30 click 1 # the menu button, 120 device pixels wide
choose "About..."
ABOUT=$(wait_for_window AboutForm) || fail "no about box"
eventually_eq "988 568" size_of "$ABOUT" || fail "about box $(client_geometry "$ABOUT")"
shot scaled-about
xdotool key x
echo PASS
