#!/usr/bin/env bash
# Whatever stands in the settings file's place (a named pipe, a device, a folder, a file far too
# large, one that cannot be read), the bar comes up at once with a box that says what is wrong
# and its menu within reach, ends on SIGTERM, leaves that thing as it was and keeps what it
# would have saved. Links to the file stay links. A flood of signals while it starts or saves
# never holds it.
source "$(dirname "$0")/common.sh"
CONF="$XDG_CONFIG_HOME/dorvani software/klemora.conf"
FOLDER=$(dirname "$CONF")
KEPT="$XDG_STATE_HOME/klemora/klemora.conf"
start_display openbox

for kind in fifo device folder huge unreadable; do
    STEP="$kind in the settings' place"
    rm -rf "$FOLDER" "$XDG_STATE_HOME"
    mkdir -p "$FOLDER" "$XDG_STATE_HOME"
    run_as=()
    case $kind in
    fifo) mkfifo "$CONF" && reason="a named pipe, not a file" ;;
    device) ln -s /dev/zero "$CONF" && reason="a character device, not a file" ;;
    folder) mkdir "$CONF" && reason="Is a directory" ;;
    huge) head -c 20971520 /dev/zero | tr '\0' ';' >"$CONF" && reason="it is 20.0 MB" ;;
    unreadable)
        printf '[General]\ncount=0\n' >"$CONF"
        chmod 000 "$CONF"
        chmod 777 "$FOLDER" "$XDG_STATE_HOME"
        chmod 755 "$WORK" "$XDG_CONFIG_HOME"
        reason="Permission denied"
        # Root may read anything: the bar runs as an ordinary user.
        [ "$(id -u)" = 0 ] && run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        ;;
    esac
    before=$(stat -c '%i %F %s %Y' "$CONF")
    "${run_as[@]}" "$KLEMORA" >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
    eventually box_window >/dev/null || fail "no box: $(cat "$WORK/klemora.log")"
    said=$(box_text)
    grep -qF "The settings file $CONF cannot be read: $reason" <<<"$said" || fail "the box said: $said"
    grep -qF "what Klemora saves goes to $KEPT" <<<"$said" || fail "the box said: $said"
    shot "$kind-box"
    xdotool key Return
    eventually bar_window >/dev/null || fail "no bar"
    eventually_eq 1 button_count || fail "buttons: $(buttons | tr '\n' ';')"
    menu_button
    eventually popup_open || fail "the menu did not open"
    # (A bar run as another user is not on the test's session bus: no screen reader sees it.)
    [ ${#run_as[@]} = 0 ] && walk_to_named "Add..." "xdotool key Down"
    xdotool key Escape
    eventually no_menu || fail "the menu stayed"
    kill -TERM "$KLEMORA_PID"
    ended || fail "SIGTERM did not end it"
    told=$(grep -F "klemora: Failed to set data for 'count': the settings file $CONF" "$WORK/klemora.log" || true)
    grep -qF "cannot be read ($reason" <<<"$told" && grep -qF "kept whole in $KEPT" <<<"$told" ||
        fail "not told on standard error: $(cat "$WORK/klemora.log")"
    grep -qx 'count=0' "$KEPT" || fail "nothing kept in $KEPT"
    [ "$(stat -c '%i %F %s %Y' "$CONF")" = "$before" ] || fail "changed: $(stat -c '%i %F %s %Y' "$CONF"), was $before"
done
chmod 755 "$FOLDER"

STEP="a chain of links"
rm -rf "$FOLDER" "$WORK/dots"
mkdir -p "$FOLDER" "$WORK/dots"
printf '[General]\ncount=1\n\n[button1]\ncaption=Linked\noffset=2\nusedst=0\n' >"$WORK/dots/klemora.conf"
ln -s mid.conf "$CONF"
ln -s ../../dots/klemora.conf "$FOLDER/mid.conf"
start_klemora
eventually_eq 2 button_count || fail "buttons: $(buttons | tr '\n' ';')"
add_clock Added 3 no
eventually_eq 3 button_count || fail "buttons: $(buttons | tr '\n' ';')"
STEP="edited by hand through the links while it runs"
# sed -i saves as editors do: a new file renamed over the old one.
sed -i 's/^caption=Linked$/caption=By hand/' "$WORK/dots/klemora.conf"
eventually bar_has '^By hand : ' || fail "not followed: $(read_bar | tr '\n' ';')"
bar_has '^Added : ' || fail "clock lost: $(read_bar | tr '\n' ';')"
[ -z "$(find "$FOLDER" "$WORK/dots" -name 'klemora.conf.changed-*')" ] || fail "its own saves were read back as changes"
kill -TERM "$KLEMORA_PID"
ended || fail "SIGTERM did not end it"
[ "$(readlink "$CONF")" = mid.conf ] && [ "$(readlink "$FOLDER/mid.conf")" = ../../dots/klemora.conf ] ||
    fail "links changed: $(ls -l "$FOLDER")"
grep -qx 'caption=Added' "$WORK/dots/klemora.conf" && grep -qx 'caption=By hand' "$WORK/dots/klemora.conf" ||
    fail "not saved where the links lead: $(cat "$WORK/dots/klemora.conf")"

# Nobody reads the signals while the bar starts or makes its last save: a flood of them must
# not hold it.
rm -rf "$FOLDER"
mkdir -p "$FOLDER"
{
    printf '[General]\ncount=1000\n'
    for i in $(seq 1 1000); do printf '[button%d]\ncaption=City %d\noffset=1\n' "$i" "$i"; done
} >"$CONF"
flood() { # sends SIGHUP until the process has gone, at most 20000 times
    local i
    for i in $(seq 1 20000); do kill -HUP "$1" 2>/dev/null || return 0; done
}
STEP="a flood of signals while it starts"
start_bar
flood "$KLEMORA_PID"
ended || fail "held by the signals"
grep -qx 'count=1000' "$CONF" || fail "clocks lost"

STEP="a flood of signals while it saves"
start_klemora
kill -TERM "$KLEMORA_PID"
flood "$KLEMORA_PID"
ended || fail "held by the signals"
grep -qx 'count=1000' "$CONF" && grep -qx 'caption=City 1000' "$CONF" || fail "clocks lost"
echo PASS
