#!/usr/bin/env bash
# The compositor going away is the end of the session: the bar ends in order, with the save
# Exit makes and status 0, whether the compositor ends normally or is killed. The file is
# spoiled by hand while the bar runs, in a way the bar does not take up (a line that is no
# setting), so that only the end save puts the clocks back.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"

for how in TERM KILL; do
    STEP="sway ended by SIG$how"
    printf '[General]\ncount=2\n[button1]\ncaption=Tokyo\noffset=9\n[button2]\ncaption=Lima\noffset=-5\n' >"$CONF"
    start_compositor sway
    start_screen_reader
    start_klemora
    sed -i 's/^count=2$/count=0/; $a no setting' "$CONF"
    kill -"$how" "$COMPOSITOR_PID"
    wait_gone "$KLEMORA_PID" || fail "the bar still runs"
    status=0
    wait "$KLEMORA_PID" || status=$?
    KLEMORA_PID=""
    [ "$status" = 0 ] || fail "ended with status $status: $(cat "$WORK/klemora.log")"
    grep -qx 'count=2' "$CONF" && grep -qx 'caption=Lima' "$CONF" && ! grep -q 'no setting' "$CONF" ||
        fail "clocks not saved: $(cat "$CONF")"
    session_stop
    rm -rf "$XDG_RUNTIME_DIR"
done
echo PASS
