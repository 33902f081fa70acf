#!/usr/bin/env bash
# Planning a meeting on a real desktop: the planner opens from the menu with a row per clock,
# the hours when everyone is at work told; a click on a column shows that moment on the bar (the
# menu button tells how far from now), Copy puts every clock's time then on the clipboard, and
# a screen reader reads each cell's place, time and whether it is working time.
source "$(dirname "$0")/common.sh"
start_display openbox
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=3\ntime_format=1\n[button1]\ncaption=San Francisco\noffset=-8\nzone=America/Los_Angeles\n[button2]\ncaption=New York\noffset=-5\nzone=America/New_York\n[button3]\ncaption=London\noffset=0\nzone=Europe/London\n' >"$CONF"
cp "$CONF" "$WORK/before.conf"
start_klemora
shifted() { menu_name | grep -q "^[+−]"; }
menu_name() { read_bar | grep -vx 'San Francisco : .*\|New York : .*\|London : .*' | sed -n '1p'; }
# A clock shows the hour chosen, its minutes ticking on from there: :00, or :01 once the minute
# of the click has passed.
at_hour_start() { read_bar | grep -q "^$1 : [0-9]*:0[01]\$"; }
eventually_eq menu menu_name || fail "menu button read as: $(read_bar | tr '\n' ';')"

STEP="the planner from the menu"
menu_button
choose "Plan a Meeting..."
PLANNER=$(wait_for_window "Plan a Meeting") || fail "no planner window"
cells() { /usr/bin/python3 "$SUPPORT/atspi.py" cells 2>/dev/null || true; }
cell_count() { cells | wc -l; }
# Three rows of a day's hours (23 to 25 of them).
eventually_ge 69 cell_count || fail "cells read: $(cells | head -3)"
summary=$(/usr/bin/python3 "$SUPPORT/atspi.py" labels | grep -vx "Everyone at work" | grep -m1 "at work" || true)
# San Francisco's 9:00 is London's 17:00: no hour when all three are at work, save on a day the
# clocks of one have changed and the other's not yet.
case "$summary" in *"Everyone at work:"* | *"Fewest outside"*) ;; *) fail "summary: $summary" ;; esac
cells | grep -q "^London, .*, \(working hours\|outside working hours\|night\)" ||
    fail "cells read: $(cells | head -3)"
shot planner

STEP="a click on a column"
eval "$(xdotool getwindowgeometry --shell "$PLANNER")"
# The middle of the table's second row, a third of the way along.
xdotool mousemove $((X + WIDTH / 3)) $((Y + 80)) click 1
eventually shifted || fail "menu button read as: $(menu_name)"
# Every clock shows the start of that hour.
for clock in "San Francisco" "New York" London; do
    eventually at_hour_start "$clock" || fail "$clock read as: $(read_bar | grep "^$clock")"
done
cells | grep -q '^\* ' || fail "no column selected for the screen reader"
shot column-chosen

STEP="Copy"
printf '' | xclip -selection clipboard # taken over by the copy
CLEANUP+=("pkill -x -u $(id -u) xclip")
xdotool key alt+c
eventually sh -c '[ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]' || fail "nothing copied"
copied=$(xclip -o -selection clipboard 2>/dev/null)
[ "$(printf '%s\n' "$copied" | wc -l)" = 3 ] || fail "copied: $copied"
for clock in "San Francisco" "New York" London; do
    printf '%s\n' "$copied" | grep -q "^$clock: .* [0-9]*:0[01] " || fail "copied: $copied"
done

STEP="Return takes the moment and closes the planner"
xdotool key Return
wait_no_window "Plan a Meeting" || fail "the planner stayed"
shifted || fail "menu button read as: $(menu_name)"
# Nothing was changed: the stored clocks are as they were.
cmp -s "$CONF" "$WORK/before.conf" || fail "the settings changed: $(diff "$WORK/before.conf" "$CONF")"
echo PASS
