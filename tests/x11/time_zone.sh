#!/usr/bin/env bash
# A clock that follows a time zone, set up as a person would: a few letters typed into the
# zone field, the zone picked from the list. Its tooltip tells the zone; the file keeps it.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
value() { # section name
    awk -v s="[$1]" -v n="$2" '$0 == s { on = 1; next } /^\[/ { on = 0 } on && index($0, n "=") == 1 { print substr($0, length(n) + 2) }' "$CONF"
}
start_display openbox
start_klemora
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
sleep 0.3

STEP="a zone from a few letters"
menu_button
sleep 0.2
xdotool key a
DIALOG=$(wait_for_window "Add Clock") || fail "no Add Clock dialog"
xdotool type "Lord Howe"
xdotool key Tab Tab Tab Tab Tab # the check box, Cancel, OK, the offset field, the zone field
xdotool type "lord h"
sleep 0.5
shot zone-typed
xdotool key Down Return # the first zone the list shows
sleep 0.3
shot zone-chosen
xdotool key Return # OK
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="the tooltip"
xdotool mousemove "$(button_x 1)" 15
sleep 0.2
xdotool mousemove "$(( $(button_x 1) + 2 ))" 16
tip=""
for i in $(seq 1 60); do
    tip=$(xdotool search --onlyvisible --class klemora 2>/dev/null | grep -vx "$BAR" | head -n 1 || true)
    [ -n "$tip" ] && break
    sleep 0.1
done
[ -n "$tip" ] || fail "no tooltip"
shot tooltip

STEP="stored"
kill -TERM "$KLEMORA_PID"
wait_gone "$KLEMORA_PID" || fail "still running"
KLEMORA_PID=""
[ "$(value button1 zone)" = Australia/Lord_Howe ] || fail "zone: $(cat "$CONF")"
[ "$(value button1 usedst)" = 0 ] || fail "usedst: $(cat "$CONF")"
case "$(value button1 offset)" in 10.5 | 11) ;; *) fail "offset: $(value button1 offset)" ;; esac
echo PASS
