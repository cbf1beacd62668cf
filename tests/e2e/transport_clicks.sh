#!/bin/sh
# Play, Pause and Stop clicked with the pointer drive a playing file in the
# real window, and the button pictures and the status panel follow.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
ffmpeg -v error -y -f lavfi -i "testsrc=size=640x360:rate=25:duration=60" \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$WORK/media/clip.mp4" || fail "ffmpeg"

start_display
install_program
start_program "$WORK/media/clip.mp4"

BTN_Y=$((WIN_H - 45))   # the button strip's row of image buttons
# Red of a button's picture: the pressed looks' cyan-green glyph has little.
red() { set -- $(region_rgb "$1" $((WIN_X + $2 - 8)) $((WIN_Y + BTN_Y - 8)) 16 16); echo "$1"; }
# The status panel's text region, as a checksum of its pixels.
status_sum() {
  convert "$SHOTS/$1.png" -crop "88x15+$((WIN_X + WIN_W - 198))+$((WIN_Y + WIN_H - 17))" +repage -colorspace gray \
    -format '%#' info:
}
pressed() { [ $(($(red "$3" "$2") - $(red "$1" "$2"))) -gt 20 ]; }

PLAY_X=96 STOP_X=128 PAUSE_X=160
sleep 3
shot transport-playing
click_at $PAUSE_X $BTN_Y
sleep 1
shot transport-paused
click_at $STOP_X $BTN_Y
sleep 1
shot transport-stopped
click_at $PLAY_X $BTN_Y
sleep 1.5
shot transport-playing-again

pressed transport-playing $PLAY_X transport-paused || fail "play is not shown pressed while playing"
pressed transport-paused $PAUSE_X transport-playing || fail "pause is not shown pressed while paused"
pressed transport-stopped $STOP_X transport-playing || fail "stop is not shown pressed while stopped"
pressed transport-playing-again $PLAY_X transport-stopped || fail "play is not pressed again after Play"
[ "$(status_sum transport-playing)" != "$(status_sum transport-paused)" ] || fail "the status panel did not change on pause"
[ "$(status_sum transport-paused)" != "$(status_sum transport-stopped)" ] || fail "the status panel did not change on stop"
[ "$(status_sum transport-playing)" = "$(status_sum transport-playing-again)" ] || fail "the status panel differs between two plays"
echo "ok: screenshots in $SHOTS"
