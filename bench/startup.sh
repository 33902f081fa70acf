#!/usr/bin/env bash
# From exec to the bar on screen on X11 (Xvfb with openbox, a session bus as desktops have),
# ten zone clocks showing seconds: the median of ten warm starts, beside a Qt window with one
# label (bench/qtlabel.cpp: what the toolkit takes to show anything) and xclock.
#   bench/startup.sh [runs]
# Installs what it needs and builds a Release tree in build-rel first.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-10}

tools/install-deps test
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DKLEMORA_BENCH=ON -DKLEMORA_TESTS=OFF >/dev/null
cmake --build build-rel -j"$(nproc)" --target klemora timetomap qtlabel >/dev/null
TIMETOMAP=$PWD/build-rel/bench/timetomap
source tools/xsession
source bench/procstats.sh

WORK=$(mktemp -d)
BUS=
cleanup() { [ -n "$BUS" ] && kill "$BUS" 2>/dev/null; xsession_stop; rm -rf "$WORK"; }
trap cleanup EXIT
mkdir -p "$WORK/state" && chmod 0700 "$WORK"
ten_zone_clocks "$WORK/config"
read -r DBUS_SESSION_BUS_ADDRESS BUS < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME=$WORK/config XDG_STATE_HOME=$WORK/state \
    XDG_CACHE_HOME=$WORK/cache XDG_RUNTIME_DIR=$WORK
XSESSION_GEOMETRY=1920x1080x24 xsession_start openbox

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
starts() { # title program...: the first start warms the caches and is not counted
    local title=$1 i; shift
    for i in $(seq 0 "$RUNS"); do "$TIMETOMAP" "$title" "$@" 2>/dev/null || echo -1; done | tail -n +2 | median
}
echo "median ms from exec to the window on screen, $RUNS warm starts each"
echo "klemora, 10 zone clocks  $(starts Klemora "$PWD/build-rel/bar/klemora")"
echo "Qt window with a label   $(starts qtlabel "$PWD/build-rel/bench/qtlabel")"
echo "xclock                   $(starts xclock xclock -digital -update 1)"
