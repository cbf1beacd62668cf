#!/bin/sh
# The FLV window under a real window manager (openbox), driven by real
# pointer and key events: the first file after the missing-player message
# plays once the player is back; a second file opened while the first is
# shown replaces it and plays; names with "%", "#", "?", quotes, brackets,
# a backslash, letters outside ASCII and a byte that is not UTF-8, in a
# folder named "A&B + 50% dir", play. The movie's controls answer keys
# (Space pauses, Left and Right seek) and the pointer (the play button, the
# seek bar, the volume bar, the full-screen button).
set -u
. "$(dirname "$0")/lib/common.sh"

MEDIA="$WORK/A&B + 50% dir"
mkdir -p "$MEDIA"
# Sorenson H.263, the FLV codec Ruffle decodes: a solid colour with a white
# square crossing it, so that frames that move can be told from a still.
flv() {  # colour, file
  ffmpeg -v error -y -f lavfi -i "color=c=$1:size=320x240:rate=25:duration=30" \
    -f lavfi -i "color=c=white:size=40x40:rate=25" \
    -filter_complex "[0:v][1:v]overlay=x='mod(t*80,280)':y=180:shortest=1" \
    -c:v flv1 -q:v 2 -f flv "$2" || fail "ffmpeg $2"
}
# Listed in this order: rows 1 to 4.
flv red "$MEDIA/100%.flv"
flv blue "$MEDIA/50% off #1?.flv"
ODD=$(printf 'c it%ss "x" <y> \\;=&+ caf\303\251 \377.flv' "'")
flv lime "$MEDIA/$ODD"
# 10 s red, 10 s lime, 10 s blue, the white square crossing them all.
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=10" \
  -f lavfi -i "color=c=lime:size=320x240:rate=25:duration=10" \
  -f lavfi -i "color=c=blue:size=320x240:rate=25:duration=10" -f lavfi -i "color=c=white:size=40x40:rate=25" \
  -filter_complex "[0:v][1:v][2:v]concat=n=3:v=1[bg];[bg][3:v]overlay=x='mod(t*80,280)':y=180:shortest=1" \
  -c:v flv1 -q:v 2 -f flv "$MEDIA/d thirds.flv" || fail "ffmpeg thirds"

start_display
start_openbox
trap 'kill $WM_PID 2>/dev/null; cleanup' EXIT
install_program
printf '%s\r\n' "$MEDIA" >"$WORK/app/History.ini"
# No player movie at first.
mv "$WORK/app/FLVPlayer.swf" "$WORK/FLVPlayer.swf"
start_program "$MEDIA/100%.flv"

