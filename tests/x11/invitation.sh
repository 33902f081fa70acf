#!/usr/bin/env bash
# An invitation from the planner on a real desktop: a column chosen, Save Invitation asks for a
# title, then where to save; the file it writes is read back by Python's icalendar at that
# column's hour in London's zone, and nothing opens it unasked.
source "$(dirname "$0")/common.sh"
start_display openbox
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\n[button1]\ncaption=London\noffset=0\nzone=Europe/London\n[button2]\ncaption=New York\noffset=-5\nzone=America/New_York\n' >"$CONF"
start_klemora
menu_name() { read_bar | grep -vx 'London : .*\|New York : .*' | sed -n '1p'; }
eventually_eq menu menu_name || fail "menu button read as: $(read_bar | tr '\n' ';')"

STEP="a column of the planner"
menu_button
choose "Plan a Meeting..."
PLANNER=$(wait_for_window "Plan a Meeting") || fail "no planner window"
shifted() { menu_name | grep -q "^[+−]"; }
eval "$(xdotool getwindowgeometry --shell "$PLANNER")"
xdotool mousemove $((X + WIDTH * 2 / 3)) $((Y + 80)) click 1
eventually shifted || fail "menu button read as: $(menu_name)"

STEP="Save Invitation asks for a title"
xdotool key alt+s
ASK=$(wait_for_window "Save Invitation") || fail "no invitation dialog"
field_text() { /usr/bin/python3 "$SUPPORT/atspi.py" focused-text 2>/dev/null || true; }
xdotool type --delay 20 "Stand-up"
eventually_eq Stand-up field_text || fail "the title field read: $(field_text)"
xdotool key Return

STEP="then where to save it"
CHOOSER=$(wait_for_window "Save Invitation" "$ASK") || fail "no file dialog"
# The file's name, suggested from the title, is where the typing goes.
suggested() { field_text | grep -q "Stand-up.ics"; }
eventually suggested || fail "the file dialog's field read: $(field_text)"
xdotool key ctrl+a
xdotool type --delay 10 "$WORK/stand-up.ics"
eventually_eq "$WORK/stand-up.ics" field_text || fail "the file dialog's field read: $(field_text)"
xdotool key Return
saved() { [ -s "$WORK/stand-up.ics" ]; }
eventually saved || fail "nothing saved"
SAVED=$(wait_for_window "Save Invitation" "$ASK" "$CHOOSER") || fail "no word that it was saved"
shot saved
xdotool key Return
wait_no_window "Save Invitation" || fail "a dialog stayed"

STEP="the file read back"
read -r start by_rules end end_by_rules tzid title < <(/usr/bin/python3 "$SUPPORT/../invitations/read_ics.py" "$WORK/stand-up.ics") ||
    fail "unreadable: $(head -c 600 "$WORK/stand-up.ics")"
[ "$tzid" = Europe/London ] || fail "TZID $tzid"
[ "$title" = Stand-up ] || fail "title $title"
[ "$start" = "$by_rules" ] && [ "$end" = "$end_by_rules" ] || fail "$start $by_rules $end $end_by_rules"
# The column's hour, and the usual half an hour.
[ $((start % 3600)) = 0 ] && [ $((end - start)) = 1800 ] || fail "from $start to $end"
grep -q "New York: " "$WORK/stand-up.ics" || fail "no time at New York in $(cat "$WORK/stand-up.ics")"
xdotool key Return
wait_no_window "Plan a Meeting" || fail "the planner stayed"
echo PASS
