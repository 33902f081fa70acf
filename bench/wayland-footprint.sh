#!/usr/bin/env bash
# The bar on Wayland next to the bar on X11, over the same 100 seconds on one machine (Debian
# 13): ten clocks following zones, showing seconds, one bar docked on sway (headless, pixman)
# and one on Xvfb with openbox. CPU time and wake-ups of each bar and of its display server.
#   bench/wayland-footprint.sh [seconds]
# Installs what it needs and builds a Release tree in build-rel first.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${1:-100}

tools/install-deps test
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DKLEMORA_TESTS=OFF >/dev/null
cmake --build build-rel -j"$(nproc)" --target klemora >/dev/null
KLEMORA=$PWD/build-rel/bar/klemora
source bench/procstats.sh
source tools/xsession

WORK=$(mktemp -d)
PIDS=()
cleanup() { kill "${PIDS[@]}" 2>/dev/null || true; xsession_stop; rm -rf "$WORK"; }
trap cleanup EXIT

mkdir -p "$WORK/config/dorvani software"
zones=(America/Los_Angeles America/New_York America/Sao_Paulo Europe/London Europe/Berlin
       Africa/Cairo Asia/Kolkata Asia/Shanghai Asia/Tokyo Australia/Sydney)
{
    printf '[General]\ncount=10\ntime_format=0\n'
    for i in $(seq 1 10); do
        printf '[button%d]\ncaption=%s\noffset=0\nzone=%s\n' "$i" "${zones[i - 1]##*/}" "${zones[i - 1]}"
    done
} >"$WORK/config/dorvani software/klemora.conf"

xsession_start openbox
XSERVER=${XSESSION_PIDS[0]}
XDG_CONFIG_HOME=$WORK/config XDG_STATE_HOME=$WORK/state-x11 "$KLEMORA" 2>/dev/null &
ON_X11=$!

export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$WORK/sway.conf"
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
PIDS=("$ON_X11" "$ON_WAYLAND" "$SWAY")
sleep 5 # settle: fonts loaded, surfaces mapped

declare -A cpu0 sw0
for p in "$ON_X11" "$XSERVER" "$ON_WAYLAND" "$SWAY"; do cpu0[$p]=$(cpu_ns "$p"); sw0[$p]=$(switches "$p"); done
sleep "$SECONDS_TO_RUN"
row() { # name pid
    awk -v name="$1" -v cpu="$(($(cpu_ns "$2") - ${cpu0[$2]}))" \
        -v sw="$(($(switches "$2") - ${sw0[$2]}))" -v s="$SECONDS_TO_RUN" \
        'BEGIN { printf "%-22s %8.3f %10.1f\n", name, cpu / 1e9, sw * 100 / s }'
}
echo "seconds $SECONDS_TO_RUN; figures per $SECONDS_TO_RUN s, wake-ups per 100 s"
printf '%-22s %8s %10s\n' what cpu_s wakeups
row "klemora on Xvfb" "$ON_X11"
row "Xvfb + its clients" "$XSERVER"
row "klemora on sway" "$ON_WAYLAND"
row "sway" "$SWAY"
