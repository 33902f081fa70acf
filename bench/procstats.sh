# What a process costs, read from /proc, for the footprint scripts (source it).
# Time on a CPU in ns, and voluntary context switches (wake-ups): summed over all threads (the
# files under /proc/PID itself count only the main thread).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ t += $1 } END { print t }'; }
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'; }
anon_kb() { awk '/^Anonymous:/ { print $2 }' "/proc/$1/smaps_rollup"; }
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
sum() { local f=$1 total=0 p; shift; for p in "$@"; do total=$((total + $($f "$p"))); done; echo $total; }
