#!/usr/bin/env bash
# Klemora on labwc, a stacking compositor: docked through the layer shell, a maximised window
# below it, its menu a popup under its button whether clicked or pressed by a screen reader.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
start_compositor labwc
start_screen_reader
start_pointer
start_keyboard
pointer extent 1280 720

# Rows from the top, at the right edge, that are the bar's white.
white_rows() {
    take_shot "$WORK/rows.png"
    convert "$WORK/rows.png" -crop 1x100+1275+0 -depth 8 gray:- |
        python3 -c 'import sys
rows = 0
for v in sys.stdin.buffer.read():
    if v < 250: break
    rows += 1
print(rows)'
}

STEP="docked"
start_klemora
"$PLAINWINDOW" -platform wayland >/dev/null 2>&1 &
HELPERS+=($!)
eventually_eq 30 white_rows || fail "$(white_rows) rows of bar"
window_shown() { take_shot "$WORK/window.png"; [ "$(pixel "$WORK/window.png" 640 400)" = "0,192,0" ]; }
eventually window_shown || fail "no maximised window"
shot docked
for y in 0 15 29; do
    [ "$(pixel "$SHOTS/docked.png" 640 "$y")" != "0,192,0" ] || fail "the window reaches row $y"
done

STEP="the menu opens under its button"
MENU_X=$(button_x "$(button_count)")
menu_button
eventually menu_under "$((MENU_X + 10))" 100 || fail "no menu under the button"
shot menu
keys -k Escape
eventually no_menu_under "$((MENU_X + 10))" 100 || fail "the menu stayed"

STEP="a screen reader presses the menu button, then an item"
pointer move 900 500
press_for_screen_reader menu || fail "not pressed"
eventually menu_under "$((MENU_X + 10))" 100 || fail "no menu under the button"
shot pressed
press_for_screen_reader "Config..." || fail "no Config... item: $(read_bar)"
eventually bar_has '^Close$' || fail "no options dialog: $(read_bar)"
press_for_screen_reader Close
eventually bar_lacks '^Close$' || fail "options stayed"

STEP="a click on the bar closes a menu a screen reader opened"
press_for_screen_reader menu || fail "not pressed"
eventually menu_under "$((MENU_X + 10))" 100 || fail "no menu under the button"
click_at 1000 15
eventually no_menu_under "$((MENU_X + 10))" 100 || fail "the menu stayed"

STEP="one bar per session"
second_bar_refused
echo PASS
