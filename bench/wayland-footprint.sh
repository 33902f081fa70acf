#!/usr/bin/env bash
# The bar on Wayland next to the bar on X11, and each next to what users run for a clock there,
# over the same 100 seconds on one machine (Debian 13): ten clocks following zones, showing
# seconds, one bar docked on sway (headless, pixman) beside waybar's clock module showing one
# zone, and one on Xvfb with openbox beside polybar's date module and xclock showing one zone;
# on each, a Qt window whose one label shows the time (bench/qtlabel.cpp): what Qt itself costs.
# CPU time and wake-ups (all threads) of each, and of each display server.
#   bench/wayland-footprint.sh [seconds]
# Installs what it needs (polybar too) and builds a Release tree in build-rel first.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-100}

tools/install-deps test
command -v polybar >/dev/null || apt-get install -y polybar >/dev/null
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DKLEMORA_TESTS=OFF -DKLEMORA_BENCH=ON >/dev/null
cmake --build build-rel -j"$(nproc)" --target klemora qtlabel >/dev/null
KLEMORA=$PWD/build-rel/bar/klemora
QTLABEL=$PWD/build-rel/bench/qtlabel
source bench/procstats.sh
source tools/xsession

WORK=$(mktemp -d)
PIDS=()
BUS=
cleanup() { kill "${PIDS[@]}" $BUS 2>/dev/null || true; xsession_stop; rm -rf "$WORK"; }
trap cleanup EXIT

ten_zone_clocks "$WORK/config"

printf '%s\n' '[bar/clock]' 'width = 100%' 'height = 30' 'bottom = true' 'modules-left = date' \
    'font-0 = sans:size=10' '[module/date]' 'type = internal/date' 'interval = 1' \
    'time = %H:%M:%S' 'label = Tokyo %time%' >"$WORK/polybar.ini"
printf '%s\n' '{ "position": "bottom", "height": 30, "modules-left": ["clock"],' \
    '  "clock": { "interval": 1, "format": "Tokyo {:%H:%M:%S}", "timezone": "Asia/Tokyo" } }' \
    >"$WORK/waybar.json"
printf '* { font-size: 13px; }\n' >"$WORK/waybar.css"

# A session bus of its own: waybar will not start without one.
read -r DBUS_SESSION_BUS_ADDRESS BUS < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS
XSESSION_GEOMETRY=1920x1080x24 xsession_start openbox # all ten clocks in sight
XSERVER=${XSESSION_PIDS[0]}
XDG_CONFIG_HOME=$WORK/config XDG_STATE_HOME=$WORK/state-x11 "$KLEMORA" 2>/dev/null &
ON_X11=$!
TZ=Asia/Tokyo polybar -q -c "$WORK/polybar.ini" clock 2>/dev/null &
POLYBAR=$!
TZ=Asia/Tokyo xclock -digital -update 1 -geometry +0+100 &
XCLOCK=$!
"$QTLABEL" 2>/dev/null &
LABEL_X11=$!

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
printf 'output HEADLESS-1 resolution 1920x1080\nxwayland disable\nfor_window [title="qtlabel"] floating enable\n' >"$WORK/sway.conf"
env -u DISPLAY WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$WORK/sway.conf" >/dev/null 2>&1 &
SWAY=$!
for i in $(seq 1 100); do
    socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v lock | head -n 1 || true)
    [ -n "$socket" ] && break
    sleep 0.05
done
env -u DISPLAY WAYLAND_DISPLAY=$socket XDG_CONFIG_HOME=$WORK/config XDG_STATE_HOME=$WORK/state-wl \
    "$KLEMORA" 2>/dev/null &
ON_WAYLAND=$!
env -u DISPLAY WAYLAND_DISPLAY=$socket waybar -c "$WORK/waybar.json" -s "$WORK/waybar.css" \
    >/dev/null 2>&1 &
WAYBAR=$!
env -u DISPLAY WAYLAND_DISPLAY=$socket "$QTLABEL" 2>/dev/null &
LABEL_WAYLAND=$!
PIDS=("$ON_X11" "$POLYBAR" "$XCLOCK" "$LABEL_X11" "$ON_WAYLAND" "$WAYBAR" "$LABEL_WAYLAND" "$SWAY")
sleep 5 # settle: fonts loaded, surfaces mapped

declare -A cpu0 sw0
for p in "$XSERVER" "${PIDS[@]}"; do cpu0[$p]=$(cpu_ns "$p"); sw0[$p]=$(switches "$p"); done
sleep "$SECONDS_TO_RUN"
row() { # name pid
    awk -v name="$1" -v cpu="$(($(cpu_ns "$2") - ${cpu0[$2]}))" \
        -v sw="$(($(switches "$2") - ${sw0[$2]}))" -v s="$SECONDS_TO_RUN" \
        'BEGIN { printf "%-22s %8.3f %10.1f\n", name, cpu / 1e9, sw * 100 / s }'
}
echo "seconds $SECONDS_TO_RUN; figures per $SECONDS_TO_RUN s, wake-ups per 100 s"
printf '%-22s %8s %10s\n' what cpu_s wakeups
row "klemora on Xvfb" "$ON_X11"
row "polybar, 1 zone" "$POLYBAR"
row "xclock, 1 zone" "$XCLOCK"
row "Qt label on Xvfb" "$LABEL_X11"
row "Xvfb" "$XSERVER"
row "klemora on sway" "$ON_WAYLAND"
row "waybar, 1 zone" "$WAYBAR"
row "Qt label on sway" "$LABEL_WAYLAND"
row "sway" "$SWAY"
