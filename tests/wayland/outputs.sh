#!/usr/bin/env bash
# On sway, the bar follows its output: 30 logical pixels high and sharp at a scale of 2 and of
# 1.5, and as high as it draws itself with Qt's own scale factor; moved to another output when
# its own goes away, and back when it returns.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=1\n[button1]\ncaption=Tokyo\noffset=9\n' >"$CONF"

# Rows of the bar in a screenshot of the physical pixels: those at the top whose right end is
# nearer the white of the bar than the black of an empty workspace (a scaled edge blends).
bar_rows() {
    take_shot "$WORK/rows.png"
    local width
    width=$(identify -format '%w' "$WORK/rows.png")
    convert "$WORK/rows.png" -crop "1x200+$((width - 4))+0" -depth 8 gray:- |
        python3 -c 'import sys; print(sum(1 for v in sys.stdin.buffer.read() if v > 127))'
}

area_top() { workspace_area | cut -d' ' -f2; }

# The output's scale, and Qt's own on top of it (QT_SCALE_FACTOR): the bar reserves what it
# draws, 30 of Qt's pixels.
for scales in "2 1" "1.5 1" "1 2" "2 2"; do
    read -r scale qt <<<"$scales"
    STEP="a scale of $scale, QT_SCALE_FACTOR=$qt"
    start_compositor sway "output HEADLESS-1 scale $scale"
    start_screen_reader
    QT_SCALE_FACTOR=$qt start_klemora
    eventually_eq "$((30 * qt))" area_top || fail "workspace $(workspace_area)"
    want=$(python3 -c "print(round(30 * $qt * $scale))")
    eventually_eq "$want" bar_rows || fail "$(bar_rows) rows of bar, not $want"
    shot "scale-$scale-qt-$qt"
    stop_klemora
    session_stop
    rm -rf "$XDG_RUNTIME_DIR"
done

STEP="an output goes away and comes back"
start_compositor sway
start_screen_reader
start_klemora
swaymsg create_output >/dev/null
eventually sh -c "swaymsg -t get_outputs | grep -q HEADLESS-2" || fail "no second output"
swaymsg output HEADLESS-2 resolution 800x600 >/dev/null
# Where each output's windows may go, "top width height": the bar's strip is left out of it.
area_on() { workspace_area "$1" | cut -d' ' -f2-; }
eventually_eq "30 1024 738" area_on HEADLESS-1 || fail "on HEADLESS-1: $(workspace_area HEADLESS-1)"
eventually_eq "0 800 600" area_on HEADLESS-2 || fail "HEADLESS-2: $(workspace_area HEADLESS-2)"
swaymsg output HEADLESS-1 disable >/dev/null
eventually_eq "30 800 570" area_on HEADLESS-2 ||
    fail "not moved to HEADLESS-2: $(workspace_area HEADLESS-2)"
kill -0 "$KLEMORA_PID" || fail "the bar ended with its output"
swaymsg output HEADLESS-1 enable >/dev/null
eventually_eq "30 1024 738" area_on HEADLESS-1 || fail "not back: $(workspace_area HEADLESS-1)"
eventually_eq "0 800 600" area_on HEADLESS-2 || fail "left on HEADLESS-2: $(workspace_area HEADLESS-2)"
bar_has '^Tokyo : ' || fail "clock gone: $(read_bar)"

STEP="read right to left"
stop_klemora
session_stop
rm -rf "$XDG_RUNTIME_DIR"
start_compositor sway
start_screen_reader
LANGUAGE=he start_klemora "תפריט"
# The menu button at the left end, the first clock at the right edge.
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"
read -r first_left first_right < <(buttons | head -n 1)
read -r last_left last_right < <(buttons | tail -n 1)
[ "$first_left" -le 1 ] && [ "$first_right" -lt 120 ] && [ "$last_right" -ge 1022 ] ||
    fail "buttons: $(buttons | tr '\n' ';')"
shot right-to-left

