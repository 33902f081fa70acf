#!/usr/bin/env bash
# Odd stored content and ends at awkward moments: the bar always comes up with its menu within
# reach, always ends on SIGTERM, and the offset field edits with every key.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
start_display openbox

STEP="a 5000-character label"
{
    printf '[General]\ncount=2\n[button1]\ncaption=%s\noffset=0\n' "$(head -c 5000 /dev/zero | tr '\0' L)"
    printf '[button2]\ncaption=Lima\noffset=-5\n'
} >"$CONF"
start_bar
eventually box_window >/dev/null || fail "no error box"
box=$(box_window)
shot long-label-box
xdotool windowactivate --sync "$box" key Return
eventually bar_window >/dev/null || fail "no bar"
eventually bar_has '^menu$' || fail "no menu button read"
shot long-label
menu_button # after the button for the clocks beyond the screen, the long one among them
eventually popup_open || fail "the menu did not open"
walk_to_named "Add..." "xdotool key Down"
xdotool key Escape
eventually no_menu || fail "the menu stayed"
box_window >/dev/null && fail "a second box: $(xdotool getwindowname "$(box_window)")"
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"
grep -qx 'caption=Lima' "$CONF" || fail "the unread clock was lost: $(tail -c 200 "$CONF")"

STEP="clocks wider than the screen"
{
    printf '[General]\ncount=3\n[button1]\ncaption=%s\noffset=1\n' "$(head -c 3800 /dev/zero | tr '\0' W)"
    for i in 2 3; do printf '[button%d]\ncaption=Somewhere %d\noffset=1\n' "$i" "$i"; done
} >"$CONF"
start_bar
eventually bar_window >/dev/null || fail "no bar"
# The first is wider than the screen: every clock is behind the button for the others, and
# a screen reader meets each there.
eventually bar_has '^\+3$' || fail "no button for the clocks beyond the screen: $(read_bar)"
shot wide
press_for_screen_reader "+3" || fail "not pressed"
eventually popup_open || fail "no menu of the clocks beyond the screen"
shot wide-more
# Met there one by one, the last one's menu opened from it.
choose "Somewhere 3 : *"
eventually popup_open || fail "its clock menu did not open"
choose "Edit..."
eventually wait_for_window "Edit Clock" >/dev/null || fail "no editor for it"
xdotool key Escape
wait_no_window "Edit Clock" || fail "the editor stayed"
menu_button
eventually popup_open || fail "the menu did not open"
choose "Exit"
ended || fail "Exit did not end it"
grep -qx 'count=3' "$CONF" || fail "clocks not saved"

STEP="SIGTERM while a start-up error box is open"
printf '[General]\ncount=3\n[button1]\ncaption=A\noffset=1\n[button2]\ncaption=B\noffset=1,5\n[button3]\ncaption=C\noffset=3\n' >"$CONF"
start_bar
eventually box_window >/dev/null || fail "no error box"
shot error-box
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"
grep -qx 'count=3' "$CONF" && grep -qx 'offset=1,5' "$CONF" && grep -qx 'caption=C' "$CONF" ||
    fail "clocks lost: $(cat "$CONF")"

STEP="SIGTERM while a dialog is open"
start_bar
BAR=$(wait_for_window Klemora) || fail "no bar"
eventually box_window >/dev/null && xdotool windowactivate --sync "$(box_window)" key Return
eventually bar_window >/dev/null || fail "no bar"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"
xdotool mousemove "$(button_x 2)" 15 click 1 # the menu button: the bar holds one clock
choose "Config..."
wait_for_window ConfigForm >/dev/null || fail "no options dialog"
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"

STEP="Delete and Alt+letter in the offset field"
printf '[General]\ncount=0\n' >"$CONF"
start_bar
eventually bar_window >/dev/null || fail "no bar"
eventually_eq 1 button_count || fail "buttons: $(buttons | tr '\n' ';')"
menu_button
choose "Add..."
wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
tab_to "Label:"
xdotool type "Field"
tab_to "GMT Offset:"
field_text() { /usr/bin/python3 "$SUPPORT/atspi.py" focused-text 2>/dev/null || true; }
# Each key once the one before it has reached the field.
xdotool type "123"
eventually_eq 123 field_text || fail "the offset field read: $(field_text)"
xdotool key Home Delete
eventually_eq 23 field_text || fail "the offset field read: $(field_text)"
xdotool key End alt+a
shot offset-field
xdotool key Return
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"
grep -qx 'offset=23' "$CONF" || fail "offset field gave: $(grep offset "$CONF")"

STEP="a 5000-character label pasted into the editor"
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
start_bar
eventually bar_window >/dev/null || fail "no bar"
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"
# xclip stays behind to hand the text over: kept from the test's output, ended at the end.
head -c 5000 /dev/zero | tr '\0' P | xclip -selection clipboard >/dev/null 2>&1
CLEANUP+=("pkill -x -u $(id -u) xclip")
menu_button
choose "Add..."
wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
tab_to "Label:"
xdotool key ctrl+v Return
eventually_eq 2 windows_titled "Add Clock" || fail "no message over the dialog"
shot label-refused
xdotool key Return
eventually_eq 1 windows_titled "Add Clock" || fail "the message stayed"
xdotool key ctrl+a
xdotool type "Pasted"
xdotool key Return
wait_no_window "Add Clock" || fail "dialog stayed"
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"
grep -qx 'caption=Pasted' "$CONF" || fail "not added: $(cat "$CONF")"
echo PASS
