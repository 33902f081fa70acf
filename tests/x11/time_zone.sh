#!/usr/bin/env bash
# A clock that follows a time zone, set up as a person would: a few letters typed into the
# zone field, the zone picked from the list. Its tooltip tells the zone; the file keeps it.
# Then a clock found by its city's name, which names the clock and keeps where it is.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
value() { # section name
    awk -v s="[$1]" -v n="$2" '$0 == s { on = 1; next } /^\[/ { on = 0 } on && index($0, n "=") == 1 { print substr($0, length(n) + 2) }' "$CONF"
}
start_display openbox
start_klemora
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
eventually_eq 1 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="a zone from a few letters"
menu_button
choose "Add..."
DIALOG=$(wait_for_window "Add Clock") || fail "no Add Clock dialog"
tab_to "Label:"
xdotool type "Lord Howe"
tab_to "Time zone:"
xdotool type "lord h"
# The list shows once the places are read: the bar, the dialog and the list.
shown_windows() { xdotool search --onlyvisible --class klemora 2>/dev/null | wc -l; }
eventually_eq 3 shown_windows || fail "no list of places"
shot zone-typed
xdotool key Down Return # the first zone the list shows
eventually no_menu || fail "the list stayed"
shot zone-chosen
xdotool key Return # OK
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="the tooltip"
x=$(button_x 1)
tip_shown() { xdotool search --onlyvisible --class klemora 2>/dev/null | grep -vx "$BAR" | head -n 1 | grep .; }
# A hand resting on the clock moves a pixel now and then, and holds still for the tip.
hover() { xdotool mousemove "$x" 15 mousemove "$((x + 1))" 15 && within 3 tip_shown; }
tip=$(eventually hover) || fail "no tooltip"
shot tooltip

STEP="a city, found by its name"
xdotool mousemove 500 500
eventually_eq 1 shown_windows || fail "the tooltip stayed"
menu_button
choose "Add..."
DIALOG=$(wait_for_window "Add Clock") || fail "no Add Clock dialog"
tab_to "Time zone:" # the label stays empty
xdotool type "seattle"
eventually_eq 3 shown_windows || fail "no list of places"
shot city-search
xdotool key Down Return
eventually no_menu || fail "the list stayed"
shot city-chosen
xdotool key Return # OK
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="stored"
kill -TERM "$KLEMORA_PID"
wait_gone "$KLEMORA_PID" || fail "still running"
KLEMORA_PID=""
[ "$(value button1 zone)" = Australia/Lord_Howe ] || fail "zone: $(cat "$CONF")"
[ "$(value button1 usedst)" = 0 ] || fail "usedst: $(cat "$CONF")"
case "$(value button1 offset)" in 10.5 | 11) ;; *) fail "offset: $(value button1 offset)" ;; esac
[ "$(value button2 caption)" = Seattle ] || fail "the city did not name the clock: $(cat "$CONF")"
[ "$(value button2 zone)" = America/Los_Angeles ] || fail "city zone: $(cat "$CONF")"
[ "$(value button2 latitude)" = 47.60621 ] && [ "$(value button2 longitude)" = -122.33207 ] ||
    fail "city place: $(cat "$CONF")"
echo PASS
