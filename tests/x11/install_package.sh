#!/usr/bin/env bash
# Installs like a desktop program: cmake --install into a temporary prefix gives the program,
# a valid desktop entry and the icons; the Debian package installs with dpkg -i and the bar
# starts from its menu entry. Usage: install_package.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
BUILD=${1:?build folder}
PREFIX="$WORK/prefix"

STEP="cmake --install"
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null
for f in bin/klemora share/applications/klemora.desktop share/icons/hicolor/32x32/apps/klemora.png \
    share/icons/hicolor/64x64/apps/klemora.png share/icons/hicolor/scalable/apps/klemora.svg \
    share/metainfo/software.dorvani.klemora.metainfo.xml share/man/man1/klemora.1; do
    [ -f "$PREFIX/$f" ] || fail "missing $f"
done
desktop-file-validate "$PREFIX/share/applications/klemora.desktop" || fail "desktop entry"
grep -qx 'Categories=Utility;Clock;' "$PREFIX/share/applications/klemora.desktop" || fail "categories"

STEP="AppStream metadata and manual page"
appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/software.dorvani.klemora.metainfo.xml" ||
    fail "metadata not valid"
page=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$PREFIX/share/man/man1/klemora.1" 2>"$WORK/man.err")
[ -s "$WORK/man.err" ] && fail "manual page warnings: $(cat "$WORK/man.err")"
for section in SYNOPSIS OPTIONS FILES SIGNALS "EXIT STATUS"; do
    grep -q "^$section" <<<"$page" || fail "manual page without $section"
done

STEP="Debian package"
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >/dev/null) || fail "cpack"
deb=$(ls "$WORK"/package/klemora_*.deb)
content=$(dpkg-deb -c "$deb")
for f in ./usr/bin/klemora ./usr/share/metainfo/software.dorvani.klemora.metainfo.xml \
    ./usr/share/man/man1/klemora.1; do
    grep -q "$f\$" <<<"$content" || fail "package without $f"
done
if [ "$(id -u)" = 0 ] && [ -n "${CI:-}${KLEMORA_INSTALL_PACKAGE:-}" ]; then
    dpkg -i "$deb" >/dev/null || fail "dpkg -i"
    CLEANUP+=("dpkg -r klemora")
    STEP="start from the menu entry"
    start_display openbox
    exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/klemora.desktop)
    $exec_line >"$WORK/klemora.log" 2>&1 &
    KLEMORA_PID=$!
    wait_for_window Klemora >/dev/null || fail "the installed bar did not start"
    stop_klemora
    dpkg -r klemora >/dev/null || fail "dpkg -r"
fi
echo PASS
