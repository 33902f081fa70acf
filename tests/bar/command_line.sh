#!/usr/bin/env bash
# The command line is answered without a display, and without one the bar says why and ends:
# the exit status of each, and never an abort or a core.
set -euo pipefail
KLEMORA=${1:?path of the klemora executable}
out=""
run() { # expected-status [VARIABLE=value...] -- arguments...
    local want=$1 status
    shift
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    set +e
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "${vars[@]}" \
        "$KLEMORA" "$@" 2>&1)
    status=$?
    set -e
    [ "$status" = "$want" ] || { echo "FAIL: klemora $* ended with $status, not $want: $out"; exit 1; }
}
expect() { grep -qxF -- "$1" <<<"$out" || { echo "FAIL: expected the line '$1' in: $out"; exit 1; }; }

run 0 -- --help
expect "Usage: klemora [option]"
expect "  -v, --version  show the version and end"
expect "\$XDG_CONFIG_HOME/dorvani software/klemora.conf"
run 0 -- -h
expect "Usage: klemora [option]"
run 0 -- --version
grep -qxE 'klemora [0-9]+\.[0-9]+\.[0-9]+' <<<"$out" || { echo "FAIL: version: $out"; exit 1; }
run 2 -- --frobnicate
[ "$out" = "klemora: unknown option '--frobnicate'; klemora --help tells what it takes" ] ||
    { echo "FAIL: said: $out"; exit 1; }
run 2 -- -q
expect "klemora: unknown option '-q'; klemora --help tells what it takes"
run 2 -- --help now
expect "klemora: unexpected argument 'now'; klemora --help tells what it takes"
run 2 -- --help=1
[ "$out" = "klemora: the option '--help' takes no value; klemora --help tells what it takes" ] ||
    { echo "FAIL: --help=1 said: $out"; exit 1; }
# What was typed is shown, never acted on by the terminal.
run 2 -- $'\e[31mred'
! grep -q $'\e' <<<"$out" && expect "klemora: unexpected argument '\\x1b[31mred'; klemora --help tells what it takes" ||
    { echo "FAIL: an escape reached the terminal: $(od -c <<<"$out" | head -3)"; exit 1; }
run 2 -- $'--\e]0;title\a'
! grep -q $'[\e\a]' <<<"$out" && expect "klemora: unknown option '--\\x1b]0;title\\x07'; klemora --help tells what it takes" ||
    { echo "FAIL: an escape reached the terminal: $(od -c <<<"$out" | head -3)"; exit 1; }
# An answer that cannot be written is no success.
for into in /dev/full closed; do
    set +e
    if [ "$into" = closed ]; then
        said=$(env LC_ALL=C.UTF-8 "$KLEMORA" --help 2>&1 >&-)
    else
        said=$(env LC_ALL=C.UTF-8 "$KLEMORA" --version 2>&1 >"$into")
    fi
    status=$?
    set -e
    [ "$status" = 1 ] && grep -q "^klemora: the answer could not be written to standard output (" <<<"$said" ||
        { echo "FAIL: --help into $into ended with $status: $said"; exit 1; }
done
run 1 --
expect "klemora: cannot connect to the X display (DISPLAY=)"
run 1 DISPLAY=:97 --
expect "klemora: cannot connect to the X display (DISPLAY=:97)"
# Forced onto Wayland where nothing can start it: one line, never an abort.
run 1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=klemora-nobody-here --
[ "$(wc -l <<<"$out")" = 1 ] && grep -qE '^klemora: (Qt.s Wayland platform is not installed|cannot connect to the Wayland compositor)' <<<"$out" ||
    { echo "FAIL: forced Wayland said: $out"; exit 1; }
# A connection handed over that is none: one line, on both releases (Debian 12 has no
# Wayland docking, and the plugin may be missing).
for forced in "" QT_QPA_PLATFORM=wayland; do
    run 1 $forced WAYLAND_SOCKET=99 --
    [ "$(wc -l <<<"$out")" = 1 ] && grep -qE '^klemora: (Qt.s Wayland platform is not installed|WAYLAND_SOCKET=99 is no connection|cannot connect to the X display)' <<<"$out" ||
        { echo "FAIL: WAYLAND_SOCKET=99 $forced said: $out"; exit 1; }
done
# A display whose socket takes the connection and never answers: given up, not waited for.
if mkdir -p /tmp/.X11-unix 2>/dev/null && [ -w /tmp/.X11-unix ]; then
    number=$((500 + RANDOM % 400))
    socket=/tmp/.X11-unix/X$number
    rm -f "$socket"
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(5)
time.sleep(30)' "$socket" &
    silent=$!
    for i in $(seq 1 50); do [ -S "$socket" ] && break; sleep 0.05; done
    started=$SECONDS
    run 1 DISPLAY=:$number --
    kill $silent
    rm -f "$socket"
    expect "klemora: the X display DISPLAY=:$number does not answer; gave up after 5 s"
    [ $((SECONDS - started)) -le 10 ] || { echo "FAIL: waited $((SECONDS - started)) s"; exit 1; }
