# What a process costs, read from /proc, and the settings the footprint scripts run the bar
# with (source it).
# Time on a CPU in ns, and voluntary context switches (wake-ups): summed over all threads (the
# files under /proc/PID itself count only the main thread).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { print t }'; }
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
anon_kb() { awk '/^Anonymous:/ { print $2 }' "/proc/$1/smaps_rollup"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
sum() { local f=$1 total=0 p; shift; for p in "$@"; do total=$((total + $($f "$p"))); done; echo $total; }
# The settings of ten clocks following zones, showing seconds, in the settings folder $1.
ten_zone_clocks() {
    local zones=(America/Los_Angeles America/New_York America/Sao_Paulo Europe/London Europe/Berlin
                 Africa/Cairo Asia/Kolkata Asia/Shanghai Asia/Tokyo Australia/Sydney) i
    mkdir -p "$1/dorvani software"
    {
        printf '[General]\ncount=10\ntime_format=0\n'
        for i in $(seq 1 10); do
            printf '[button%d]\ncaption=%s\noffset=0\nzone=%s\n' "$i" "${zones[i - 1]##*/}" "${zones[i - 1]}"
        done
    } >"$1/dorvani software/klemora.conf"
}
