#!/usr/bin/env bash
# Settings that cannot be written: the bar runs from what it read, and SIGTERM still ends it at
# once, with the failed save on standard error rather than in a box that nobody may answer: why
# it failed, and where what it would have written is kept. Root may write anything, so as root
# the bar runs as an ordinary user.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\n\n[button1]\ncaption=New York\noffset=-5\nusedst=1\n\n[button2]\ncaption=Delhi\noffset=5.5\nusedst=0\n' >"$CONF"
mkdir -p "$XDG_STATE_HOME"
chmod 755 "$WORK" "$XDG_CONFIG_HOME"
chmod 777 "$XDG_STATE_HOME"
chmod 444 "$CONF"
chmod 555 "$(dirname "$CONF")"
before=$(sha256sum "$CONF")
run_as=()
[ "$(id -u)" = 0 ] && run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)

start_display openbox
STEP="start"
"${run_as[@]}" "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
KLEMORA_PID=$!
BAR=$(wait_for_window Klemora) || fail "no bar: $(cat "$WORK/klemora.log")"
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"
shot read-only

STEP="SIGTERM"
kill -TERM "$KLEMORA_PID"
wait_gone "$KLEMORA_PID" || fail "still running: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ';')"
KLEMORA_PID=""
KEPT="$XDG_STATE_HOME/klemora/klemora.conf"
grep -qF "klemora: Failed to create key dorvani software\klemora\: the folder $(dirname "$CONF") cannot be written (Permission denied). Nothing is lost: what was to be saved is kept whole in $KEPT." "$WORK/klemora.log" ||
    fail "not told on standard error: $(cat "$WORK/klemora.log")"
grep -qx 'caption=Delhi' "$KEPT" && grep -qx 'count=2' "$KEPT" || fail "not kept: $(cat "$KEPT")"
[ "$(sha256sum "$CONF")" = "$before" ] || fail "settings changed"
[ "$(ls -A "$(dirname "$CONF")")" = klemora.conf ] || fail "beside the settings: $(ls -A "$(dirname "$CONF")")"
echo PASS
