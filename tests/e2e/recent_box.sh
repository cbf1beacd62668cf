#!/bin/sh
# The recent-folder box under real keys and pointer: typing a folder's path
# and pressing Enter, or typing and clicking elsewhere, moves no list and drops
# no entry (History.ini is written back as it was); choosing a folder that no
# longer exists from the drop-down reports it, drops it and leaves the box
# empty.
set -u
. "$(dirname "$0")/lib/common.sh"

A="$WORK/folders/alpha" B="$WORK/folders/beta" GONE="$WORK/folders/gone"
mkdir -p "$A" "$B"
printf x >"$A/in-alpha.mp3"
printf x >"$B/in-beta.mp3"
history=$(printf '%s\r\n' "$A" "$B" "$GONE")

start_display
install_program
printf '%s' "$history" >"$WORK/app/History.ini"

# The box's text and its arrow, in window coordinates.
BOX_X=500 BOX_Y=67 ARROW_X=774
# The information box (captioned with the program's name; hidden windows of
# the program may carry the name too).
message_box() { xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null | head -n1; }
no_message_box() { [ -z "$(message_box)" ]; }
# File, then its last item "Exit          F4"; History.ini is written on the way out.
exit_program() {
  click_at 18 10
  sleep 0.3
  xdotool key Up Return
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID"; APP_PID=; return 0; }
    # An ended program stays a zombie until waited for.
    [ "$(ps -o stat= -p "$APP_PID" 2>/dev/null | cut -c1)" = Z ] && { wait "$APP_PID"; APP_PID=; return 0; }
    sleep 0.1
  done
  fail "the program did not exit"
}
# xdotool's mousemove --sync waits for a motion: each click lands somewhere new.
CLICKS=0
type_in_box() {
  CLICKS=$((CLICKS + 10))
  click_at $((BOX_X + CLICKS)) "$BOX_Y"
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
}

# 1. Typing with Enter, typing with a click elsewhere, the arrow keys.
start_program
click_at 100 "$FILES_TAB_Y"
sleep 0.5
type_in_box "$(echo "$B" | tr a-z A-Z)"   # an entry's path in other letter case
xdotool key Return
type_in_box "$B"
xdotool key Return
sleep 0.3
shot recent-typed-enter
type_in_box "$GONE"
click_at "$FILE_LIST_X" 300                  # leaves the box
sleep 0.5
shot recent-typed-left
no_message_box || fail "typing in the box showed a message"
exit_program
[ "$(cat "$WORK/app/History.ini")" = "$history" ] ||
  fail "typing changed the lists or the entries: History.ini holds $(od -c "$WORK/app/History.ini" | head -n5)"

# 2. The missing folder chosen from the drop-down.
start_program
click_at 100 "$FILES_TAB_Y"
sleep 0.5
click_at "$ARROW_X" "$BOX_Y"
sleep 0.5
shot recent-dropdown
click_at 650 $((BOX_Y + 46))   # the third row of the list: gone
box=""
for _ in $(seq 50); do
  box=$(message_box)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no message for the missing folder"
shot recent-missing-message
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
sleep 0.5
shot recent-after-missing
no_message_box || fail "the message stayed open"
# The box's text area holds no text: one colour throughout.
spread=$(convert "$SHOTS/recent-after-missing.png" -crop "420x13+$((WIN_X + 330))+$((WIN_Y + BOX_Y - 6))" +repage \
  -colorspace gray -format '%[fx:int(1000*standard_deviation)]' info:)
[ "$spread" -lt 20 ] || fail "the box still shows a text (spread $spread)"
exit_program
[ "$(cat "$WORK/app/History.ini")" = "$(printf '%s\r\n' "$A" "$B")" ] ||
  fail "History.ini holds $(od -c "$WORK/app/History.ini" | head -n5)"

echo "ok: screenshots in $SHOTS"
