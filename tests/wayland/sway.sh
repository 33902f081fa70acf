#!/usr/bin/env bash
# Klemora on sway, as a user of a Wayland desktop meets it: docked through the layer shell with
# windows and another bar below it, its menus popups under their buttons (clicked, or pressed
# by a screen reader), a clock added by the keyboard, the wheel, tooltips, the clipboard, and one
# bar per session.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
start_compositor sway
start_screen_reader
start_pointer
start_keyboard
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\ntime_format=1\n[button1]\ncaption=London\noffset=0\nzone=Europe/London\n[button2]\ncaption=R&D lab\noffset=5.5\n' >"$CONF"

STEP="a window open before the bar"
"$PLAINWINDOW" -platform wayland >"$WORK/typed" 2>/dev/null &
HELPERS+=($!)
eventually_eq "plainwindow 0 0 1024 768" sway_windows || fail "window: $(sway_windows)"

STEP="docked"
start_klemora
eventually_eq "0 30 1024 738" workspace_area || fail "workspace $(workspace_area)"
eventually_eq "plainwindow 0 30 1024 738" sway_windows || fail "windows: $(sway_windows)"
grep -q . "$WORK/klemora.log" && fail "said: $(cat "$WORK/klemora.log")"
shot docked
[ "$(pixel "$SHOTS/docked.png" 500 30)" = "0,192,0" ] || fail "window not at y 30"
[ "$(pixel "$SHOTS/docked.png" 1000 15)" != "0,192,0" ] || fail "window over the bar"

STEP="captions and order read by a screen reader"
names=$(read_bar)
grep -qE '^London : [0-9]{1,2}:[0-9]{2}$' <<<"$names" || fail "London not read: $names"
grep -qE '^R&D lab : [0-9]{1,2}:[0-9]{2}$' <<<"$names" || fail "second clock not read: $names"
[ "$(grep -E '^(London|R&D lab) :|^menu$' <<<"$names" | cut -d' ' -f1 | tr '\n' ' ')" = "London R&D menu " ] ||
    fail "order: $names"
read_description London | grep -q 'Europe/London' || fail "description: $(read_description London)"

STEP="another bar stacks beside it"
cat >"$WORK/waybar.json" <<'JSON'
{ "layer": "top", "position": "top", "height": 20, "modules-left": [], "modules-center": [], "modules-right": [] }
JSON
printf 'window#waybar { background: #c00000; }\n' >"$WORK/waybar.css"
waybar -c "$WORK/waybar.json" -s "$WORK/waybar.css" >"$WORK/waybar.log" 2>&1 &
HELPERS+=($!)
eventually_eq "0 50 1024 718" workspace_area || fail "workspace with two bars $(workspace_area)"
# One strip each, neither over the other: 30 rows of Klemora's, 20 of waybar's, the window below.
strips() {
    local red=0 ours=0 y
    take_shot "$WORK/strips.png"
    for y in $(seq 0 49); do
        case "$(pixel "$WORK/strips.png" 1010 "$y")" in
        192,0,0) red=$((red + 1)) ;;
        0,192,0) ;;
        *) ours=$((ours + 1)) ;;
        esac
    done
    echo "waybar $red, klemora $ours, below $(pixel "$WORK/strips.png" 500 50)"
}
eventually_eq "waybar 20, klemora 30, below 0,192,0" strips || fail "rows: $(strips)"
shot two-bars
kill "${HELPERS[-1]}"
eventually_eq "0 30 1024 738" workspace_area || fail "workspace after waybar $(workspace_area)"

STEP="the menu opens under its button"
MENU_X=$(button_x "$(button_count)")
menu_button
eventually menu_under "$((MENU_X + 10))" 45 || fail "no menu under the button"
shot menu
[ "$(sway_windows | grep -vc '^plainwindow ')" = 0 ] || fail "a menu as a window: $(sway_windows)"

STEP="Add, by the keyboard"
choose "Add..."
eventually sway_window "Add Clock" || fail "no Add Clock dialog"
tab_to "Label:"
keys Tokyo
tab_to "GMT Offset:"
keys 9
shot add-dialog
keys -k Return
eventually no_sway_window "Add Clock" || fail "dialog stayed"
eventually bar_has '^Tokyo : [0-9]{1,2}:[0-9]{2}$' || fail "no Tokyo: $(read_bar)"

STEP="the wheel shifts the captions"
pointer move 200 15
pointer wheel -1
eventually bar_has '^\+0:15$' || fail "menu button: $(read_bar | tail -n 1)"
menu_button
eventually bar_has '^menu$' || fail "not back to now: $(read_bar | tail -n 1)"

