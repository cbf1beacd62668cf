#!/bin/sh
# Opening what the desktop hands over: several files play in the given order
# (Next goes from the first to the second, though the names sort the other
# way), a later start's files likewise (with the launcher's startup ID), a folder plays its first file, and an
# .m3u plays its three entries in its own order.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/m" "$WORK/folder" "$WORK/list/sub"
make_video lime "$WORK/m/z-green.mp4"
make_video red "$WORK/m/a-red.mp4"
make_video blue "$WORK/m/m-blue.mp4"
make_video blue "$WORK/folder/a-blue.mp4"
make_video red "$WORK/folder/b-red.mp4"
# Each of the list's entries lasts a second: play-all walks the list.
make_video blue "$WORK/list/sub/1-blue.mp4" 1
make_video lime "$WORK/list/3-green.mp4" 1
make_video red "$WORK/list/2-red.mp4" 30
printf '#EXTM3U\r\nsub/1-blue.mp4\r\nmissing.mp4\r\nhttp://127.0.0.1:9/never.mp4\r\n3-green.mp4\r\n' >"$WORK/list/x.m3u"
printf '2-red.mp4\n' >"$WORK/list/y.m3u"

start_display
install_program
start_program "$WORK/m/z-green.mp4" "$WORK/m/a-red.mp4"
NEXT_X=264 BTN_Y=$((WIN_H - 45))

# 1. The first given plays; Next takes the second given, not the folder's next.
wait_for_colour given-first 2
click_at $NEXT_X $BTN_Y
wait_for_colour given-second 1
click_at $NEXT_X $BTN_Y
wait_for_colour given-wrapped 2

# 2. A later start's two files: the same.
# It carries the launcher's startup ID, which the window takes.
DESKTOP_STARTUP_ID="launcher-1_TIME4242" "$APP" "file://$WORK/m/m-blue.mp4" "$WORK/m/a-red.mp4" \
  >"$WORK/second.log" 2>&1 || fail "second start: $(cat "$WORK/second.log")"
wait_for_colour handed-first 3
xprop -id "$WIN" _NET_STARTUP_ID | grep -q '"launcher-1_TIME4242"' || fail "startup ID: $(xprop -id "$WIN" _NET_STARTUP_ID)"
click_at $NEXT_X $BTN_Y
wait_for_colour handed-second 1

# 3. A folder: its first file in name order.
"$APP" "$WORK/folder" >>"$WORK/second.log" 2>&1 || fail "folder start: $(cat "$WORK/second.log")"
wait_for_colour folder-first 3

# 4. Two lists: their entries in the lists' order, the missing entry and the
# address passed over; play-all goes from one to the next by itself.
"$APP" "$WORK/list/x.m3u" "$WORK/list/y.m3u" >>"$WORK/second.log" 2>&1 || fail "list start: $(cat "$WORK/second.log")"
wait_for_colour list-first 3
wait_for_colour list-second 2
wait_for_colour list-third 1
echo "ok: screenshots in $SHOTS"
