#!/usr/bin/env bash
# A screen reader reads the clocks: their whole captions through AT-SPI, on a session bus.
source "$(dirname "$0")/common.sh"
start_display openbox

CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\ntime_format=1\n[button1]\ncaption=London\noffset=0\n[button2]\ncaption=R&D lab\noffset=5.5\n' >"$CONF"
start_klemora

STEP="reading the bar"
eventually bar_has '^menu$' || fail "menu button not read: $(read_bar)"
names=$(read_bar)
echo "$names"
grep -qx 'menu' <<<"$names" || fail "menu button not read: $names"
grep -qE '^London : [0-9]{1,2}:[0-9]{2}$' <<<"$names" || fail "London not read: $names"
grep -qE '^R&D lab : [0-9]{1,2}:[0-9]{2}$' <<<"$names" || fail "second clock not read: $names"
order() { read_bar | grep -E '^(London|R&D lab) :|^menu$' | cut -d' ' -f1 | tr '\n' ' '; }
[ "$(order)" = "London R&D menu " ] || fail "order before moving: $(order)"

STEP="the reader follows a move"
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"
click_button 2
choose "Move Up"
eventually_eq "R&D London menu " order || fail "order after Move Up: $(order)"
echo PASS
