#!/usr/bin/env bash
# A reminder told on sway where no notification server answers: the bar's own notice on the
# overlay layer, above a full-screen window, at the top right; no window of its own among the
# compositor's; Dismiss, pressed as a screen reader presses it, takes it away.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
start_compositor sway
start_screen_reader
# None answers, and the bus can start none: it would find no display.
dbus-update-activation-environment WAYLAND_DISPLAY=nowhere DISPLAY=nowhere:0
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
# A reminder at New York set for yesterday, never told: missed.
YESTERDAY=$(TZ=America/New_York date -d '-1 day' +%F)
printf '[General]\ncount=1\n[button1]\ncaption=New York\noffset=-5\nzone=America/New_York\n[reminder1]\nlabel=New York\nzone=America/New_York\ndate=%s\ntime=09:00\ntext=stand-up\n' "$YESTERDAY" >"$CONF"

STEP="a full-screen window"
"$PLAINWINDOW" -platform wayland >/dev/null 2>&1 &
HELPERS+=($!)
eventually_eq "plainwindow 0 0 1024 768" sway_windows || fail "window: $(sway_windows)"
swaymsg '[title="plainwindow"] fullscreen enable' >/dev/null

STEP="the notice above it"
start_klemora
told() { read_bar | grep -qx Dismiss; }
eventually told || fail "no notice: $(read_bar | tr '\n' ';')"
covered() {
    take_shot "$WORK/notice.png"
    [ "$(pixel "$WORK/notice.png" 960 120)" != "0,192,0" ]
}
eventually covered || fail "nothing over the window at the top right"
shot notice
[ "$(sway_windows | cut -d' ' -f1 | tr '\n' ' ')" = "plainwindow " ] || fail "windows: $(sway_windows)"
grep -q '^done=' "$CONF" || fail "done not written: $(cat "$CONF")"

STEP="dismissed"
/usr/bin/python3 "$SUPPORT/atspi.py" press Dismiss || fail "no Dismiss button"
uncovered() { ! covered; }
eventually uncovered || fail "the notice stayed"
echo PASS
