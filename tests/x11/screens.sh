#!/usr/bin/env bash
# A bar on every screen (screens=all) under openbox, on RandR monitors of one X screen: a laptop
# of 1024×768 at the left, a monitor of 576×600 beside it, then a third. Each bar docks on its
# own monitor with its own strut, a screen reader meets each as a window named after its
# screen, a clock's menu and its dialog open on the screen clicked, and monitors removed and
# added while it runs leave one bar on each, none on a monitor that is gone.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
{
    printf '[General]\ncount=3\nscreens=all\n'
    printf '[button1]\ncaption=Lima\noffset=-5\n'
    printf '[button2]\ncaption=Oslo\noffset=1\n'
    printf '[button3]\ncaption=Tokyo\noffset=9\n'
} >"$CONF"
XSESSION_GEOMETRY=2200x768x24 start_own_display openbox
# The monitors hold while openbox keeps the server from resetting.
xrandr --setmonitor L 1024/270x768/203+0+0 screen
xrandr --setmonitor R 576/150x600/150+1024+0 none
eventually_eq 2 sh -c 'xrandr --listmonitors | head -n 1 | grep -o "[0-9]*"' ||
    fail "monitors: $(xrandr --listmonitors)"

strut() { xprop -id "$1" _NET_WM_STRUT_PARTIAL | sed 's/.*= //; s/ //g'; }
bars_on() { xdotool search --onlyvisible --name "^Klemora on $1\$" 2>/dev/null | wc -l; }
bar_on() { wait_for_window "Klemora on $1"; }
# Each bar's buttons as a screen reader meets them: "WINDOW|BUTTON", a line each.
windows_read() { /usr/bin/python3 "$SUPPORT/atspi.py" windows 2>/dev/null | tr '\t' '|' || true; }
reads() { windows_read | grep -q "$1"; }

STEP="a bar on each monitor"
start_dunst
"$KLEMORA" >"$WORK/klemora.log" 2>&1 &
KLEMORA_PID=$!
LEFT=$(bar_on L) || fail "no bar on L"
RIGHT=$(bar_on R) || fail "no bar on R"
eventually_eq "0 0 1024 30" client_geometry "$LEFT" || fail "L's bar at $(client_geometry "$LEFT")"
eventually_eq "1024 0 576 30" client_geometry "$RIGHT" || fail "R's bar at $(client_geometry "$RIGHT")"
eventually_eq "0,0,30,0,0,0,0,0,0,1023,0,0" strut "$LEFT" || fail "L's strut $(strut "$LEFT")"
eventually_eq "0,0,30,0,0,0,0,0,1024,1599,0,0" strut "$RIGHT" || fail "R's strut $(strut "$RIGHT")"
shot two-monitors

STEP="a screen reader meets each bar by its screen"
eventually reads '^Klemora on R|Tokyo : ' ||
    fail "read: $(windows_read)"
for screen in L R; do
    for clock in Lima Oslo Tokyo; do
        windows_read | grep -q "^Klemora on $screen|$clock : " || fail "$clock not read on $screen: $(windows_read)"
    done
    windows_read | grep -qx "Klemora on $screen|menu" || fail "no menu button on $screen: $(windows_read)"
done

STEP="a clock's menu and its dialog on the monitor clicked"
xdotool mousemove 1040 15 click 1
eventually menu_shown || fail "no menu from R's bar"
read -r x _ <<<"$(client_geometry "$(menu_window)")"
[ "$x" -ge 1024 ] || fail "R's menu at x $x"
choose "Edit..."
EDIT=$(wait_for_window "Edit Clock") || fail "no editor"
read -r x _ w _ <<<"$(client_geometry "$EDIT")"
[ $((x + w / 2)) -ge 1024 ] && [ $((x + w / 2)) -lt 1600 ] || fail "editor at x $x, $w wide"
grep -q "Lima" <<<"$(/usr/bin/python3 "$SUPPORT/atspi.py" focused-text)" ||
    fail "not Lima's editor: $(/usr/bin/python3 "$SUPPORT/atspi.py" focused-text)"
xdotool key Escape
wait_no_window "Edit Clock" || fail "editor stayed"

STEP="the shown moment is every bar's"
xdotool mousemove 1100 15 click 4
eventually reads '^Klemora on L|+0:15' ||
    fail "L's menu button: $(windows_read | grep menu)"
press_for_screen_reader "+0:15" "Klemora on L" || fail "L's menu button not pressed"
eventually reads '^Klemora on R|menu$' ||
    fail "R's menu button: $(windows_read)"

STEP="a monitor unplugged, plugged in again, and a third"
xrandr --delmonitor R
eventually_eq 0 bars_on R || fail "a bar stayed on the monitor gone"
eventually_eq "0 0 1024 30" client_geometry "$LEFT" || fail "L's bar at $(client_geometry "$LEFT")"
xrandr --setmonitor R 576/150x600/150+1024+0 none
xrandr --setmonitor T 600/160x768/203+1600+0 none
RIGHT=$(bar_on R) || fail "no bar on R again"
THIRD=$(bar_on T) || fail "no bar on T"
eventually_eq "1024 0 576 30" client_geometry "$RIGHT" || fail "R's bar at $(client_geometry "$RIGHT")"
eventually_eq "1600 0 600 30" client_geometry "$THIRD" || fail "T's bar at $(client_geometry "$THIRD")"
for screen in L R T; do
    [ "$(bars_on "$screen")" = 1 ] || fail "$(bars_on "$screen") bars on $screen"
done
shot three-monitors

STEP="at the bottom: a monitor shorter than the X screen docks without a strut, told once"
sed -i 's/^screens=all$/screens=all\nedge=bottom/' "$CONF"
eventually_eq "1024 570 576 30" client_geometry "$RIGHT" || fail "R's bar at $(client_geometry "$RIGHT")"
eventually_eq "0 738 1024 30" client_geometry "$LEFT" || fail "L's bar at $(client_geometry "$LEFT")"
eventually_eq "0,0,0,30,0,0,0,0,0,0,0,1023" strut "$LEFT" || fail "L's strut $(strut "$LEFT")"
eventually_eq "0,0,0,30,0,0,0,0,0,0,1600,2199" strut "$THIRD" || fail "T's strut $(strut "$THIRD")"
eventually sh -c "xprop -id $RIGHT _NET_WM_STRUT_PARTIAL | grep -q 'not found'" ||
    fail "R's strut $(strut "$RIGHT")"
eventually_eq 1 told || fail "dunst was told $(told) times"
shot bottom-unreserved
# Docked again (a monitor added), it is not told again.
xrandr --delmonitor T
eventually_eq 0 bars_on T || fail "T's bar stayed"
eventually_eq "0 738 1024 30" client_geometry "$LEFT" || fail "L's bar at $(client_geometry "$LEFT")"
texts=$(told_texts)
[ "$(grep -c '^No room kept for the bar on R	The bar on R reserves no room' <<<"$texts")" = 1 ] ||
    fail "dunst showed: $texts"

STEP="the option off: one bar, on the primary monitor"
sed -i '/^screens=all$/d' "$CONF"
eventually_eq 0 bars_on R || fail "R's bar stayed"
eventually_eq 0 bars_on T || fail "T's bar stayed"
BAR=$(wait_for_window Klemora) || fail "the bar is not named Klemora again"
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"
grep -q '^edge=bottom$' "$CONF" || fail "edge lost: $(cat "$CONF")"
echo PASS
