#!/bin/sh
# The stream dialog's completion under real keys and pointer: typing the
# start of a remembered address shows its rest selected, and Open (clicked,
# or reached by Tab and pressed with Space) takes what was typed, not the
# suggestion; End takes the suggestion. Picture addresses are used: they go
# into the history and open nothing, so the history shows what Open took.
set -u
. "$(dirname "$0")/lib/common.sh"

A=http://127.0.0.1/a.jpg B=http://127.0.0.1/b.jpg
start_display
install_program
printf '%s\r\n' "$A/remembered.jpg" "$B/remembered.jpg" >"$WORK/app/StreamURLs.ini"
start_program

dialog() { xdotool search --onlyvisible --name '^Open Stream URL$' 2>/dev/null | head -n1; }
open_dialog() {  # File, "Open URL..."
  xdotool windowactivate --sync "$WIN" 2>/dev/null
  click_at 20 10
  sleep 0.3
  click_at 70 29
  for _ in $(seq 50); do
    D=$(dialog)
    [ -n "$D" ] && break
    sleep 0.1
  done
  [ -n "$D" ] || fail "the stream dialog did not open"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$D")"
  DX=$X DY=$Y
}
click_open() { xdotool mousemove --sync $((DX + 260)) $((DY + 68)) click 1; }
wait_closed() {
  for _ in $(seq 50); do
    [ -z "$(dialog)" ] && return 0
    sleep 0.1
  done
  fail "the dialog did not close after Open"
}
expect_history() {  # the lines StreamURLs.ini should hold
  want=$(printf '%s\r\n' "$@")
  [ "$(cat "$WORK/app/StreamURLs.ini")" = "$want" ] ||
    fail "$STEP: StreamURLs.ini holds $(od -c "$WORK/app/StreamURLs.ini" | head -n8)"
}
# Whether the box shows a selection just after the typed text (the dialog's
# address box starts 24 pixels in; the typed address ends before 140).
shows_selection() {
  set -- $(region_rgb "$1" $((DX + 150)) $((DY + 30)) 60 10)
  [ "$3" -gt $(($1 + 60)) ]
}
# Takes screenshots named $1 for up to 5 s until the box shows a selection
# after the typed text ($2 = yes) or none (no).
wait_selection() {
  for _ in $(seq 25); do
    shot "$1"
    if shows_selection "$1"; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
    sleep 0.2
  done
  return 1
}
# 1. The suggestion shows; a click on Open takes the typed text.
STEP=pointer
open_dialog
xdotool type --delay 30 "$A"
wait_selection stream-suggested yes || fail "no suggestion shows after the typed text"
click_open
wait_closed
expect_history "$A/remembered.jpg" "$B/remembered.jpg" "$A"

# 2. Tab to Open and Space: the typed text again.
STEP=keyboard
open_dialog
xdotool type --delay 30 "$B"
wait_selection stream-before-tab yes || fail "no suggestion shows after the typed text"
xdotool key Tab
wait_selection stream-left-by-tab no || fail "the suggestion stayed after Tab"
xdotool key space
wait_closed
expect_history "$A/remembered.jpg" "$B/remembered.jpg" "$A" "$B"

# 3. End takes the suggestion: the remembered address, not added again.
STEP=taken
open_dialog
xdotool type --delay 30 "$A/r"
xdotool key End
sleep 0.2
shot stream-taken
click_open
wait_closed
expect_history "$A/remembered.jpg" "$B/remembered.jpg" "$A" "$B"

echo "ok: screenshots in $SHOTS"
