#!/usr/bin/env bash
# A screen reader reads the clocks: their whole captions through AT-SPI, on a session bus.
source "$(dirname "$0")/common.sh"
command -v dbus-run-session >/dev/null || fail "dbus-run-session missing"
if [ -z "${KLEMORA_IN_SESSION:-}" ]; then
    trap - EXIT
    rm -rf "$WORK"
    KLEMORA_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
start_display openbox
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || fail "no at-spi-bus-launcher"
"$launcher" --launch-immediately >/dev/null 2>&1 &
HELPERS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\ntime_format=1\n[button1]\ncaption=London\noffset=0\n[button2]\ncaption=R&D lab\noffset=5.5\n' >"$CONF"
start_klemora

STEP="reading the bar"
names=""
for i in $(seq 1 40); do
    names=$(/usr/bin/python3 "$(dirname "$0")/read_accessibility.py" 2>/dev/null || true)
    grep -q '^menu$' <<<"$names" && break
    sleep 0.25
done
echo "$names"
grep -qx 'menu' <<<"$names" || fail "menu button not read: $names"
grep -qE '^London : [0-9]{1,2}:[0-9]{2}$' <<<"$names" || fail "London not read: $names"
grep -qE '^R&D lab : [0-9]{1,2}:[0-9]{2}$' <<<"$names" || fail "second clock not read: $names"
order() { /usr/bin/python3 "$(dirname "$0")/read_accessibility.py" 2>/dev/null | grep -E '^(London|R&D lab) :|^menu$' | cut -d' ' -f1 | tr '\n' ' '; }
[ "$(order)" = "London R&D menu " ] || fail "order before moving: $(order)"

STEP="the reader follows a move"
sleep 0.3
click_button 2
sleep 0.2
xdotool key u # Move Up
eventually_eq "R&D London menu " order || fail "order after Move Up: $(order)"
echo PASS
