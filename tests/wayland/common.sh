# The end-to-end tests on Wayland: a compositor of the test's own, started headless (no GPU, no
# input devices), on a session bus with a screen reader's view; a pointer that lives through the
# whole test (a pointer made per command is lost before the client under it sees it), keys
# through wtype, screenshots through grim.
source "$(dirname "${BASH_SOURCE[0]}")/../support/e2e.sh"
VPOINTER=${VPOINTER:?path of the vpointer helper}
PLAINWINDOW=${PLAINWINDOW:?path of the plainwindow helper}
COMPOSITOR=""
COMPOSITOR_PID=""

take_shot() { [ "$COMPOSITOR" != kwin ] && grim "$1"; }
session_stop() {
    [ -n "$COMPOSITOR_PID" ] || return 0
    kill "$COMPOSITOR_PID" 2>/dev/null || true
    wait_gone "$COMPOSITOR_PID" || kill -9 "$COMPOSITOR_PID" 2>/dev/null || true
    COMPOSITOR_PID=""
}

# The compositor's socket once it listens (nothing, and success, once it has ended).
compositor_socket() {
    local socket
    socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* 2>/dev/null | grep -v '\.lock$' | head -n 1)
    if [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/$socket" ]; then
        echo "$socket"
    else
        ! kill -0 "$COMPOSITOR_PID" 2>/dev/null
    fi
}
new_xwayland() { # the display number of the X server mutter started, once it takes clients
    local x
    x=$(ls /tmp/.X11-unix | grep -vxF -f "$WORK/x-sockets-before" | sed -n 's/^X//p' | head -n 1)
    [ -n "$x" ] && ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* >/dev/null 2>&1 && echo "$x"
}
x_work_area() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q =; }
sway_socket() {
    local socket
    socket=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.* 2>/dev/null | head -n 1)
    [ -n "$socket" ] && SWAYSOCK=$socket swaymsg -t get_version >/dev/null 2>&1 && echo "$socket"
}
pointer_oks() { grep -c '^ok$' "$WORK/pointer.out" || true; }

# Starts sway, labwc, kwin or mutter (GNOME's, without a layer shell, with XWayland) on a socket
# of the test's own; sway takes more lines of configuration ("output HEADLESS-1 scale 2"). The
# screen is 1024x768 (labwc: 1280x720).
start_compositor() { # sway|labwc|kwin|mutter [sway configuration line...]
    COMPOSITOR=$1
    shift
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    local log="$WORK/$COMPOSITOR.log"
    case "$COMPOSITOR" in
    sway)
        printf '%s\n' "output HEADLESS-1 resolution 1024x768" "xwayland disable" "default_border none" "$@" \
            >"$WORK/sway.conf"
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
            sway -c "$WORK/sway.conf" >"$log" 2>&1 &
        ;;
    labwc)
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 labwc >"$log" 2>&1 &
        ;;
    kwin)
        kwin_wayland --virtual --no-lockscreen --no-global-shortcuts --no-kactivities \
            --width 1024 --height 768 --socket wayland-kwin >"$log" 2>&1 &
        ;;
    mutter)
        # XWayland takes the first free X display; its sockets live here.
        mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix 2>/dev/null || true
        ls /tmp/.X11-unix >"$WORK/x-sockets-before"
        mutter --headless --wayland --virtual-monitor 1024x768 --wayland-display wayland-gnome \
            >"$log" 2>&1 &
        ;;
    esac
    COMPOSITOR_PID=$!
    local socket
    socket=$(eventually compositor_socket) || true
    kill -0 "$COMPOSITOR_PID" 2>/dev/null || { tail -n 20 "$log" >&2; fail "$COMPOSITOR ended"; }
    [ -n "$socket" ] || { tail -n 20 "$log" >&2; fail "$COMPOSITOR did not come up"; }
    export WAYLAND_DISPLAY=$socket
    if [ "$COMPOSITOR" = mutter ]; then
        local x
        x=$(eventually new_xwayland) || { tail -n 20 "$log" >&2; fail "mutter started no XWayland"; }
        export DISPLAY=":$x"
        XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n 1)
        export XAUTHORITY
        eventually x_work_area || true
    fi
    if [ "$COMPOSITOR" = sway ]; then
        SWAYSOCK=$(eventually sway_socket) || true
        export SWAYSOCK
    fi
}

start_klemora() { # [the menu button's caption, in another language]
    "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
    wait_for_bar "${1:-menu}" || fail "no bar"
}

# The bar is up once a screen reader finds its menu button.
wait_for_bar() { eventually bar_read_or_ended "$1" && kill -0 "$KLEMORA_PID" 2>/dev/null; }
bar_read_or_ended() { read_bar | grep -qxF "$1" || ! kill -0 "$KLEMORA_PID" 2>/dev/null; }