# A window's client area, "x y w h" (xdotool's corner adds openbox's frame once more).
client() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}'
}
main_window_front() {
  xdotool windowactivate --sync "$WIN" 2>/dev/null
  sleep 0.3
  set -- $(client "$WIN")
  WIN_X=$1 WIN_Y=$2
}
flv_window() { xdotool search --onlyvisible --name '^Zarvel FLV Player$' 2>/dev/null | head -n1; }
# The mean colour of the middle of the FLV window's video, "r g b".
video_rgb() {  # screenshot
  set -- "$1" $(client "$FW")
  region_rgb "$1" $(($2 + 230)) $(($3 + 170)) 200 150
}
wait_colour() {  # name r g b (each 'hi' or 'lo')
  for _ in $(seq 80); do
    FW=$(flv_window)
    if [ -n "$FW" ]; then
      shot "$1"
      set -- "$1" "$2" "$3" "$4" $(video_rgb "$1")
      ok=1
      for pair in "$2:$5" "$3:$6" "$4:$7"; do
        want=${pair%%:*} got=${pair#*:}
        [ "$want" = hi ] && [ "$got" -lt 150 ] && ok=0
        [ "$want" = lo ] && [ "$got" -gt 90 ] && ok=0
      done
      [ $ok = 1 ] && return 0
      set -- "$1" "$2" "$3" "$4"
    fi
    sleep 0.25
  done
  fail "$1: the FLV window does not show the video (${FW:+$(video_rgb "$1")})"
}
# The movie fills 640x480 in the middle of the window's 660x540: its picture
# above a control bar 24 px high (play and pause at its left, the seek bar,
# the time, the speaker and its volume bar, the full-screen button).
crop_hash() {  # shot x y w h, relative to the movie
  set -- "$1" "$2" "$3" "$4" "$5" $(client "$FW")
  convert "$SHOTS/$1.png" -crop "$4x$5+$(($6 + 10 + $2))+$(($7 + 30 + $3))" +repage -format '%#' info:
}
# Two screenshots a second apart: whether the picture and the time changed.
two_shots() {  # name
  shot "$1-a"
  sleep 1
  shot "$1-b"
  PICTURE_MOVED=0 TIME_MOVED=0
  [ "$(crop_hash "$1-a" 0 0 640 400)" != "$(crop_hash "$1-b" 0 0 640 400)" ] && PICTURE_MOVED=1
  [ "$(crop_hash "$1-a" 440 456 110 24)" != "$(crop_hash "$1-b" 440 456 110 24)" ] && TIME_MOVED=1
}
# A few tries each, so that a loaded machine's late frame or late key does
# not count; a video that never moves, or never stops, still fails.
video_moves() {  # name
  for _ in 1 2 3 4 5; do
    two_shots "$1"
    [ $PICTURE_MOVED = 1 ] && [ $TIME_MOVED = 1 ] && return 0
  done
  return 1
}
video_still() {  # name
  for _ in 1 2 3 4 5; do
    two_shots "$1"
    [ $PICTURE_MOVED = 0 ] && [ $TIME_MOVED = 0 ] && return 0
  done
  return 1
}
# A click at a point of the movie.
movie_click() {  # x y
  set -- "$1" "$2" $(client "$FW")
  xdotool mousemove --sync $(($3 + 10 + $1)) $(($4 + 30 + $2)) click 1
}

# 1. The player movie is missing: the message, answered by Enter.
for _ in $(seq 40); do
  BOX=$(xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null | head -n1)
  [ -n "$BOX" ] && break
  sleep 0.25
done
[ -n "$BOX" ] || fail "no message for the missing player"
shot flvw-message
xdotool windowactivate --sync "$BOX" 2>/dev/null
xdotool key Return
sleep 0.5
[ -z "$(flv_window)" ] || fail "the FLV window stayed open without its player"

# 2. The player is back: the first file opened from the file list plays.
mv "$WORK/FLVPlayer.swf" "$WORK/app/FLVPlayer.swf"
main_window_front
click_at 100 "$FILES_TAB_Y"
sleep 0.5
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
wait_colour flvw-first hi lo lo
video_moves flvw-first-moving || fail "the first file's frames do not move"

# 3. A second file while the first is shown: it replaces it and plays.
xdotool windowmove "$FW" 620 250
sleep 0.3
main_window_front
double_click_at "$FILE_LIST_X" $((FILE_LIST_ROW1_Y + 19))
wait_colour flvw-second lo lo hi
video_moves flvw-second-moving || fail "the second file's frames do not move"

# 4. Every other character a name can hold, and a byte that is not UTF-8.
main_window_front
double_click_at "$FILE_LIST_X" $((FILE_LIST_ROW1_Y + 38))
wait_colour flvw-odd-name lo hi lo
video_moves flvw-odd-name-moving || fail "the frames of the file with the odd name do not move"

# 5. The controls, by keys first: the window has the focus, and the movie
# takes the keys without a click. Space pauses and plays; Right and Left
# seek 5 s (red for 10 s, then lime, then blue).
main_window_front
double_click_at "$FILE_LIST_X" $((FILE_LIST_ROW1_Y + 57))
wait_colour flvw-keys-start hi lo lo
video_moves flvw-keys-playing || fail "the video does not play"
xdotool key space
video_still flvw-keys-paused || fail "Space did not pause the video"
xdotool key space
video_moves flvw-keys-playing-again || fail "Space did not play the video again"
xdotool key Right Right
wait_colour flvw-keys-right lo hi lo
xdotool key Left Left
wait_colour flvw-keys-left hi lo lo

# 6. By the pointer: the play button pauses and plays, a click on the seek bar
# at 90% seeks into the last third, and a click at the volume bar's left end
# turns the sound down to nothing (its wedge goes).
movie_click 12 468
video_still flvw-button-paused || fail "the play button did not pause the video"
movie_click 12 468
video_moves flvw-button-playing || fail "the play button did not play the video again"
movie_click 410 468
wait_colour flvw-seek-bar lo lo hi
shot flvw-volume-before
movie_click 563 468
for _ in $(seq 20); do
  sleep 0.25
  shot flvw-volume-after
  [ "$(crop_hash flvw-volume-before 560 456 56 24)" != "$(crop_hash flvw-volume-after 560 456 56 24)" ] && break
done
[ "$(crop_hash flvw-volume-before 560 456 56 24)" != "$(crop_hash flvw-volume-after 560 456 56 24)" ] \
  || fail "the volume bar did not change"

# 7. The full-screen button: the window fills the screen and the picture
# with it, the keys still work there, and Escape brings the window back to
# its place and size (a second Escape closes it).
PLACE=$(client "$FW")
movie_click 628 468
for _ in $(seq 40); do [ "$(client "$FW")" = "0 0 1280 800" ] && break; sleep 0.25; done
[ "$(client "$FW")" = "0 0 1280 800" ] || fail "the full-screen button did not fill the screen ($(client "$FW"))"
sleep 1
shot flvw-full-screen
set -- $(region_rgb flvw-full-screen 440 200 400 300)
[ $(($1 + $2 + $3)) -gt 200 ] && [ $(($1 + $2 + $3)) -lt 700 ] || fail "the picture does not fill the screen ($*)"
xdotool key space
paused=0
for _ in 1 2 3 4 5; do
  shot flvw-full-screen-paused-a
  sleep 1
  shot flvw-full-screen-paused-b
  [ "$(convert "$SHOTS/flvw-full-screen-paused-a.png" -format '%#' info:)" = \
    "$(convert "$SHOTS/flvw-full-screen-paused-b.png" -format '%#' info:)" ] && paused=1 && break
done
[ $paused = 1 ] || fail "Space did not pause in full screen"
xdotool key Escape
for _ in $(seq 40); do [ "$(client "$FW")" = "$PLACE" ] && break; sleep 0.25; done
[ "$(client "$FW")" = "$PLACE" ] || fail "Escape left the window at $(client "$FW"), not $PLACE"
[ -n "$(flv_window)" ] || fail "Escape in full screen closed the window"
# The movie is laid out in the window again: its bar (white) at its bottom.
for _ in $(seq 40); do
  shot flvw-full-screen-left
  set -- $(client "$FW")
  set -- $(region_rgb flvw-full-screen-left $(($1 + 110)) $(($2 + 30 + 460)) 300 16)
  [ "$1" -gt 200 ] && [ "$2" -gt 200 ] && [ "$3" -gt 200 ] && break
  sleep 0.25
done
[ "$1" -gt 200 ] && [ "$2" -gt 200 ] && [ "$3" -gt 200 ] || fail "the movie is not laid out in the window again ($*)"
xdotool key Escape
for _ in $(seq 40); do [ -z "$(flv_window)" ] && break; sleep 0.25; done
[ -z "$(flv_window)" ] || fail "Escape did not close the window"

echo "ok: screenshots in $SHOTS"
