#!/bin/sh
# A video named on the command line, double-clicked in the file list, or
# dropped from a file manager plays inside the Screen tab of the real window;
# an audio file plays over the background picture with the tab unchanged.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media" "$WORK/drop"
video() {  # colour, file
  ffmpeg -v error -y -f lavfi -i "color=c=$1:size=640x360:rate=25:duration=30" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -f mp4 "$2" || fail "ffmpeg $2"
}
video red "$WORK/media/red.mp4"
video blue "$WORK/media/a-blue.mp4"
video lime "$WORK/drop/clip.mp"
ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=30" "$WORK/media/song.mp3" || fail "ffmpeg song"

start_display
install_program
start_program "$WORK/media/red.mp4"

# The centre of the Screen tab: the window less its menu, tabs and the strip.
cx=$((WIN_W / 2 - 60)); cy=$((WIN_H / 2 - 40))
is_colour() {  # shot, expected r g b (each 'hi' or 'lo')
  set -- "$1" "$2" "$3" "$4" $(region_rgb "$1" $((WIN_X + cx)) $((WIN_Y + cy)) 120 80)
  for pair in "$2:$5" "$3:$6" "$4:$7"; do
    want=${pair%%:*}; got=${pair#*:}
    [ "$want" = hi ] && [ "$got" -lt 150 ] && return 1
    [ "$want" = lo ] && [ "$got" -gt 90 ] && return 1
  done
  return 0
}
wait_colour() {  # name r g b
  for _ in $(seq 40); do
    shot "$1"
    is_colour "$1" "$2" "$3" "$4" && return 0
    sleep 0.25
  done
  fail "$1: the Screen tab does not show the expected frames ($(region_rgb "$1" $((WIN_X + cx)) $((WIN_Y + cy)) 120 80))"
}

# 1. Named on the command line: opened a second after start, on the Screen tab.
wait_colour cmdline-video hi lo lo

# 2. Double-clicked in the file list (the Files tab, first entry a-blue.mp4).
click_at 100 "$FILES_TAB_Y"
sleep 0.5
shot files-tab
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
wait_colour doubleclick-video lo lo hi

# 3. Audio: the background picture shows, the Files tab stays in front.
click_at 100 "$FILES_TAB_Y"
sleep 0.3
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW3_Y"
sleep 1.5
shot audio-files-tab
# The Files tab is still in front: below the entries the file list is light.
set -- $(region_rgb audio-files-tab $((WIN_X + 300)) $((WIN_Y + 250)) 200 100)
[ "$1" -gt 150 ] && [ "$2" -gt 150 ] && [ "$3" -gt 150 ] || fail "audio: the Files tab is not in front ($*)"
click_at 30 "$FILES_TAB_Y"
sleep 0.5
shot audio-screen-tab
is_colour audio-screen-tab lo lo hi && fail "audio: the player's video is still shown"
# The background picture shows: the centre is neither black nor a video colour.
set -- $(region_rgb audio-screen-tab $((WIN_X + WIN_W / 2 - 100)) $((WIN_Y + WIN_H / 2 - 80)) 200 100)
[ $(($1 + $2 + $3)) -gt 30 ] || fail "audio: the background picture is not shown ($*)"

# 4. Dropped from a file manager.
"$TOOLS/e2e_dragsource" "$WORK/drop/clip.mp" >"$WORK/drag.log" 2>&1 &
DRAG_PID=$!
SRC=$(wait_for_window '^dragsource$') || fail "the drag source did not appear"
eval "$(xdotool getwindowgeometry --shell "$SRC")"
xdotool mousemove --sync $((X + 60)) $((Y + 40)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --sync $((X + 60 + step * (WIN_X + cx - X - 60) / 8)) $((Y + 40 + step * (WIN_Y + cy - Y - 40) / 8))
  sleep 0.1
done
xdotool mouseup 1
wait_colour dropped-video lo hi lo

echo "ok: screenshots in $SHOTS"
