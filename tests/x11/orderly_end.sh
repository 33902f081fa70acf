#!/usr/bin/env bash
# Ending by a signal, or losing the X server, saves the clock list just as Exit does. The file
# is spoiled by hand while the bar runs, in a way the bar does not take up (a line that is no
# setting); the save at the end must put the clocks back.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"

write_clocks() {
    printf '[General]\ncount=2\n\n[button1]\ncaption=New York\noffset=-5\nusedst=1\n\n[button2]\ncaption=Delhi\noffset=5.5\nusedst=0\n' >"$CONF"
}

spoil() { sed -i 's/^count=2$/count=0/; $a no setting' "$CONF"; }

saved_again() {
    grep -qx 'count=2' "$CONF" && grep -qx 'caption=Delhi' "$CONF" && grep -qx 'offset=5.5' "$CONF" &&
        ! grep -q 'no setting' "$CONF"
}

start_display openbox
for signal in TERM INT HUP; do
    STEP="SIG$signal"
    write_clocks
    start_klemora
    spoil
    kill -"$signal" "$KLEMORA_PID"
    wait_gone "$KLEMORA_PID" || fail "still running"
    KLEMORA_PID=""
    saved_again || fail "clocks not saved: $(cat "$CONF")"
done

STEP="X server lost"
start_own_display openbox # a display of its own, to kill
write_clocks
start_klemora
spoil
kill -9 "${XSESSION_PIDS[0]}"
wait_gone "$KLEMORA_PID" || fail "still running"
status=0
wait "$KLEMORA_PID" || status=$?
KLEMORA_PID=""
# The end of the session, as the manual says: status 0.
[ "$status" = 0 ] || fail "ended with status $status: $(cat "$WORK/klemora.log")"
saved_again || fail "clocks not saved: $(cat "$CONF")"
echo PASS
