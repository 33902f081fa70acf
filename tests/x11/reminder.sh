#!/usr/bin/env bash
# A reminder on a real desktop with a real notification server (dunst): set through New York's
# menu, it comes at its minute there, once; passed while the bar was not running, it comes at
# the start, told as missed, once however many bars the user runs; with no server at all, in a
# window of the bar's own, above the others.
source "$(dirname "$0")/common.sh"
start_display openbox
# The lock that lets one bar of a user tell reminders lives here: the bars of other tests are
# other users' for this one.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\n[button1]\ncaption=London\noffset=0\nzone=Europe/London\n[button2]\ncaption=New York\noffset=-5\nzone=America/New_York\n' >"$CONF"

field_text() { /usr/bin/python3 "$SUPPORT/atspi.py" focused-text 2>/dev/null || true; }
menu_name() { read_bar | grep -vx 'London : .*\|New York : .*' | sed -n '1p'; }

start_dunst
start_klemora
eventually_eq menu menu_name || fail "menu button read as: $(read_bar | tr '\n' ';')"

STEP="Remind Me... in New York's menu"
click_button 2
choose "Remind Me..."
wait_for_window "Remind Me" >/dev/null || fail "no Remind Me dialog"
# The next minute at New York but one that begins in half a minute or more: set in time,
# however slowly the keys come.
AHEAD=1
[ "$(date +%S | sed 's/^0//')" -lt 30 ] || AHEAD=2
DUE=$(TZ=America/New_York date -d "+$AHEAD minutes" +%H:%M)
xdotool key ctrl+a
xdotool type --delay 20 "$DUE"
eventually_eq "$DUE" field_text || fail "the time field read: $(field_text)"
tab_to "Text:"
xdotool type --delay 20 "stand-up"
eventually_eq stand-up field_text || fail "the text field read: $(field_text)"
shot remind-me
xdotool key Return
wait_no_window "Remind Me" || fail "the dialog stayed"
stored() { grep -qx "time=$DUE" "$CONF" && grep -qx "zone=America/New_York" "$CONF"; }
eventually stored || fail "not stored: $(cat "$CONF")"

STEP="it comes at $DUE New York"
within 200 output_is 1 told || fail "dunst was told $(told) times"
# Its "done" is written when it comes.
grep -q '^done=' "$CONF" || fail "no done in $(cat "$CONF")"
texts=$(told_texts)
grep -q "^stand-up	$DUE New York, .* here\$" <<<"$texts" || fail "dunst showed: $texts"

STEP="no notification server: a window of its own"
stop_klemora
kill "$DUNST"
wait "$DUNST" 2>/dev/null || true
gone() { ! served; }
eventually gone || fail "dunst kept its name"
# Nor one the bus can start: it would find no display.
dbus-update-activation-environment DISPLAY=nowhere:0
sed -i 's/^done=.*/done=2026-01-01T00:00:00Z/' "$CONF"
start_klemora
NOTICE=$(wait_for_window stand-up) || fail "no notice window"
xprop -id "$NOTICE" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not above: $(xprop -id "$NOTICE" _NET_WM_STATE)"
shot notice-window
/usr/bin/python3 "$SUPPORT/atspi.py" press Dismiss || fail "no Dismiss button"
wait_no_window stand-up || fail "the notice stayed"
grep -q '^done=2026-01-01' "$CONF" && fail "done not written"

STEP="missed while no bar ran: told at the start, by one bar of two"
stop_klemora
dbus-update-activation-environment DISPLAY="$DISPLAY"
start_dunst
# As if it had been set for yesterday, and the bar had not run since.
YESTERDAY=$(TZ=America/New_York date -d '-1 day' +%F)
sed -i "s/^done=.*/done=2026-01-01T00:00:00Z/; s/^date=.*/date=$YESTERDAY/" "$CONF"
start_klemora
FIRST_DISPLAY=$DISPLAY
start_own_display
"$KLEMORA" >"$WORK/second.log" 2>&1 &
HELPERS+=($!)
wait_for_window Klemora >/dev/null || fail "no second bar"
eventually output_is 1 told || fail "dunst was told $(told) times"
texts=$(told_texts)
grep -q "^stand-up	Missed at .*$DUE New York, .* here\$" <<<"$texts" || fail "dunst showed: $texts"
[ "$(told)" = 1 ] || fail "told again: $(told_texts)"

echo PASS
