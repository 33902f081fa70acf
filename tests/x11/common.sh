# The end-to-end tests on X11: a display with a window manager, windows found by title, buttons
# found on a screenshot, xdotool's pointer and keys.
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession"

take_shot() { import -window root "$1"; }
session_stop() { xsession_stop; }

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

# x y width height of a window's client area, in root coordinates.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

top_of() { client_geometry "$1" | cut -d' ' -f2; }

size_of() { client_geometry "$1" | cut -d' ' -f3-4; }

# The buttons on the bar, left to right, as "left right" pairs, read off a screenshot.
buttons() {
    import -window root -crop 1024x1+0+4 -depth 8 gray:- 2>/dev/null | python3 "$SUPPORT/barbuttons.py"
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
    menu_ready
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
# A menu just opened: shown, and a moment more until it has the keyboard (a key pressed as it
# maps is lost).
menu_shown() {
    local w
    for w in $(xdotool search --onlyvisible --class klemora 2>/dev/null); do
        # A menu is the one window of the bar's that the window manager does not manage.
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
menu_ready() {
    eventually menu_shown || fail "no menu opened"
    sleep 0.3
}
