#!/usr/bin/env bash
# Where the compositor has no layer shell (GNOME's mutter), the bar starts through XWayland,
# says so once, and docks by the X11 struts mutter honours.
source "$(dirname "$0")/common.sh"
in_screen_reader_session "$@"
start_compositor mutter
start_screen_reader

STEP="through XWayland"
start_klemora
[ "$(cat "$WORK/klemora.log")" = "klemora: the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on; docking through XWayland with X11 struts instead" ] ||
    fail "said: $(cat "$WORK/klemora.log")"

STEP="docked by struts"
workarea() { xprop -root _NET_WORKAREA | sed 's/.*= //' | cut -d, -f1-4; }
eventually_eq "0, 30, 1024, 738" workarea || fail "work area $(workarea)"
bar=$(xdotool search --name '^Klemora$' | head -n 1)
xprop -id "$bar" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "not a dock"
bar_has '^menu$' || fail "not read: $(read_bar)"

STEP="one bar per session"
second_bar_refused
echo PASS
