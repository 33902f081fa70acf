#!/usr/bin/env bash
# At a scale of 2 the bar is 60 device pixels high and so is its strut.
source "$(dirname "$0")/common.sh"
start_display openbox
export QT_SCALE_FACTOR=2
start_klemora
STEP="scaled strut"
eventually test "$(client_geometry "$BAR")" = "0 0 1024 60" || fail "bar at $(client_geometry "$BAR")"
strut=$(xprop -id "$BAR" _NET_WM_STRUT | awk -F'[=,]' '{gsub(/ /,""); print $4}')
[ "$strut" = 60 ] || fail "strut $strut"
shot scaled
echo PASS
