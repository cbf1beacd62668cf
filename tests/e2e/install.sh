#!/bin/sh
# Installed into a prefix as a desktop application: the desktop entry and the
# metainfo pass their validators, the launcher plays a file, and `gio open`
# through the registered desktop entry plays another in the same player.
set -u
. "$(dirname "$0")/lib/common.sh"

BUILD=$(dirname "$(dirname "$ZARVEL_BIN")")
P="$WORK/prefix"
cmake --install "$BUILD" --prefix "$P" >"$WORK/install.log" 2>&1 || fail "cmake --install: $(tail -5 "$WORK/install.log")"
ENTRY="$P/share/applications/org.example.zarvel.desktop"
for f in "$P/bin/zarvel" "$P/lib/zarvel/zarvel" "$P/lib/zarvel/zarvel_web.so" "$P/lib/zarvel/FLVPlayer.swf" \
  "$P/lib/zarvel/ruffle" "$P/lib/zarvel/Games" "$ENTRY" "$P/share/icons/hicolor/scalable/apps/zarvel.svg" \
  "$P/share/metainfo/org.example.zarvel.metainfo.xml"; do
  [ -e "$f" ] || fail "not installed: ${f#"$P"/}"
done
desktop-file-validate "$ENTRY" || fail "desktop-file-validate"
appstreamcli validate --no-net "$P/share/metainfo/org.example.zarvel.metainfo.xml" || fail "appstreamcli validate"
grep -q "^Exec=$P/bin/zarvel %F$" "$ENTRY" || fail "the entry does not start the launcher: $(grep Exec "$ENTRY")"
for type in video/mp4 audio/mpeg image/jpeg video/x-flv application/vnd.adobe.flash.movie video/quicktime; do
  grep -q "^MimeType=.*$type;" "$ENTRY" || fail "the entry does not offer $type"
done
"$P/bin/zarvel" --version | grep -q '^zarvel [0-9]' || fail "--version"

mkdir -p "$WORK/media" "$WORK/other"
video() {  # colour, file
  ffmpeg -v error -y -f lavfi -i "color=c=$1:size=320x180:rate=25:duration=30" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$2" || fail "ffmpeg $2"
}
video red "$WORK/media/red.mp4"
video lime "$WORK/other/green.mp4"

start_display
APP="$P/bin/zarvel"
start_program "$WORK/media/red.mp4"
cx=$((WIN_W / 2 - 60)); cy=$((WIN_H / 2 - 40))
wait_colour() {  # name, the channel that is high (1 red, 2 green)
  for _ in $(seq 40); do
    shot "$1"
    set -- "$1" "$2" $(region_rgb "$1" $((WIN_X + cx)) $((WIN_Y + cy)) 120 80)
    eval "hi=\${$(($2 + 2))}"
    [ "$hi" -gt 150 ] && [ $(($3 + $4 + $5 - hi)) -lt 120 ] && return 0
    sleep 0.25
  done
  fail "$1: the expected video is not shown ($3 $4 $5)"
}
wait_colour installed-launcher 1

# The desktop finds the entry under the prefix and makes it the default.
export XDG_DATA_DIRS="$P/share:/usr/share"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME"
gio mime video/mp4 org.example.zarvel.desktop >"$WORK/gio.log" 2>&1 || fail "gio mime: $(cat "$WORK/gio.log")"
gio open "$WORK/other/green.mp4" >>"$WORK/gio.log" 2>&1 || fail "gio open: $(cat "$WORK/gio.log")"
wait_colour gio-open 2
# The start gio made has handed its file over and ended.
for _ in $(seq 30); do
  n=0
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$P/lib/zarvel/zarvel" ] && n=$((n + 1))
  done
  [ "$n" = 1 ] && break
  sleep 0.1
done
[ "$n" = 1 ] || fail "$n players run"
kill -0 "$APP_PID" || fail "the first player ended"
echo "ok: screenshots in $SHOTS"
