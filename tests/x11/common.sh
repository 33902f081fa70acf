# Shared by the end-to-end tests: a display with a window manager, the real klemora executable
# with its own settings folder, and screenshots kept when a test fails.
set -euo pipefail
KLEMORA=${KLEMORA:?path of the klemora executable}
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession"

TEST_NAME=$(basename "$0" .sh)
# Typed numbers use "." as the decimal separator: the C locale, whatever the machine's.
export LC_ALL=C.UTF-8
unset LANGUAGE # and English: the texts the tests look for
WORK=$(mktemp -d)
export XDG_CONFIG_HOME="$WORK/config"
export XDG_STATE_HOME="$WORK/state"
SHOTS=${KLEMORA_SHOTS:-$PWD/shots}/$TEST_NAME
KLEMORA_PID=""
STEP="start"

fail() {
    echo "FAIL ($STEP): $*" >&2
    mkdir -p "$SHOTS"
    import -window root "$SHOTS/failure.png" 2>/dev/null && echo "screenshot: $SHOTS/failure.png" >&2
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
    xsession_stop
    rm -rf "$WORK"
    exit $rc
}
trap finish EXIT

# Uses the display of the test command (openbox) unless the test asks for its own WM.
start_display() {
    local wm=${1:-openbox}
    if [ "$wm" = openbox ] && [ -n "${KLEMORA_X11_DISPLAY:-}" ]; then
        export DISPLAY=$KLEMORA_X11_DISPLAY
    else
        xsession_start "$wm"
    fi
}

start_klemora() {
    "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
    BAR=$(wait_for_window Klemora) || fail "no bar window"
}

stop_klemora() {
    [ -n "$KLEMORA_PID" ] || return 0
    kill "$KLEMORA_PID" 2>/dev/null || true
    wait_gone "$KLEMORA_PID" || kill -9 "$KLEMORA_PID" 2>/dev/null || true
    wait "$KLEMORA_PID" 2>/dev/null || true
    KLEMORA_PID=""
}

# Waits (five seconds at most) until a process has ended.
wait_gone() {
    local i
    for i in $(seq 1 100); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

# Waits for a mapped top-level window with this exact title; prints its id.
wait_for_window() {
    local title=$1 i id
    for i in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Retries until a command's output is the expected text, or at least a number (five seconds).
eventually_eq() {
    local want=$1 i
    shift
    for i in $(seq 1 100); do
        [ "$("$@")" = "$want" ] && return 0
        sleep 0.05
    done
    return 1
}
eventually_ge() {
    local least=$1 i got
    shift
    for i in $(seq 1 100); do
        got=$("$@")
        [ -n "$got" ] && [ "$got" -ge "$least" ] && return 0
        sleep 0.05
    done
    return 1
}

# Retries a condition (a command) for up to five seconds.
eventually() {
    local i
    for i in $(seq 1 100); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# x y width height of a window's client area, in root coordinates.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

top_of() { client_geometry "$1" | cut -d' ' -f2; }
size_of() { client_geometry "$1" | cut -d' ' -f3-4; }

shot() {
    mkdir -p "$SHOTS"
    import -window root "$SHOTS/$1.png"
}

# The buttons on the bar, left to right, as "left right" pairs, read off a screenshot.
buttons() {
    import -window root -crop 1024x1+0+4 -depth 8 gray:- 2>/dev/null | python3 "$(dirname "${BASH_SOURCE[0]}")/barbuttons.py"
}
button_count() { buttons | wc -l; }
# The middle of button N (1-based), to click.
button_x() { buttons | sed -n "${1}p" | awk '{ print int(($1 + $2) / 2) }'; }
click_button() { xdotool mousemove "$(button_x "$1")" 15 click 1; }
menu_button() { click_button "$(button_count)"; }
# Waits until no shown window has this exact title.
wait_no_window() {
    local i
    for i in $(seq 1 60); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

# Adds a clock through the menu and the dialog, typing as a person would; with a fourth
# argument, a screenshot of the filled dialog is kept under that name.
add_clock() { # label offset with-daylight-saving(yes|no) [shot]
    menu_button
    sleep 0.2
    xdotool key a
    wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
    xdotool type "$1"
    xdotool key Tab
    [ "$3" = yes ] && xdotool key space
    xdotool key Tab Tab Tab # Cancel, OK, then the offset field
    xdotool type -- "$2"
    [ -n "${4:-}" ] && shot "$4"
    xdotool key Return
    wait_no_window "Add Clock" || fail "dialog stayed"
}

# Shown windows titled Klemora: the bar (0 0 1024 30) and any box.
bar_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Klemora$' 2>/dev/null); do
        [ "$(client_geometry "$id")" = "0 0 1024 30" ] && { echo "$id"; return 0; }
    done
    return 1
}
box_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Klemora$' 2>/dev/null); do
        [ "$(client_geometry "$id")" != "0 0 1024 30" ] && { echo "$id"; return 0; }
    done
    return 1
}
# The text of the box shown: selected by a triple click on its first line, as a user copies it.
box_text() {
    local box X Y WIDTH HEIGHT SCREEN
    box=$(box_window) || return 1
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove $((X + 120)) $((Y + 20)) click --repeat 3 --delay 80 1
    sleep 0.3
    xclip -o -selection primary 2>/dev/null
}
start_bar() { # starts klemora; the bar or an error box may come first
    "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
}
popup_open() { xdotool search --onlyvisible --class klemora | grep -qvx "$(bar_window)"; }
ended() {
    wait_gone "$KLEMORA_PID" || return 1
    KLEMORA_PID=""
}

# A screen reader's view of the bar (read_accessibility.py): the test runs again on a session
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
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    HELPERS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
# The names a screen reader reads on the bar, one a line.
read_bar() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/read_accessibility.py" 2>/dev/null || true; }
