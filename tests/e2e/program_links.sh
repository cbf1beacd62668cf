#!/bin/sh
# The program's own files reached through links, as distribution packages
# lay out shared data: FLVPlayer.swf and the Games folder are links into
# another folder, and Ruffle's folder holds links to its files. An .flv plays
# in the FLV window, the Games page shows and its game draws.
set -u
. "$(dirname "$0")/lib/common.sh"

start_display
install_program
SHARE="$WORK/share/zarvel"
mkdir -p "$SHARE/ruffle-files" "$WORK/app/ruffle.new"
mv "$WORK/app/FLVPlayer.swf" "$WORK/app/Games" "$SHARE/"
ln -s "$SHARE/FLVPlayer.swf" "$WORK/app/FLVPlayer.swf"
ln -s "$SHARE/Games" "$WORK/app/Games"
for f in "$WORK/app/ruffle/"*; do
  mv "$f" "$SHARE/ruffle-files/"
  ln -s "$SHARE/ruffle-files/$(basename "$f")" "$WORK/app/ruffle.new/$(basename "$f")"
done
rmdir "$WORK/app/ruffle" && mv "$WORK/app/ruffle.new" "$WORK/app/ruffle"

mkdir -p "$WORK/media"
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=30" \
  -c:v flv1 -q:v 2 -f flv "$WORK/media/red.flv" || fail "ffmpeg red.flv"
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program "$WORK/media/red.flv"

near() {  # got-r got-g got-b want-r want-g want-b
  for pair in "$1:$4" "$2:$5" "$3:$6"; do
    d=$((${pair%%:*} - ${pair#*:}))
    [ "$d" -lt -25 ] || [ "$d" -gt 25 ] && return 1
  done
  return 0
}
wait_region() {  # name x y w h r g b what
  for _ in $(seq 80); do
    shot "$1"
    set -- "$@" $(region_rgb "$1" "$2" "$3" "$4" "$5")
    near "${10}" "${11}" "${12}" "$6" "$7" "$8" && return 0
    set -- "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9"
    sleep 0.25
  done
  fail "$1: $9 ($(region_rgb "$1" "$2" "$3" "$4" "$5"))"
}

# 1. The FLV window: the player movie and Ruffle load, and the video plays.
FW=$(wait_for_window '^Zarvel FLV Player$') || fail "the FLV window did not open"
for _ in $(seq 40); do xdotool search --onlyvisible --name '^Zarvel FLV Player$' >/dev/null && break; sleep 0.25; done
eval "$(xdotool getwindowgeometry --shell "$FW")"
wait_region links-flv $((X + 230)) $((Y + 170)) 200 150 255 0 0 "the FLV window does not play the video"
xdotool windowfocus --sync "$FW" key Escape
sleep 0.5

# 2. The Games page, through the Games folder's link, and its game.
xdotool windowraise "$WIN"
click_at 160 "$FILES_TAB_Y"
wait_region links-games-page $((WIN_X + 400)) $((WIN_Y + 300)) 200 100 30 60 120 "the games page is not shown"
xdotool mousemove --sync $((WIN_X + 150)) $((WIN_Y + 170))
sleep 0.5
xdotool click 1
wait_region links-game 200 300 300 200 30 110 50 "the game does not draw"

echo "ok: screenshots in $SHOTS"