fi
# The clocks for scripts, without a display, from the settings file, which stays as it was.
CONFIG=$(mktemp -d)
trap 'rm -rf "$CONFIG"' EXIT
mkdir -p "$CONFIG/dorvani software"
printf '[General]\ncount=2\ntime_format=1\n[button1]\ncaption=Tokyo\noffset=9\nzone=Asia/Tokyo\n[button2]\ncaption=Lab\noffset=-3.5\n' >"$CONFIG/dorvani software/klemora.conf"
before=$(cat "$CONFIG/dorvani software/klemora.conf")
run 0 XDG_CONFIG_HOME="$CONFIG" -- --print
[ "$(wc -l <<<"$out")" = 2 ] && grep -qxE 'Tokyo : [0-9]{1,2}:[0-9]{2}' <<<"$out" && grep -qxE 'Lab : [0-9]{1,2}:[0-9]{2}' <<<"$out" ||
    { echo "FAIL: --print said: $out"; exit 1; }
run 0 XDG_CONFIG_HOME="$CONFIG" TZ=UTC -- --json --at "2027-01-04 12:00"
python3 -c 'import json, sys
d = json.loads(sys.argv[1])
assert d["version"] == 1, d
t, l = d["clocks"]
assert t["label"] == "Tokyo" and t["zone"] == "Asia/Tokyo" and t["time"] == "2027-01-04T21:00:00+09:00", t
assert l["zone"] is None and l["offset"] == -3.5 and l["time"] == "2027-01-04T08:30:00-03:30", l
assert t["caption"] == "Tokyo : 21:00", t' "$out" || { echo "FAIL: --json said: $out"; exit 1; }
run 0 XDG_CONFIG_HOME="$CONFIG" -- --waybar
python3 -c 'import json, sys; m = json.loads(sys.argv[1]); assert set(m) == {"text", "tooltip", "class"}' "$out" &&
    [ "$(wc -l <<<"$out")" = 1 ] || { echo "FAIL: --waybar said: $out"; exit 1; }
[ "$(cat "$CONFIG/dorvani software/klemora.conf")" = "$before" ] && [ "$(ls "$CONFIG/dorvani software")" = klemora.conf ] ||
    { echo "FAIL: the settings folder changed: $(ls -a "$CONFIG/dorvani software")"; exit 1; }
run 1 XDG_CONFIG_HOME="$CONFIG" -- --at "half past nine"
[ "$out" = 'klemora: "half past nine" cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30' ] ||
    { echo "FAIL: --at said: $out"; exit 1; }
# A time as pasted, with its zone: Tokyo's clock at 3pm in New York on that day.
run 0 XDG_CONFIG_HOME="$CONFIG" TZ=UTC -- --json --at "2027-01-04 15:00 EST"
python3 -c 'import json, sys
t = json.loads(sys.argv[1])["clocks"][0]
assert t["time"] == "2027-01-05T05:00:00+09:00", t' "$out" || { echo "FAIL: --at with a zone: $out"; exit 1; }
run 1 XDG_CONFIG_HOME="$CONFIG" -- --at "9:30 IST"
expect 'klemora: "9:30 IST": IST may mean more than one zone; name the zone instead: Asia/Kolkata, Europe/Dublin, Asia/Jerusalem'
run 2 -- --print --waybar
expect "klemora: choose one of --print, --json and --waybar; klemora --help tells what it takes"
# Qt's own options are Qt's: -platform is not refused as an unknown option.
run 0 -- -platform offscreen --version
grep -qxE 'klemora [0-9]+\.[0-9]+\.[0-9]+' <<<"$out" || { echo "FAIL: with -platform: $out"; exit 1; }
# In the language the environment asks for.
run 0 LANGUAGE=de -- --help
grep -q "klemora.conf" <<<"$out" && ! grep -q "show the version" <<<"$out" ||
    { echo "FAIL: not in German: $out"; exit 1; }
run 2 LANGUAGE=ja -- --frobnicate
! grep -q "unknown option" <<<"$out" || { echo "FAIL: not in Japanese: $out"; exit 1; }
run 2 LANGUAGE=de -- --version=2
! grep -q "takes no value\|Unexpected value" <<<"$out" || { echo "FAIL: not in German: $out"; exit 1; }
echo PASS
