#!/bin/sh
# An entry dragged with the pointer from the file list onto the playlist panel
# joins the playlist, which is written to the folder's PlayList.zrpl.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
for f in a-first.mp3 b-second.mp3 c-third.mp4; do printf x >"$WORK/media/$f"; done

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
printf 'Confirm Delete Files\r\nShow PlayList\r\n' >"$WORK/app/Options.ini"
start_program

click_at 100 "$FILES_TAB_Y"
sleep 0.5
shot playlist-before

# With the playlist shown, the drag hint above the file list moves its rows
# down by 22 px; the playlist panel is the window's right 274 px.
from_x=$FILE_LIST_X from_y=$((FILE_LIST_ROW1_Y + 22))
to_x=$((WIN_W - 137)) to_y=$((WIN_H / 2 - 60))
xdotool mousemove --sync $((WIN_X + from_x)) $((WIN_Y + from_y)) mousedown 1
sleep 0.2
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --sync $((WIN_X + from_x + step * (to_x - from_x) / 10)) $((WIN_Y + from_y + step * (to_y - from_y) / 10))
  sleep 0.1
done
xdotool mouseup 1

list="$WORK/media/PlayList.zrpl"
for _ in $(seq 30); do
  [ -s "$list" ] && break
  sleep 0.1
done
sleep 0.3
shot playlist-after-drag
[ -f "$list" ] || fail "no PlayList.zrpl was written after the drag"
[ "$(cat "$list")" = "$(printf 'a-first.mp3\r\n')" ] || fail "PlayList.zrpl holds '$(od -c "$list" | head -n3)'"

echo "ok: screenshots in $SHOTS"
