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
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 "${vars[@]}" \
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
run 1 --
expect "klemora: cannot connect to the X display (DISPLAY=)"
run 1 DISPLAY=:97 --
expect "klemora: cannot connect to the X display (DISPLAY=:97)"
# In the language the environment asks for.
run 0 LANGUAGE=de -- --help
grep -q "klemora.conf" <<<"$out" && ! grep -q "show the version" <<<"$out" ||
    { echo "FAIL: not in German: $out"; exit 1; }
run 2 LANGUAGE=ja -- --frobnicate
! grep -q "unknown option" <<<"$out" || { echo "FAIL: not in Japanese: $out"; exit 1; }
echo PASS
