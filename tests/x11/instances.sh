#!/usr/bin/env bash
# One bar per display. A second start on a display where the bar runs says so and ends at once,
# touching neither the settings nor the strip. A bar on another display of the same user runs
# beside it, and each takes up the other's saves: neither loses what the other did.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\n\n[button1]\ncaption=New York\noffset=-5\nusedst=1\n\n[button2]\ncaption=Delhi\noffset=5.5\nusedst=0\n' >"$CONF"
workarea_top() { xprop -root _NET_WORKAREA | awk -F'[=,]' '{gsub(/ /,""); print $3}'; }

start_display openbox
start_klemora
FIRST_PID=$KLEMORA_PID
FIRST_DISPLAY=$DISPLAY
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
eventually_eq 30 workarea_top || fail "work area starts at $(workarea_top)"
before=$(sha256sum "$CONF")

STEP="second start on the same display"
set +e
timeout 10 "$KLEMORA" >"$WORK/second.log" 2>&1
status=$?
set -e
[ "$status" = 1 ] || fail "second bar ended with status $status: $(cat "$WORK/second.log")"
grep -qx "Klemora is already running on this display" "$WORK/second.log" || fail "said: $(cat "$WORK/second.log")"
[ "$(xdotool search --onlyvisible --name "^Klemora$" | wc -l)" = 1 ] || fail "a second bar window"
[ "$(client_geometry "$BAR")" = "0 0 1024 30" ] || fail "first bar moved to $(client_geometry "$BAR")"
[ "$(workarea_top)" = 30 ] || fail "work area starts at $(workarea_top)"
[ "$(sha256sum "$CONF")" = "$before" ] || fail "settings touched"
[ "$(ls "$(dirname "$CONF")")" = klemora.conf ] || fail "beside the settings: $(ls "$(dirname "$CONF")")"
kill -0 "$FIRST_PID" || fail "the first bar ended"
shot one-bar

STEP="a bar on another display"
start_own_display openbox
"$KLEMORA" >"$WORK/other.log" 2>&1 &
OTHER_PID=$!
HELPERS+=("$OTHER_PID")
wait_for_window Klemora >/dev/null || fail "no bar on the second display"
eventually_eq 3 button_count || fail "buttons on the second display: $(buttons | tr '\n' ';')"
add_clock Lima -5 no
eventually_eq 4 button_count || fail "buttons on the second display: $(buttons | tr '\n' ';')"
kill -TERM "$OTHER_PID"
wait_gone "$OTHER_PID" || fail "the other bar did not end"
grep -qx 'caption=Lima' "$CONF" || fail "the other bar's clock not saved: $(cat "$CONF")"

STEP="the first bar follows the other's save"
export DISPLAY=$FIRST_DISPLAY
eventually_eq 4 button_count || fail "buttons on the first display: $(buttons | tr '\n' ';')"

STEP="the first bar saves last, and nothing is lost"
kill -TERM "$FIRST_PID"
wait_gone "$FIRST_PID" || fail "the first bar did not end"
KLEMORA_PID=""
grep -qx 'count=3' "$CONF" && grep -qx 'caption=Lima' "$CONF" || fail "clocks not saved: $(cat "$CONF")"
[ "$(ls "$(dirname "$CONF")")" = "$(printf 'klemora.conf\nklemora.conf.lock')" ] ||
    fail "beside the settings: $(ls "$(dirname "$CONF")")"
echo PASS