STEP="at the bottom edge"
stop_klemora
session_stop
rm -rf "$XDG_RUNTIME_DIR"
printf '[General]\ncount=1\nedge=bottom\n[button1]\ncaption=Tokyo\noffset=9\n' >"$CONF"
start_compositor sway
start_screen_reader
start_klemora
eventually_eq "0 0 1024 738" workspace_area || fail "workspace $(workspace_area)"
take_shot "$WORK/bottom.png"
[ "$(pixel "$WORK/bottom.png" 1010 750)" != "0,0,0" ] && [ "$(pixel "$WORK/bottom.png" 1010 15)" = "0,0,0" ] ||
    fail "the bar is not at the bottom"
shot bottom

STEP="a bar on every output, outputs unplugged and added"
stop_klemora
session_stop
rm -rf "$XDG_RUNTIME_DIR"
printf '[General]\ncount=1\nscreens=all\n[button1]\ncaption=Tokyo\noffset=9\n' >"$CONF"
start_compositor sway
start_screen_reader
swaymsg create_output >/dev/null
eventually sh -c "swaymsg -t get_outputs | grep -q HEADLESS-2" || fail "no second output"
swaymsg output HEADLESS-2 resolution 800x600 >/dev/null
start_klemora
# Two bars on one output would reserve 60: each output keeps 30, from its own bar.
eventually_eq "30 1024 738" area_on HEADLESS-1 || fail "HEADLESS-1: $(workspace_area HEADLESS-1)"
eventually_eq "30 800 570" area_on HEADLESS-2 || fail "HEADLESS-2: $(workspace_area HEADLESS-2)"
windows_read() { /usr/bin/python3 "$SUPPORT/atspi.py" windows 2>/dev/null | tr '\t' '|' || true; }
reads() { windows_read | grep -q "$1"; }
eventually reads '^Klemora on HEADLESS-2|Tokyo : ' || fail "read: $(windows_read)"
reads '^Klemora on HEADLESS-1|menu$' || fail "read: $(windows_read)"
shot every-output
# The menu of the bar on the second output opens under its button there; its command runs.
press_for_screen_reader menu "Klemora on HEADLESS-2" || fail "HEADLESS-2's menu button not pressed"
# Pixels that are not the empty workspace's black, in the row 15 below the bars, "left right":
# on HEADLESS-1 (x below 1024) and on HEADLESS-2.
lit_below() {
    take_shot "$WORK/row.png"
    convert "$WORK/row.png" -crop "1824x1+0+45" -depth 8 gray:- | python3 -c '
import sys
row = sys.stdin.buffer.read()
print(sum(1 for v in row[:1024] if v > 40), sum(1 for v in row[1024:] if v > 40))'
}
menu_on_second() { read -r left right <<<"$(lit_below)"; [ "$left" = 0 ] && [ "$right" -gt 50 ]; }
eventually menu_on_second || fail "no menu under HEADLESS-2's menu button: $(lit_below)"
shot menu-on-second-output
choose "Config..."
eventually sway_window ConfigForm || fail "keys did not reach the menu"
press_for_screen_reader Close
eventually no_sway_window ConfigForm || fail "options stayed"
swaymsg output HEADLESS-2 disable >/dev/null
eventually_eq "30 1024 738" area_on HEADLESS-1 || fail "HEADLESS-1 after the other went: $(workspace_area HEADLESS-1)"
swaymsg output HEADLESS-2 enable >/dev/null
swaymsg create_output >/dev/null
eventually sh -c "swaymsg -t get_outputs | grep -q HEADLESS-3" || fail "no third output"
top_on() { workspace_area "$1" | cut -d' ' -f2; }
for output in HEADLESS-1 HEADLESS-2 HEADLESS-3; do
    eventually_eq 30 top_on "$output" || fail "$output: $(workspace_area "$output")"
done
kill -0 "$KLEMORA_PID" || fail "the bar ended"
echo PASS
