#!/bin/sh
# A folder of 150,000 files opened by a click in the folder list: its first
# entries are on screen at once and the window answers while the rest is
# read; a file whose name is not UTF-8 (bytes FF FE) is listed and plays by a
# double click.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media/big" "$WORK/media/odd"
(cd "$WORK/media/big" && seq -f 'clip %06g.mp3' 0 149999 | tr '\n' '\0' | xargs -0 touch) || fail "making the files"
odd="$WORK/media/odd/$(printf '\377\376').mp4"
ffmpeg -v error -y -f lavfi -i "color=c=blue:size=640x360:rate=25:duration=30" \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -f mp4 "$odd" || fail "ffmpeg"

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program
click_at 100 "$FILES_TAB_Y"
sleep 0.5
shot huge-start

# The folder list: root, tmp, the work folder, media (current), then big, odd.
DIR_X=80 DIR_ROW1_Y=140 DIR_ROW_H=18
dir_row() { echo $((DIR_ROW1_Y + ($1 - 1) * DIR_ROW_H)); }
# Mean brightness of the file list's first rows: text makes it darker.
rows_level() { set -- $(region_rgb "$1" $((WIN_X + FILE_LIST_X - 80)) $((WIN_Y + FILE_LIST_ROW1_Y - 8)) 160 60); echo $(((${1} + ${2} + ${3}) / 3)); }
empty=$(rows_level huge-start)

click_at "$DIR_X" "$(dir_row 5)"
sleep 0.15
shot huge-first-screen
# While the rest is read the window answers: the Screen tab comes to the
# front and goes back.
click_at 30 "$FILES_TAB_Y"
sleep 0.2
shot huge-screen-tab
click_at 100 "$FILES_TAB_Y"
sleep 2
shot huge-complete
[ "$(rows_level huge-first-screen)" -lt $((empty - 10)) ] || fail "no entries on screen right after the click"
[ "$(rows_level huge-complete)" -lt $((empty - 10)) ] || fail "no entries once the folder is read"
[ "$(rows_level huge-screen-tab)" -ne "$(rows_level huge-complete)" ] || fail "the Screen tab did not come to the front"

# Back to media, into odd: its one file shows (as U+FFFD) and plays.
click_at "$DIR_X" "$(dir_row 4)"
sleep 0.5
click_at "$DIR_X" "$(dir_row 6)"
sleep 0.5
shot odd-name-listed
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
cx=$((WIN_W / 2 - 60)); cy=$((WIN_H / 2 - 40))
for _ in $(seq 40); do
  shot odd-name-playing
  set -- $(region_rgb odd-name-playing $((WIN_X + cx)) $((WIN_Y + cy)) 120 80)
  [ "$1" -lt 90 ] && [ "$2" -lt 90 ] && [ "$3" -gt 150 ] && { echo "ok: screenshots in $SHOTS"; exit 0; }
  sleep 0.25
done
fail "the file named with bytes FF FE does not play ($*)"
