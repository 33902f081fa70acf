# The end-to-end tests on X11: a display with a window manager, windows found by title, buttons
# found on a screenshot, xdotool's pointer and keys, menu items and controls reached by the
# names a screen reader is told. Every test runs on a session bus of its own with the
# accessibility bus started for each display.
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/xsession"
in_screen_reader_session "$@"

take_shot() { import -window root "$1"; }
session_stop() { xsession_stop; }
describe_display() { xwininfo -root -tree | grep -E '^ +0x' | grep -v '(has no name)' | head -n 30; }

# Uses the display of the test command (openbox) unless the test asks for its own WM; a screen
# reader's view of it either way.
start_display() {
    local wm=${1:-openbox}
    if [ "$wm" = openbox ] && [ -n "${KLEMORA_X11_DISPLAY:-}" ]; then
        export DISPLAY=$KLEMORA_X11_DISPLAY
    else
        xsession_start "$wm"
    fi
    start_screen_reader
}
# A display of its own besides (to end it, or for a second bar), with its screen reader's view.
start_own_display() {
    xsession_start "${1:-openbox}"
    start_screen_reader
}

start_klemora() {
    "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
    BAR=$(wait_for_window Klemora) || fail "no bar window"
}

# Waits for a mapped top-level window with this exact title; prints its id. Other windows of
# that title already shown may be given to leave out.
wait_for_window() { within "$PATIENCE" shown_window "$@"; }
shown_window() { # title [id to leave out…]
    local title=$1 id
    shift
    id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -vxF -f <(printf '%s\n' "$@" x) | head -n 1 || true)
    [ -n "$id" ] && echo "$id"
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
wait_no_window() { eventually no_window "$1"; }
no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Adds a clock through the menu and the dialog, typing as a person would; with a fourth
# argument, a screenshot of the filled dialog is kept under that name.
add_clock() { # label offset with-daylight-saving(yes|no) [shot]
    menu_button
    choose "Add..."
    wait_for_window "Add Clock" >/dev/null || fail "no Add Clock dialog"
    tab_to "Label:"
    xdotool type "$1"
    if [ "$3" = yes ]; then
        tab_to "Use daylight savings"
        xdotool key space
    fi
    tab_to "GMT Offset:"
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
    printf '' | xclip -selection primary
    xdotool mousemove $((X + 120)) $((Y + 20)) click --repeat 3 --delay 80 1
    eventually sh -c '[ -n "$(xclip -o -selection primary 2>/dev/null)" ]' || return 1
    xclip -o -selection primary 2>/dev/null
}

start_bar() { # starts klemora; the bar or an error box may come first
    "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
}

popup_open() { xdotool search --onlyvisible --class klemora | grep -qvx "$(bar_window)"; }
# The menu shown: the one window of the bar's that the window manager does not manage; its id.
menu_window() {
    local w
    for w in $(xdotool search --onlyvisible --class klemora 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && { echo "$w"; return 0; }
    done
    return 1
}
menu_shown() { menu_window >/dev/null; }
no_menu() { ! menu_shown; }
# Chooses an item of the menu that opened by its name, as a screen reader hears it.
choose() {
    eventually menu_shown || fail "no menu opened"
    walk_to_named "$1" "xdotool key Down" "xdotool key Return"
}
# Moves the focus in a dialog to the control of this name (a field by its label).
tab_to() { walk_to_named "$1" "xdotool key Tab"; }

# A real notification server (dunst) on the test's session bus, and what it was told.
served() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}
start_dunst() {
    dunst >"$WORK/dunst.log" 2>&1 &
    DUNST=$!
    HELPERS+=("$DUNST")
    eventually served || fail "dunst did not take the notifications' name: $(cat "$WORK/dunst.log")"
}
# Every notification dunst was given: shown, waiting or closed.
told() { echo $(($(dunstctl count displayed) + $(dunstctl count waiting) + $(dunstctl count history))); }
# summary TAB body of each, once all are closed; without the marks that keep names and times in
# order within a sentence.
told_texts() {
    local all
    all=$(told)
    dunstctl close-all
    eventually_eq "$all" dunstctl count history || fail "dunst kept $(dunstctl count displayed) shown"
    dunstctl history | /usr/bin/python3 -c '
import json, re, sys
for n in json.load(sys.stdin)["data"][0]:
    text = n["summary"]["data"] + "\t" + n["body"]["data"].replace("\n", " ")
    print(re.sub("[\u2066-\u2069\u200e\u200f]", "", text))'
}
