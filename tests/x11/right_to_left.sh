#!/usr/bin/env bash
# Arabic and Hebrew: a message that names a file and a stored key="value" keeps each of them in
# its own order inside the sentence, and the menu button's shift reads as a time does, with the
# days kept beside their unit; read back through the accessibility tree and kept as screenshots.
source "$(dirname "$0")/common.sh"
start_display openbox

CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
mkdir -p "$(dirname "$CONF")"
LRI=$'\u2066' FSI=$'\u2068' PDI=$'\u2069'
read_labels_with() { read_labels | grep -F "$1"; }
shift_named() { read_bar | grep -E '^\+' | head -n 1 | grep .; }
for language in ar he; do
    STEP="$language: the message"
    printf '[General]\ncount=1\ntime_format=two\n[button1]\ncaption=A\noffset=0\n' >"$CONF"
    LANGUAGE=$language start_bar
    message=$(eventually read_labels_with time_format) || true
    [ -n "$message" ] || fail "no message read: $(read_labels)"
    echo "$message"
    grep -qF "$LRI$CONF$PDI" <<<"$message" || fail "the path is not kept whole: $message"
    grep -qF "${LRI}time_format=\"${FSI}two${PDI}\"$PDI" <<<"$message" ||
        fail "key=\"value\" is not kept whole: $message"
    # The sentence begins with the language's own letters, not with the path or the key.
    first=$(sed "s/[$LRI$FSI$PDI]//g" <<<"$message" | grep -o '[^[:punct:][:space:][:digit:]]' | head -n 1)
    case "$first" in [A-Za-z]) fail "the message begins with a Latin letter: $message" ;; esac
    shot "message-$language"
    xdotool key Return
    BAR=$(wait_for_window Klemora) || fail "no bar"

    STEP="$language: the shift"
    # 100 notches up: 25 hours ahead.
    xdotool mousemove 300 15 click --repeat 100 --delay 5 4
    named=$(eventually shift_named) || true
    echo "$named"
    grep -qE '^\+.*[^ ] 1:00$' <<<"$named" || fail "the shift reads \"$named\""
    shot "shift-$language"
    stop_klemora
done
echo PASS
