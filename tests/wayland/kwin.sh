#!/usr/bin/env bash
# Klemora on KWin (KDE Plasma's compositor), run virtual: docked through the layer shell with a
# maximised window below it; its menu a popup when a screen reader presses the menu button (KWin
# offers no virtual pointer to click with), its items pressed the same way.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
start_compositor kwin
start_screen_reader

facts_of() { kwin_facts | grep "$1" || true; }
klemora_popup() { facts_of 'WINDOW klemora' | grep -q ' popup$'; }

STEP="docked"
start_klemora
"$PLAINWINDOW" -platform wayland >/dev/null 2>&1 &
HELPERS+=($!)
eventually_eq "AREA 0 30 1024 738" facts_of AREA || fail "maximised windows go to $(facts_of AREA)"
eventually_eq "WINDOW plainwindow 0 30 1024 738 normal" facts_of plainwindow ||
    fail "window: $(facts_of plainwindow)"
facts_of 'WINDOW klemora 0 0 1024 30' | grep -q . || fail "bar: $(facts_of klemora)"

STEP="a screen reader presses the menu button"
press_for_screen_reader menu || fail "not pressed"
eventually klemora_popup || fail "no popup: $(facts_of klemora)"
# (KWin counts the bar's layer surfaces among its normal windows: the strip, and the clear one
# over the output that takes a click outside the menu.)
[ "$(facts_of 'WINDOW klemora' | grep -v ' 0 0 1024 30 \| 0 0 1024 768 ' | grep -c ' normal$')" = 0 ] ||
    fail "a menu as a window: $(facts_of klemora)"
press_for_screen_reader "Config..." || fail "no Config... item: $(read_bar)"
eventually bar_has '^Close$' || fail "no options dialog: $(read_bar)"
press_for_screen_reader Close
eventually bar_lacks '^Close$' || fail "options stayed"

STEP="one bar per session"
second_bar_refused
echo PASS
