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

STEP="a place searched for"
menu_button
choose "Add..."
wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
tab_to "Label:"
xdotool type "Paris"
tab_to "Time zone:"
xdotool type "france"
# A box over the dialog, titled as it is.
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
eventually_eq 2 titled "Add Clock" || fail "nothing said"
shot told
xdotool key Return # the box
eventually_eq 1 titled "Add Clock" || fail "the box stayed"
kill -0 "$KLEMORA_PID" || fail "the bar ended"

STEP="a country picked, the clock added"
xdotool key ctrl+a
xdotool type "france"
eventually menu_shown || fail "no list of places" # the list found pops up under the field
xdotool key Down Return # the first place found
eventually no_menu || fail "the list stayed"
xdotool key Return # OK
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="stored at once"
kill -9 "$KLEMORA_PID"
KLEMORA_PID=""
grep -qx "caption=Paris" "$CONF" || fail "not stored: $(cat "$CONF" 2>&1)"
grep -qx "zone=Europe/Paris" "$CONF" || fail "no zone stored: $(cat "$CONF")"
echo PASS
