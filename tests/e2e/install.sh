#!/bin/sh
# Installed into a prefix as a desktop application: the desktop entry and the
# metainfo pass their validators, the launcher plays a file, and `gio open`
# through the registered desktop entry plays another in the same player.
set -u
. "$(dirname "$0")/lib/common.sh"

BUILD=$(dirname "$(dirname "$ZARVEL_BIN")")
P="$WORK/prefix"
cmake --install "$BUILD" --prefix "$P" >"$WORK/install.log" 2>&1 || fail "cmake --install: $(tail -5 "$WORK/install.log")"
ENTRY="$P/share/applications/io.github.zarvel.Zarvel.desktop"
for f in "$P/bin/zarvel" "$P/lib/zarvel/zarvel" "$P/lib/zarvel/zarvel-metafile" "$P/lib/zarvel/zarvel_web.so" "$P/lib/zarvel/FLVPlayer.swf" \
  "$P/lib/zarvel/ruffle" "$P/lib/zarvel/Games" "$ENTRY" "$P/share/icons/hicolor/scalable/apps/zarvel.svg" \
  "$P/share/metainfo/io.github.zarvel.Zarvel.metainfo.xml"; do
  [ -e "$f" ] || fail "not installed: ${f#"$P"/}"
done
desktop-file-validate "$ENTRY" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$P/share/metainfo/io.github.zarvel.Zarvel.metainfo.xml" || fail "appstreamcli validate"
grep -q "^Exec=$P/bin/zarvel %U$" "$ENTRY" || fail "the entry does not start the launcher: $(grep Exec "$ENTRY")"
for type in video/mp4 audio/mpeg image/jpeg video/x-flv application/vnd.adobe.flash.movie video/quicktime; do
  grep -q "^MimeType=.*$type;" "$ENTRY" || fail "the entry does not offer $type"
done
# The command line answers without a display.
cli() { env -u DISPLAY -u WAYLAND_DISPLAY "$P/bin/zarvel" "$@"; }
cli --version | grep -q '^zarvel [0-9]' || fail "--version"
cli --help >"$WORK/help.txt" || fail "--help did not exit 0"
grep -q '^Usage: zarvel ' "$WORK/help.txt" || fail "--help: $(cat "$WORK/help.txt")"
cli --bogus >"$WORK/out.txt" 2>"$WORK/err.txt"
[ $? = 2 ] || fail "an unknown option did not exit 2"
[ ! -s "$WORK/out.txt" ] && [ "$(head -n1 "$WORK/err.txt")" = "zarvel: unknown option '--bogus'" ] &&
  grep -q '^Usage: zarvel ' "$WORK/err.txt" || fail "an unknown option: $(cat "$WORK/err.txt")"

mkdir -p "$WORK/media" "$WORK/other"
make_video red "$WORK/media/red.mp4"
make_video lime "$WORK/other/green.mp4"

start_display
APP="$P/bin/zarvel"
start_program "$WORK/media/red.mp4"
wait_for_colour installed-launcher 1
# The window names the entry's id as its class, as StartupWMClass says.
id=$(basename "$ENTRY" .desktop)
grep -q "^StartupWMClass=$id$" "$ENTRY" || fail "StartupWMClass: $(grep StartupWMClass "$ENTRY")"
xprop -id "$WIN" WM_CLASS | grep -q "= \"zarvel\", \"$id\"$" || fail "WM_CLASS: $(xprop -id "$WIN" WM_CLASS)"
n=$(grep '^MimeType=' "$ENTRY" | tr ';' '\n' | grep -c /)
[ "$n" -ge 120 ] || fail "the entry lists only $n MIME types"
for type in video/mp2t video/3gpp audio/x-wavpack audio/x-ape audio/x-mpegurl audio/x-scpls image/png; do
  grep -q "^MimeType=.*$type;" "$ENTRY" || fail "the entry does not offer $type"
done
grep -q "<mediatype>video/mp2t</mediatype>" "$P/share/metainfo/$id.metainfo.xml" || fail "the metainfo provides no media types"

# The desktop finds the entry under the prefix and makes it the default.
export XDG_DATA_DIRS="$P/share:/usr/share"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME"
gio mime video/mp4 io.github.zarvel.Zarvel.desktop >"$WORK/gio.log" 2>&1 || fail "gio mime: $(cat "$WORK/gio.log")"
gio open "$WORK/other/green.mp4" >>"$WORK/gio.log" 2>&1 || fail "gio open: $(cat "$WORK/gio.log")"
wait_for_colour gio-open 2
# The start gio made has handed its file over and ended.
n=$(count_running "$P/lib/zarvel/zarvel" 1)
[ "$n" = 1 ] || fail "$n players run"
kill -0 "$APP_PID" || fail "the first player ended"
echo "ok: screenshots in $SHOTS"
