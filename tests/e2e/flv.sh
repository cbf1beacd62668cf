#!/bin/sh
# An .flv file plays in the FLV window: the generated page's player movie
# (FLVPlayer.swf, played by Ruffle) shows the video's frames, a second file
# replaces the first, and at its end a video starts again from its start.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
# Sorenson H.263, the FLV codec Ruffle decodes; a solid colour to look for.
flv() {  # colour, file
  ffmpeg -v error -y -f lavfi -i "color=c=$1:size=320x240:rate=25:duration=30" \
    -c:v flv1 -q:v 2 -f flv "$2" || fail "ffmpeg $2"
}
flv red "$WORK/media/red.flv"
flv blue "$WORK/media/blue.flv"
# 1.5 s of red, then 1.5 s of green.
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=1.5" \
  -f lavfi -i "color=c=lime:size=320x240:rate=25:duration=1.5" -filter_complex "[0:v][1:v]concat=n=2:v=1" \
  -c:v flv1 -q:v 2 -f flv "$WORK/media/short.flv" || fail "ffmpeg short.flv"

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program "$WORK/media/red.flv"

flv_window() { xdotool search --onlyvisible --name '^Zarvel FLV Player$' 2>/dev/null | head -n1; }
wait_colour() {  # name r g b (each 'hi' or 'lo')
  for _ in $(seq 80); do
    FW=$(flv_window)
    if [ -n "$FW" ]; then
      eval "$(xdotool getwindowgeometry --shell "$FW")"
      shot "$1"
      set -- "$1" "$2" "$3" "$4" $(region_rgb "$1" $((X + 230)) $((Y + 170)) 200 150)
      ok=1
      for pair in "$2:$5" "$3:$6" "$4:$7"; do
        want=${pair%%:*}; got=${pair#*:}
        [ "$want" = hi ] && [ "$got" -lt 150 ] && ok=0
        [ "$want" = lo ] && [ "$got" -gt 90 ] && ok=0
      done
      [ $ok = 1 ] && return 0
      set -- "$1" "$2" "$3" "$4"
    fi
    sleep 0.25
  done
  fail "$1: the FLV window does not show the video ($(region_rgb "$1" $((X + 230)) $((Y + 170)) 200 150))"
}

# 1. Named on the command line: the FLV window opens and plays it.
wait_colour flv-red hi lo lo
grep -q "flv=$WORK/media/red.flv&amp;autoplay=1" "$WORK/app/temp.html" || fail "temp.html does not name the video"

# The window keeps its place between showings: out of the file list's way.
xdotool windowmove "$(flv_window)" 620 250
sleep 0.3

# 2. A second .flv from the file list: the window is closed (blank page) and
# shown again with a new player page for it. Both windows are centred, so the
# main window comes to the top first, as a click on it would bring it.
xdotool windowraise "$WIN"
sleep 0.2
click_at 100 "$FILES_TAB_Y"
sleep 0.5
shot files-tab
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
wait_colour flv-blue lo lo hi
grep -q "flv=$WORK/media/blue.flv&amp;autoplay=1" "$WORK/app/temp.html" || fail "temp.html does not name the second video"

# 3. The end of a video: the player loops it, so red comes back after green
# instead of the last frame staying.
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW3_Y"
wait_colour short-start hi lo lo
wait_colour short-end lo hi lo
wait_colour short-again hi lo lo
grep -q "flv=$WORK/media/short.flv&amp;autoplay=1" "$WORK/app/temp.html" || fail "temp.html does not name the short video"

# 4. Escape closes the window, which writes the blank page over the player's.
xdotool windowfocus --sync "$(flv_window)" key Escape
for _ in $(seq 40); do [ -z "$(flv_window)" ] && break; sleep 0.25; done
[ -z "$(flv_window)" ] || fail "Escape did not close the FLV window"
grep -q "short.flv" "$WORK/app/temp.html" && fail "temp.html still holds the player page after Escape"

echo "ok: screenshots in $SHOTS"
