#!/usr/bin/env bash
# At the bottom edge (edge=bottom, as Config stores it): docked across the bottom of the screen
# under openbox with its strut, the work area above it, its menus opening upwards, and back at
# the top when the option is turned off.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=1\nedge=bottom\n[button1]\ncaption=Lima\noffset=-5\n' >"$CONF"
strut_bottom() { xprop -id "$1" _NET_WM_STRUT_PARTIAL | awk -F'[=,]' '{gsub(/ /,""); print $5}'; }
workarea_height() { xprop -root _NET_WORKAREA | awk -F'[=,]' '{gsub(/ /,""); print $3, $5}'; }
start_own_display openbox

STEP="docked at the bottom"
start_klemora
eventually_eq "0 738 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
eventually_eq 30 strut_bottom "$BAR" || fail "strut $(strut_bottom "$BAR")"
eventually_eq "0 738" workarea_height || fail "work area $(workarea_height)"

STEP="its menu opens upwards"
press_for_screen_reader menu || fail "menu button not pressed"
eventually menu_shown || fail "no menu"
read -r _ y _ h <<<"$(client_geometry "$(menu_window)")"
[ $((y + h)) -le 738 ] && [ "$y" -ge 0 ] || fail "the menu at y $y, $h high, over the bar"
shot menu-upwards
choose "Config..."
wait_for_window ConfigForm >/dev/null || fail "no options dialog"

STEP="back at the top"
tab_to "At the bottom of the screen"
xdotool key space
tab_to "Close"
xdotool key Return
wait_no_window ConfigForm || fail "dialog stayed"
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
eventually_eq "30 738" workarea_height || fail "work area $(workarea_height)"
grep -q '^edge=' "$CONF" && fail "edge still stored: $(cat "$CONF")"
echo PASS
