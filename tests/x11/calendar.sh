#!/usr/bin/env bash
# A clock's calendar on a real desktop: it opens from the clock's menu on that clock's today and
# tells a screen reader the day; a key moves the day, and the bar with it; Escape puts the bar
# back; Plan a Meeting... opens the planner on the day chosen, and Return there keeps it.
source "$(dirname "$0")/common.sh"
start_display openbox
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\n[button1]\ncaption=London\noffset=0\nzone=Europe/London\n[button2]\ncaption=Tokyo\noffset=9\nzone=Asia/Tokyo\n' >"$CONF"
start_klemora
menu_name() { read_bar | grep -vx 'London : .*\|Tokyo : .*' | sed -n '1p'; }
shifted_by() { menu_name | grep -q "^+$1\b"; }
eventually_eq menu menu_name || fail "menu button read as: $(read_bar | tr '\n' ';')"

STEP="Tokyo's calendar from its menu"
click_button 2
choose "Calendar..."
wait_for_window "Calendar: Tokyo" >/dev/null || fail "no calendar window"
told() { read_labels | grep -q "$1"; }
eventually told "Today at .*Tokyo" || fail "labels read: $(read_labels | head -5)"
told ", week [0-9]" || fail "labels read: $(read_labels | head -5)"
shot calendar

STEP="a week on: the bar shows that day"
xdotool key Down
eventually shifted_by "7 d" || fail "menu button read as: $(menu_name)"

STEP="Escape puts the bar back"
xdotool key Escape
wait_no_window "Calendar: Tokyo" || fail "the calendar stayed"
eventually_eq menu menu_name || fail "menu button read as: $(menu_name)"

STEP="Plan a Meeting... from London's calendar, a day on"
click_button 1
choose "Calendar..."
wait_for_window "Calendar: London" >/dev/null || fail "no calendar window"
eventually told "Today at .*London" || fail "labels read: $(read_labels | head -5)"
xdotool key Right
eventually shifted_by "1 d" || fail "menu button read as: $(menu_name)"
xdotool key alt+p
wait_no_window "Calendar: London" || fail "the calendar stayed"
wait_for_window "Plan a Meeting" >/dev/null || fail "no planner window"
cells() { /usr/bin/python3 "$SUPPORT/atspi.py" cells 2>/dev/null || true; }
tomorrow=$(TZ=Europe/London LC_ALL=C date -d tomorrow +%a)
on_tomorrow() { cells | grep -q "^\(\* \)\?London, $tomorrow "; }
eventually on_tomorrow || fail "cells read: $(cells | head -3)"
xdotool key Return
wait_no_window "Plan a Meeting" || fail "the planner stayed"
shifted_by "1 d" || fail "menu button read as: $(menu_name)"
echo PASS
