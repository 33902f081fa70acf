# Shared by the end-to-end tests of every display server: the real klemora executable with its
# own settings folder, helpers that wait by condition, a screen reader's view, and screenshots
# kept when a test fails. The display server's own helpers (tests/x11/common.sh,
# tests/wayland/common.sh) define take_shot FILE and session_stop.
set -euo pipefail
KLEMORA=${KLEMORA:?path of the klemora executable}
SUPPORT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

TEST_NAME=$(basename "$0" .sh)
# Typed numbers use "." as the decimal separator: the C locale, whatever the machine's.
export LC_ALL=C.UTF-8
unset LANGUAGE # and English: the texts the tests look for
WORK=$(mktemp -d)
export XDG_CONFIG_HOME="$WORK/config"
export XDG_STATE_HOME="$WORK/state"
export XDG_CACHE_HOME="$WORK/cache"
SHOTS=${KLEMORA_SHOTS:-$PWD/shots}/$TEST_NAME
KLEMORA_PID=""
STEP="start"

fail() {
    echo "FAIL ($STEP): $*" >&2
    mkdir -p "$SHOTS"
    take_shot "$SHOTS/failure.png" 2>/dev/null && echo "screenshot: $SHOTS/failure.png" >&2
    [ -s "$WORK/klemora.log" ] && { echo "--- klemora said:" >&2; tail -n 20 "$WORK/klemora.log" >&2; }
    local pid
    for pid in "${HELPERS[@]}"; do kill -0 "$pid" 2>/dev/null || echo "--- helper $pid had ended" >&2; done
    if declare -F describe_display >/dev/null; then
        echo "--- the display's windows:" >&2
        describe_display >&2 || true
    fi
    exit 1
}

# Extra clean-up steps of a test, run at the end: commands as strings.
CLEANUP=()
HELPERS=() # processes a test started besides klemora

finish() {
    local rc=$? step
    for step in "${CLEANUP[@]}"; do eval "$step" >/dev/null 2>&1 || true; done
    [ ${#HELPERS[@]} -gt 0 ] && kill "${HELPERS[@]}" 2>/dev/null || true
    # Gone before the next test starts its bar on the same display: one bar per display.
    stop_klemora
    session_stop
    rm -rf "$WORK"
    exit $rc
}
trap finish EXIT

shot() {
    mkdir -p "$SHOTS"
    take_shot "$SHOTS/$1.png"
}

stop_klemora() {
    [ -n "$KLEMORA_PID" ] || return 0
    kill "$KLEMORA_PID" 2>/dev/null || true
    wait_gone "$KLEMORA_PID" || kill -9 "$KLEMORA_PID" 2>/dev/null || true
    wait "$KLEMORA_PID" 2>/dev/null || true
    KLEMORA_PID=""
}

# Every wait retries its condition until it holds or PATIENCE seconds have passed by the clock:
# a loaded machine slows the retries, not the deadline, and a wait that holds costs no more.
PATIENCE=${KLEMORA_PATIENCE:-30}

# Retries a command (its output passed on) until it succeeds; fails after $1 seconds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
# Retries a condition (a command) for PATIENCE seconds.
eventually() { within "$PATIENCE" "$@"; }

output_is() { [ "$("${@:2}")" = "$1" ]; }
output_at_least() {
    local got
    got=$("${@:2}")
    [ -n "$got" ] && [ "$got" -ge "$1" ]
}
# Retries until a command's output is the expected text, or at least a number.
eventually_eq() { eventually output_is "$@"; }
eventually_ge() { eventually output_at_least "$@"; }

ended_already() { ! kill -0 "$1" 2>/dev/null; }
# Waits until a process has ended.
wait_gone() { eventually ended_already "$1"; }

# A second bar on the same display or session ends at once, and says why.
second_bar_refused() {
    local out status=0
    out=$("$KLEMORA" 2>&1) || status=$?
    [ "$status" = 1 ] && grep -qx "Klemora is already running on this display" <<<"$out" ||
        fail "second bar ended with $status: $out"
}

ended() {
    wait_gone "$KLEMORA_PID" || return 1
    KLEMORA_PID=""
}

# A screen reader's view of the bar (tests/support/atspi.py): the test runs again on a session
# bus of its own (call this first), and the accessibility bus is started on it (call
# start_screen_reader once the display is up).
in_screen_reader_session() {
    command -v dbus-run-session >/dev/null || fail "dbus-run-session missing"
    if [ -z "${KLEMORA_IN_SESSION:-}" ]; then
        trap - EXIT
        rm -rf "$WORK"
        KLEMORA_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
    fi
}
start_screen_reader() {
    local launcher="" candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || fail "no at-spi-bus-launcher"
    # Anew for each display: the accessibility bus goes with the display it was started on.
    if [ -n "${SCREEN_READER_PID:-}" ]; then
        kill "$SCREEN_READER_PID" 2>/dev/null || true
        wait_gone "$SCREEN_READER_PID" || true
    fi
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    SCREEN_READER_PID=$!
    HELPERS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
# The names a screen reader reads on the bar, one a line.
read_bar() { /usr/bin/python3 "$SUPPORT/atspi.py" names 2>/dev/null || true; }
# Whether a screen reader reads a name matching this on the bar (or its menus and dialogs).
bar_has() { read_bar | grep -qE "$1"; }
bar_lacks() { ! bar_has "$1"; }
# What a screen reader reads as the description of the first button whose name starts so.
read_description() { /usr/bin/python3 "$SUPPORT/atspi.py" describe "$1" 2>/dev/null || true; }
# The texts of the labels a screen reader finds (a message box's message), one a line.
read_labels() { /usr/bin/python3 "$SUPPORT/atspi.py" labels 2>/dev/null || true; }
# Presses a button by its name, as a screen reader does.
press_for_screen_reader() { /usr/bin/python3 "$SUPPORT/atspi.py" press "$@"; }
# Moves the focus with a key command (the display server's Down or Tab) until a screen reader is
# told that the control or menu item of this name has it ("Add...", "GMT Offset:", "Close"),
# then runs the accept command (Return) if there is one: reached by what it is, never by a count
# of keys.
walk_to_named() { # name "next command" ["accept command"]
    local name=$1 next=$2 accept=${3:-}
    # shellcheck disable=SC2086
    /usr/bin/python3 "$SUPPORT/atspi.py" walk "$name" -- $next ${accept:+-- $accept} ||
        fail "no control or menu item \"$name\" reached"
}
