#!/usr/bin/env bash
# A person's first session with Klemora, driven only by clicks and keys (menu items and fields
# reached by what a screen reader is told of them); results are read from the window tree, the
# settings file and screenshots.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
start_display openbox

value() { # section name
    awk -v s="[$1]" -v n="$2" '$0 == s { on = 1; next } /^\[/ { on = 0 } on && index($0, n "=") == 1 { print substr($0, length(n) + 2) }' "$CONF"
}
confirm_box() { wait_for_window Klemora "$BAR"; } # the delete confirmation

STEP="first start"
start_klemora
eventually_eq "0 0 1024 30" client_geometry "$BAR" || fail "bar at $(client_geometry "$BAR")"
eventually_eq "0 59" buttons || fail "buttons: $(buttons | tr '\n' ';')"
shot 1-first-start

STEP="the menu opens under its button"
menu_button
eventually menu_shown || fail "no menu"
popup=$(menu_window)
[ "$(client_geometry "$popup" | cut -d' ' -f1-2)" = "0 30" ] || fail "menu at $(client_geometry "$popup")"
walk_to_named "Add..." "xdotool key Down" # the menu has the keyboard
xdotool key Escape
eventually no_menu || fail "the menu stayed"

STEP="add New York"
add_clock "New York" -5 yes 2-add-dialog
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="add Delhi"
add_clock Delhi 5.5 no
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="cancel a third"
menu_button
choose "Add..."
wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
tab_to "Label:"
xdotool type "Nowhere"
xdotool key Escape
wait_no_window "Add Clock" || fail "dialog stayed"
[ "$(button_count)" = 3 ] || fail "buttons: $(buttons | tr '\n' ';')"
grep -q Nowhere "$CONF" 2>/dev/null && fail "the cancelled clock was saved"
shot 3-two-clocks

STEP="edit New York"
click_button 1
choose "Edit..."
wait_for_window "Edit Clock" >/dev/null || fail "no Edit Clock dialog"
tab_to "Label:"
xdotool type "Boston"
tab_to "GMT Offset:"
xdotool type -- "-4"
xdotool key Return
wait_no_window "Edit Clock" || fail "dialog stayed"
eventually grep -qx 'caption=Boston' "$CONF" || fail "not saved: $(cat "$CONF")"

STEP="move Delhi up, then down"
click_button 2
choose "Move Up"
eventually_eq Delhi value button1 caption || fail "not moved up: $(cat "$CONF")"
before=$(buttons) # laid out again with the edited label
shot 4-moved-up
click_button 1
choose "Move Down"
eventually_eq Boston value button1 caption || fail "not moved down: $(cat "$CONF")"
eventually_eq "$before" buttons || fail "layout changed: $(buttons | tr '\n' ';')"

STEP="delete Boston: No, then Yes"
click_button 1
choose "Delete"
box=$(confirm_box) || fail "no confirmation"
shot 5-confirm-delete
tab_to "No"
xdotool key Return
wait_gone_box() { ! xdotool search --onlyvisible --name '^Klemora$' | grep -qvx "$BAR"; }
eventually wait_gone_box || fail "box stayed"
[ "$(button_count)" = 3 ] || fail "deleted on No"
click_button 1
choose "Delete"
confirm_box >/dev/null || fail "no confirmation"
xdotool key Return # Yes is the default
eventually_eq 2 button_count || fail "not deleted"

STEP="options with Close are stored at once"
menu_button
choose "Config..."
wait_for_window ConfigForm >/dev/null || fail "no options dialog"
walk_to_named "h:mm:ss pm" "xdotool key Down" # the formats, one group: the arrows choose
tab_to "Show day name"
xdotool key space
tab_to "Variable size clocks"
xdotool key space
tab_to "Close"
shot 6-options
xdotool key Return
wait_no_window ConfigForm || fail "dialog stayed"
# Saved as the dialog closes: the window may be gone a moment before the file is written.
eventually_eq 2 value General time_format || fail "time_format $(value General time_format)"
eventually_eq 1 value General read_bool || fail "read_bool"
eventually_eq 1 value General variable_size || fail "variable_size"

STEP="options closed by the close box change nothing"
menu_button
choose "Config..."
wait_for_window ConfigForm >/dev/null || fail "no options dialog"
walk_to_named "h:mm pm" "xdotool key Down"
tab_to "Show day name"
xdotool key space
wmctrl -c ConfigForm
wait_no_window ConfigForm || fail "dialog stayed"
[ "$(value General time_format)" = 2 ] && [ "$(value General read_bool)" = 1 ] || fail "options changed"
# The captions take the new format at the next tick: "Wed, 9:03:07 pm".
eventually bar_has ' : [A-Za-z]+, [0-9]{1,2}:[0-9]{2}:[0-9]{2} [ap]m$' || fail "captions: $(read_bar)"
shot 7-options-applied
layout=$(buttons)

STEP="about opens and closes on a key"
menu_button
choose "About..."
wait_for_window AboutForm >/dev/null || fail "no about box"
shot 8-about
xdotool key x
wait_no_window AboutForm || fail "about box stayed"

STEP="exit saves the clocks"
menu_button
choose "Exit"
# The last save syncs the file to disk: on a busy disk that may take a while.
within 60 ended_already "$KLEMORA_PID" || fail "still running"
KLEMORA_PID=""
[ "$(value General count)" = 1 ] || fail "count $(value General count)"
[ "$(value button1 caption)" = Delhi ] || fail "button1 $(value button1 caption)"
[ "$(value button1 offset)" = 5.5 ] || fail "offset $(value button1 offset)"
[ "$(value button1 usedst)" = 0 ] || fail "usedst"

STEP="start again: the same bar"
start_klemora
eventually_eq "$layout" buttons || fail "layout $(buttons | tr '\n' ';') instead of $(echo "$layout" | tr '\n' ';')"
shot 9-again
echo PASS
