#!/bin/sh
# The metainfo's screenshots are what scripts/screenshots.sh takes of the real
# program: each image it names is made, at the size it gives, and is no blank.
set -u
. "$(dirname "$0")/lib/common.sh"

SRC=$(cd "$(dirname "$0")/../.." && pwd)
META="$SRC/resources/desktop/io.github.zarvel.Zarvel.metainfo.xml"
sh "$SRC/scripts/screenshots.sh" "$ZARVEL_BIN" "$WORK/shots" >"$WORK/shots.log" 2>&1 || fail "screenshots.sh: $(tail -20 "$WORK/shots.log")"
grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*</image>' "$META" |
  sed 's/.*width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)<\/image>/\1 \2 \3/' >"$WORK/images"
[ "$(wc -l <"$WORK/images")" -ge 2 ] || fail "the metainfo names $(wc -l <"$WORK/images") screenshots"
while read -r w h url; do
  case "$url" in https://*) ;; *) fail "not an https address: $url" ;; esac
  f="$WORK/shots/$(basename "$url")"
  [ -s "$f" ] || fail "screenshots.sh made no $(basename "$url")"
  size=$(identify -format '%wx%h' "$f")
  [ "$size" = "${w}x$h" ] || fail "$(basename "$url") is $size, the metainfo says ${w}x$h"
  # A picture of a window, not of an empty screen: many colours.
  colours=$(convert "$f" -format '%k' info:)
  [ "$colours" -gt 50 ] || fail "$(basename "$url") has only $colours colours"
  cp "$f" "$SHOTS/metainfo-$(basename "$url")"
done <"$WORK/images"
echo "ok: screenshots in $SHOTS"
