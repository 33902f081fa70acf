#!/usr/bin/env bash
# The real bar on a real X server: a 30-pixel strip at the top, kept out of taskbars.
source "$(dirname "$0")/common.sh"
start_display openbox
start_klemora

STEP="geometry"
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"

STEP="window state"
state=$(xprop -id "$BAR" _NET_WM_STATE)
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state" || fail "taskbar entry: $state"
grep -q _NET_WM_STATE_SKIP_PAGER <<<"$state" || fail "pager entry: $state"
xprop -id "$BAR" WM_NAME | grep -q '"Klemora"' || fail "title"

STEP="right click opens nothing"
xdotool mousemove 30 15 click 3
# A left click on the menu button after it: once its menu is there, the right click has had
# its turn, and it opened nothing.
menu_button
eventually menu_shown || fail "no menu after the left click"
[ "$(xdotool search --onlyvisible --class klemora | wc -l)" -eq 2 ] || fail "a window opened"
[ "$(client_geometry "$(menu_window)" | cut -d' ' -f1-2)" = "$(( $(button_x "$(button_count)") - 29 )) 30" ] ||
    fail "a menu at $(client_geometry "$(menu_window)")"
xdotool key Escape
eventually no_menu || fail "the menu stayed"
shot bar

STEP="a screen the server does not have"
set +e
out=$(DISPLAY="$DISPLAY.1" "$KLEMORA" 2>&1)
status=$?
set -e
[ "$status" = 1 ] && [ "$out" = "klemora: the X display DISPLAY=$DISPLAY.1 has no such screen" ] ||
    fail "ended with $status: $out"
echo "PASS"
