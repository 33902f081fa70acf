#!/usr/bin/env bash
# A damaged city list (its library cut short) never ends the bar: the clock editor says so once
# and finds countries and zones without the cities; a clock added meanwhile is stored at once,
# so that even a bar killed right after keeps it.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
LIBRARY=$(ldconfig -p | awk '/libgeonames\.so\.0 / { print $NF; exit }')
[ -n "$LIBRARY" ] || fail "libgeonames is not installed"
mkdir -p "$WORK/lib"
head -c $(( $(stat -L -c %s "$LIBRARY") / 2 )) "$LIBRARY" >"$WORK/lib/libgeonames.so.0"
export LD_LIBRARY_PATH="$WORK/lib"
start_display openbox
start_klemora
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
sleep 0.3

STEP="a place searched for"
menu_button
menu_ready
xdotool key a
wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
xdotool type "Paris"
xdotool key Tab Tab Tab Tab Tab # the check box, Cancel, OK, the offset field, the zone field
xdotool type "france"
# A box over the dialog, titled as it is.
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
eventually_eq 2 titled "Add Clock" || fail "nothing said"
shot told
xdotool key Return # the box
sleep 0.3
kill -0 "$KLEMORA_PID" || fail "the bar ended"

STEP="a country picked, the clock added"
xdotool key ctrl+a
xdotool type "france"
sleep 0.5
xdotool key Down Return
sleep 0.3
xdotool key Return # OK
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="stored at once"
kill -9 "$KLEMORA_PID"
KLEMORA_PID=""
grep -qx "caption=Paris" "$CONF" || fail "not stored: $(cat "$CONF" 2>&1)"
grep -qx "zone=Europe/Paris" "$CONF" || fail "no zone stored: $(cat "$CONF")"
echo PASS