# The pointer: "move X Y" (logical pixels of the output layout), "click", "wheel N"; each
# returns once the compositor has taken it.
start_pointer() {
    mkfifo "$WORK/pointer"
    "$VPOINTER" <"$WORK/pointer" >"$WORK/pointer.out" 2>&1 &
    HELPERS+=($!)
    exec 7>"$WORK/pointer"
}
pointer() {
    local before i
    before=$(grep -c '^ok$' "$WORK/pointer.out" || true)
    echo "$*" >&7
    eventually_ge $((before + 1)) pointer_oks && return 0
    fail "the pointer did not take \"$*\": $(cat "$WORK/pointer.out")"
}
click_at() { pointer move "$1" "$2"; pointer click; }

# The buttons on the bar, left to right, as "left right" pairs, read off a screenshot.
buttons() {
    take_shot "$WORK/bar.png"
    convert "$WORK/bar.png" -crop 1024x1+0+4 -depth 8 gray:- | python3 "$SUPPORT/barbuttons.py"
}
button_count() { buttons | wc -l; }
button_x() { buttons | sed -n "${1}p" | awk '{ print int(($1 + $2) / 2) }'; }
click_button() { click_at "$(button_x "$1")" 15; }
menu_button() { click_button "$(button_count)"; }


# A keyboard plugged in for the whole test, as a seat has one: compositors hand the keyboard
# focus to a surface only while there is a keyboard (labwc).
start_keyboard() {
    wtype -s 3600000 &
    HELPERS+=($!)
}

# Keys, as typed on a keyboard: wtype's arguments ("-k Return", "text"). wtype brings a keyboard
# of its own, which the client must have taken before the first key.
keys() { wtype -s 300 -d 10 "$@"; }

# Chooses an item of the menu that opened by its name, and moves the focus in a dialog to a
# control by its name, as a screen reader hears them.
choose() { walk_to_named "$1" "wtype -s 300 -k Down" "wtype -s 300 -k Return"; }
tab_to() { walk_to_named "$1" "wtype -s 300 -k Tab"; }

# Whether something other than the window behind stands under a button of the bar, below it
# (a menu): a pixel of a screenshot.
menu_under() { # x y
    take_shot "$WORK/under.png"
    [ "$(pixel "$WORK/under.png" "$1" "$2")" != "0,192,0" ]
}
no_menu_under() { ! menu_under "$@"; }

# The colour of a pixel of a screenshot, "r,g,b".
pixel() { # file x y
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# sway: the area left to windows on the visible workspace of an output, "x y width height".
workspace_area() { # [output]
    swaymsg -t get_workspaces | python3 -c '
import json, sys
want = sys.argv[1] if len(sys.argv) > 1 else None
for w in json.load(sys.stdin):
    if w["visible"] and (want is None or w["output"] == want):
        r = w["rect"]
        print(r["x"], r["y"], r["width"], r["height"])
        break' "$@"
}
# sway: every window, "name x y width height", one a line (layer surfaces are not windows).
sway_windows() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("type") in ("con", "floating_con") and n.get("name"):
        r = n["rect"]
        print(n["name"], r["x"], r["y"], r["width"], r["height"])
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}

# sway: whether a window of this name is open.
sway_window() { swaymsg -t get_tree | grep -qF "\"name\": \"$1\""; }
no_sway_window() { ! sway_window "$1"; }

# kwin: what its scripting says, one fact a line: "AREA x y w h" (where maximised windows go),
# "WINDOW class x y w h normal|popup|dock|other".
kwin_facts() {
    local script="$WORK/facts.js" id
    cat >"$script" <<'JS'
var a = workspace.clientArea(KWin.MaximizeArea, workspace.activeScreen, workspace.currentDesktop);
print("KLEMORA-TEST AREA " + a.x + " " + a.y + " " + a.width + " " + a.height);
var all = workspace.windowList();
for (var i = 0; i < all.length; ++i) {
    var w = all[i], g = w.frameGeometry;
    var kind = w.normalWindow ? "normal" : w.popupWindow ? "popup" : w.dock ? "dock" : "other";
    print("KLEMORA-TEST WINDOW " + w.resourceClass + " " + g.x + " " + g.y + " " + g.width + " "
          + g.height + " " + kind);
}
print("KLEMORA-TEST END");
JS
    local lines
    lines=$(wc -l <"$WORK/kwin.log")
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$script" "string:facts-$RANDOM" |
        awk '/int32/ { print $2 }')
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
        org.kde.kwin.Script.run >/dev/null
    # The facts are in the log once the script's last line is.
    eventually sh -c "tail -n +$((lines + 1)) '$WORK/kwin.log' | grep -q 'KLEMORA-TEST END'" || true
    tail -n +"$((lines + 1))" "$WORK/kwin.log" | sed -n 's/.*KLEMORA-TEST //p' | grep -vx END
}
