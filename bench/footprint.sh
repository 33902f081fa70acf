#!/usr/bin/env bash
# Klemora's footprint next to xclock's, on one virtual display with openbox, over the same
# minute: CPU time, anonymous and resident memory, wake-ups; then start-up times.
#   bench/footprint.sh          one minute
#   bench/footprint.sh --soak   ten minutes, with anonymous memory sampled every minute
# Installs what it needs and builds a Release tree in build-rel first.
# Output format "klemora-footprint 1": keep it stable.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=60
SOAK=0
[ "${1:-}" = --soak ] && { SECONDS_TO_RUN=600; SOAK=1; }

tools/install-deps test # xclock, Xvfb and openbox among them; installs only what is missing
cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release -DKLEMORA_BENCH=ON -DKLEMORA_TESTS=OFF >/dev/null
cmake --build build-rel -j"$(nproc)" --target klemora timetomap >/dev/null
KLEMORA=$PWD/build-rel/bar/klemora
TIMETOMAP=$PWD/build-rel/bench/timetomap

source tools/xsession
WORK=$(mktemp -d)
PIDS=()
cleanup() { kill "${PIDS[@]}" 2>/dev/null || true; xsession_stop; rm -rf "$WORK"; }
trap cleanup EXIT
xsession_start openbox

# A settings folder with N clocks showing seconds.
settings() {
    local n=$1 dir="$WORK/config$1" i
    mkdir -p "$dir/dorvani software"
    {
        printf '[General]\ncount=%d\ntime_format=0\n' "$n"
        for i in $(seq 1 "$n"); do printf '[button%d]\ncaption=City %d\noffset=%d\n' "$i" "$i" $((i % 24 - 11)); done
    } >"$dir/dorvani software/klemora.conf"
    echo "$dir"
}
CFG1=$(settings 1); CFG10=$(settings 10); CFG100=$(settings 100)

source bench/procstats.sh

# One bar per display: the second bar gets a display of its own.
FIRST_DISPLAY=$DISPLAY
xsession_start openbox
SECOND_DISPLAY=$DISPLAY
export DISPLAY=$FIRST_DISPLAY
XDG_CONFIG_HOME=$CFG1 "$KLEMORA" 2>/dev/null & K1=$!
XDG_CONFIG_HOME=$CFG10 DISPLAY=$SECOND_DISPLAY "$KLEMORA" 2>/dev/null & K10=$!
xclock -digital -update 1 -geometry +0+100 & X1=$!
X10=()
zones=(UTC America/New_York Europe/London Europe/Berlin Asia/Kolkata Asia/Tokyo Australia/Sydney
       America/Los_Angeles America/Sao_Paulo Africa/Cairo)
for i in $(seq 0 9); do
    TZ=${zones[$i]} xclock -digital -update 1 -geometry +$((i * 90))+$((200 + i * 20)) & X10+=($!)
done
PIDS=("$K1" "$K10" "$X1" "${X10[@]}")
sleep 5 # settle: fonts loaded, windows mapped

declare -A cpu0 sw0 anon_first
for p in "${PIDS[@]}"; do cpu0[$p]=$(cpu_ns "$p"); sw0[$p]=$(switches "$p"); anon_first[$p]=$(anon_kb "$p"); done
if [ $SOAK = 1 ]; then
    for m in $(seq 1 10); do
        sleep 60
        echo "minute $m: anon_kb klemora1=$(anon_kb "$K1") klemora10=$(anon_kb "$K10") xclock1=$(anon_kb "$X1")"
    done
else
    sleep "$SECONDS_TO_RUN"
fi

row() { # name pids...
    local name=$1 cpu=0 sw=0 p; shift
    for p in "$@"; do
        cpu=$((cpu + $(cpu_ns "$p") - ${cpu0[$p]}))
        sw=$((sw + $(switches "$p") - ${sw0[$p]}))
    done
    awk -v name="$name" -v cpu="$cpu" -v anon="$(sum anon_kb "$@")" -v rss="$(sum rss_kb "$@")" \
        -v sw="$sw" -v s="$SECONDS_TO_RUN" \
        'BEGIN { printf "%-22s %8.3f %9d %9d %10.2f\n", name, cpu / 1e9, anon, rss, sw / s }'
}

echo "klemora-footprint 1"
echo "seconds $SECONDS_TO_RUN"
printf '%-22s %8s %9s %9s %10s\n' what cpu_s anon_kb rss_kb wakeups/s
r_k1=$(row "klemora 1 clock" "$K1"); echo "$r_k1"
r_k10=$(row "klemora 10 clocks" "$K10"); echo "$r_k10"
r_x1=$(row "xclock 1" "$X1"); echo "$r_x1"
r_x10=$(row "xclock 10 processes" "${X10[@]}"); echo "$r_x10"
ratio() { echo "$1 $2" | awk '{ if ($2 == 0) print "inf"; else printf "%.2f", $1 / $2 }'; }
field() { echo "$1" | awk -v f="$2" '{ print $(NF - 4 + f) }'; }
echo "ratio klemora10/xclock1 cpu $(ratio "$(field "$r_k10" 1)" "$(field "$r_x1" 1)") anon $(ratio "$(field "$r_k10" 2)" "$(field "$r_x1" 2)") rss $(ratio "$(field "$r_k10" 3)" "$(field "$r_x1" 3)")"
echo "ratio klemora10/xclock10 cpu $(ratio "$(field "$r_k10" 1)" "$(field "$r_x10" 1)") anon $(ratio "$(field "$r_k10" 2)" "$(field "$r_x10" 2)")"
echo "anon growth kb klemora1 $(( $(anon_kb "$K1") - ${anon_first[$K1]} )) klemora10 $(( $(anon_kb "$K10") - ${anon_first[$K10]} ))"
kill "${PIDS[@]}" 2>/dev/null || true
for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
PIDS=()

# Start-up: the median of five starts, from exec to the shown window.
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
startup() { # config title program...
    local cfg=$1 title=$2 i; shift 2
    for i in 1 2 3 4 5; do XDG_CONFIG_HOME=$cfg "$TIMETOMAP" "$title" "$@" 2>/dev/null; sleep 0.3; done | median
}
s1=$(startup "$CFG1" Klemora "$KLEMORA")
s100=$(startup "$CFG100" Klemora "$KLEMORA")
sx=$(startup "$CFG1" xclock xclock -digital -update 1)
echo "startup_ms klemora_1_clock $s1 klemora_100_clocks $s100 xclock $sx"
echo "ratio startup klemora100/klemora1 $(ratio "$s100" "$s1") klemora1/xclock $(ratio "$s1" "$sx")"
