#!/bin/sh
# Clicks the file list and the seek bar answer in the real window: a double
# click below the last entry plays the selected entry, and a click in the
# seek bar's groove moves one second (shown at once in the time label).
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
for f in a-first b-second; do
  ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=20" "$WORK/media/$f.wav" || fail "ffmpeg $f"
done

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program

ROW2_Y=$(((FILE_LIST_ROW1_Y + FILE_LIST_ROW3_Y) / 2))
BELOW_Y=300
# Checksums of the status bar's file-name panel and of the time label.
sum_of() {  # shot x y w h
  convert "$SHOTS/$1.png" -crop "$4x$5+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -colorspace gray -format '%#' info:
}
name_sum() { sum_of "$1" 2 $((WIN_H - 18)) 300 15; }
time_sum() { sum_of "$1" 320 $((WIN_H - 54)) 120 16; }

click_at 100 "$FILES_TAB_Y"
sleep 0.5
click_at "$FILE_LIST_X" "$ROW2_Y"              # b-second.wav selected
double_click_at "$FILE_LIST_X" "$BELOW_Y"
sleep 1.5
shot clicks-below-b
double_click_at $((FILE_LIST_X + 10)) "$FILE_LIST_ROW1_Y"   # a-first.wav itself
sleep 1.5
shot clicks-row-a
click_at $((FILE_LIST_X + 20)) "$ROW2_Y"
double_click_at $((FILE_LIST_X + 10)) "$BELOW_Y"
sleep 1.5
shot clicks-below-b-again
[ "$(name_sum clicks-below-b)" != "$(name_sum clicks-row-a)" ] || fail "a double click below the entries played nothing new"
[ "$(name_sum clicks-below-b)" = "$(name_sum clicks-below-b-again)" ] ||
  fail "a double click below the entries did not play the selected entry"

# Paused, the time label changes only by the seek bar.
click_at 160 $((WIN_H - 45))
sleep 1
shot clicks-paused
click_at $((WIN_W - 30)) $((WIN_H - 72))       # the groove, right of the thumb
sleep 0.3
shot clicks-groove
sleep 1.5
shot clicks-groove-settled
[ "$(time_sum clicks-paused)" != "$(time_sum clicks-groove)" ] || fail "a click in the groove did not move the bar"
[ "$(time_sum clicks-groove)" = "$(time_sum clicks-groove-settled)" ] || fail "the bar did not stay where the click put it"

echo "ok: screenshots in $SHOTS"