STEP="a tooltip shows"
pointer move 500 500
take_shot "$WORK/before-tip.png"
pointer move 36 15
pointer move 40 15 # a move within the clock, as a hand makes
tooltip_shown() {
    take_shot "$WORK/tip.png"
    python3 - "$WORK/before-tip.png" "$WORK/tip.png" <<'PY'
import subprocess, sys
def crop(f):
    return subprocess.run(["convert", f, "-crop", "300x120+0+32", "-depth", "8", "gray:-"],
                          capture_output=True).stdout
a, b = crop(sys.argv[1]), crop(sys.argv[2])
sys.exit(0 if sum(1 for x, y in zip(a, b) if abs(x - y) > 40) > 200 else 1)
PY
}
eventually tooltip_shown || fail "no tooltip under the clock"
shot tooltip
[ "$(sway_windows | grep -vc '^plainwindow ')" = 0 ] || fail "a tooltip as a window: $(sway_windows)"

STEP="Copy Times through the clock's menu"
pointer move 500 500
click_at 40 15
choose "Copy Times"
eventually sh -c "wl-paste -n 2>/dev/null | grep -q '^London: '" || fail "clipboard: $(wl-paste -n 2>&1)"
wl-paste -n | grep -q '^Tokyo: ' || fail "clipboard: $(wl-paste -n)"

STEP="Convert Copied Time: the clipboard, then the primary selection"
shift_told() { read_description "$(read_bar | tail -n 1)" | grep -qF "$1"; }
pointer move 500 500
MENU_X=$(button_x "$(button_count)")
wl-copy "let's meet at 3pm PST"
menu_button
eventually menu_under "$((MENU_X + 10))" 45 || fail "no menu"
choose "Convert Copied Time"
eventually shift_told "3pm PST" || fail "not shown: $(read_bar | tail -n 1): $(read_description "$(read_bar | tail -n 1)")"
shot converted
menu_button # back to now
eventually bar_has '^menu$' || fail "not back to now: $(read_bar | tail -n 1)"
wl-copy --clear
wl-copy --primary "10am Tokyo"
menu_button
eventually menu_under "$((MENU_X + 10))" 45 || fail "no menu"
choose "Convert Copied Time"
eventually shift_told "10am Tokyo" || fail "selection not read: $(read_description "$(read_bar | tail -n 1)")"
menu_button
eventually bar_has '^menu$' || fail "not back to now: $(read_bar | tail -n 1)"

STEP="a screen reader presses the menu button"
pointer move 500 500
MENU_X=$(button_x "$(button_count)")
press_for_screen_reader menu || fail "not pressed"
eventually menu_under "$((MENU_X + 10))" 45 || fail "no menu"
shot pressed
[ "$(sway_windows | grep -vc '^plainwindow ')" = 0 ] || fail "a menu as a window: $(sway_windows)"
choose "Config..." # by the keyboard
eventually sway_window ConfigForm || fail "keys did not reach the menu"
press_for_screen_reader Close # (the options dialog takes no Escape)
eventually no_sway_window ConfigForm || fail "options stayed"

STEP="a menu a screen reader opened closes on a click elsewhere, and lets go of the keyboard"
press_for_screen_reader menu || fail "not pressed"
eventually menu_under "$((MENU_X + 10))" 45 || fail "no menu"
click_at 500 400
eventually no_menu_under "$((MENU_X + 10))" 45 || fail "the menu stayed"
typed() { grep -c "^typed $1\$" "$WORK/typed" || true; }
keys six # "x" is the access key of Exit
eventually_eq 1 typed x || fail "the window did not get the keys: $(cat "$WORK/typed")"
kill -0 "$KLEMORA_PID" || fail "the keys ran a command of the menu"

STEP="keys go back to the window after a menu opened by a click"
click_at 500 400
menu_button
eventually menu_under "$((MENU_X + 10))" 45 || fail "no menu"
keys -k Escape
eventually no_menu_under "$((MENU_X + 10))" 45 || fail "the menu stayed"
keys y
eventually_eq 1 typed y || fail "the window did not get the key: $(cat "$WORK/typed")"

STEP="one bar per session, whatever the spelling of its socket"
second_bar_refused
WAYLAND_DISPLAY="$XDG_RUNTIME_DIR/./$WAYLAND_DISPLAY" second_bar_refused
ln -s "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" "$WORK/socket-link"
WAYLAND_DISPLAY="$WORK/socket-link" second_bar_refused

STEP="ended, and the clock stored"
stop_klemora
grep -qx 'caption=Tokyo' "$CONF" || fail "Tokyo not stored: $(cat "$CONF")"
echo PASS
