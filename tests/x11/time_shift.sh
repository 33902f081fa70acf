#!/usr/bin/env bash
# Planning across zones on a real desktop: the wheel turned over a clock moves every clock a
# quarter of an hour a notch, the menu button reads how far, and a click on it comes back to now.
# The captions are read as a screen reader reads them.
source "$(dirname "$0")/common.sh"
start_display openbox
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ncount=2\ntime_format=1\n[button1]\ncaption=London\noffset=0\nzone=Europe/London\n[button2]\ncaption=Tokyo\noffset=9\nzone=Asia/Tokyo\n' >"$CONF"
start_klemora
menu_name() { read_bar | sed -n '$p'; }
# Minutes past midnight of a clock's caption ("London : 14:03").
minutes_of() { read_bar | sed -n "s/^$1 : \([0-9]*\):\([0-9]*\)\$/\1 \2/p" | awk '{ print $1 * 60 + $2 }'; }
eventually_eq menu menu_name || fail "menu button read as: $(read_bar | tr '\n' ';')"
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"

STEP="the wheel up over a clock"
before=$(minutes_of London)
xdotool mousemove "$(button_x 1)" 15 click --repeat 4 --delay 50 4
eventually_eq "+1:00" menu_name || fail "menu button read as: $(menu_name)"
after=$(minutes_of London)
# An hour later (and a minute more, where the minute turned meanwhile).
case $(( (after - before + 1440) % 1440 )) in 60 | 61) ;; *) fail "London went from $before to $after" ;; esac
tokyo=$(minutes_of Tokyo)
[ $(( (tokyo - after + 1440) % 1440 )) = 540 ] || fail "Tokyo at $tokyo, London at $after"
shot shifted

STEP="a click on the menu button"
menu_button
eventually_eq menu menu_name || fail "still shifted: $(menu_name)"
popup_open && fail "a menu opened"
now=$(minutes_of London)
case $(( (now - before + 1440) % 1440 )) in 0 | 1) ;; *) fail "London at $now, not $before" ;; esac

STEP="the wheel down"
xdotool mousemove "$(button_x 2)" 15 click --repeat 2 --delay 50 5
eventually_eq "−0:30" menu_name || fail "menu button read as: $(menu_name)"

STEP="the wheel sideways: right is later, left earlier"
xdotool click --repeat 2 --delay 50 7
eventually_eq menu menu_name || fail "not back to now: $(menu_name)"
xdotool click 6
eventually_eq "−0:15" menu_name || fail "menu button read as: $(menu_name)"
menu_button
eventually_eq menu menu_name || fail "not back to now: $(menu_name)"

show_time_at() { # keys typed over the whole time field; then Return
    click_button 1
    choose "Show Time At..."
    wait_for_window "Show Time At" >/dev/null || fail "no Show Time At dialog"
    xdotool key ctrl+a
    [ -n "$1" ] && xdotool type -- "$1"
    xdotool key Return
    wait_no_window "Show Time At" || fail "the dialog stayed"
}

STEP="Show Time At, OK without a change: now"
show_time_at ""
[ "$(menu_name)" = menu ] || fail "menu button read as: $(menu_name)"

STEP="Show Time At, two hours on, typed as 24-hour digits"
now=$(minutes_of London)
target=$(( (now + 120) % 1440 ))
show_time_at "$(printf '%02d%02d' $((target / 60)) $((target % 60)))"
# Whole minutes from the current one (the minute may have turned while typing).
two_hours_on() { case "$(menu_name)" in "+2:00" | "+1:59" | "−22:00" | "−22:01") ;; *) return 1 ;; esac; }
eventually two_hours_on || fail "menu button read as: $(menu_name)"

STEP="from a keybinding: klemora --show-at, --show-now"
"$KLEMORA" --show-now || fail "--show-now ended with $?"
eventually_eq menu menu_name || fail "menu button read as: $(menu_name)"
"$KLEMORA" --show-at "$(printf '%02d%02d' $((target / 60)) $((target % 60))) GMT" ||
    fail "--show-at ended with $?"
eventually two_hours_on || fail "menu button read as: $(menu_name)"
said=$("$KLEMORA" --show-at "9:30 IST" 2>&1) && fail "an ambiguous zone was taken: $said"
grep -q "Asia/Kolkata" <<<"$said" || fail "--show-at said: $said"
said=$(DISPLAY=:98 "$KLEMORA" --show-now 2>&1) && fail "no bar, yet: $said"
[ "$said" = "klemora: no bar runs on this display" ] || fail "--show-now without a bar said: $said"
"$KLEMORA" --show-now
eventually_eq menu menu_name || fail "menu button read as: $(menu_name)"
echo PASS
