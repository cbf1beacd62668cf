#!/bin/sh
# The rename dialog under real keys: each time it opens, typing replaces the
# whole name at once, also after its Cancel button was the last control used;
# Escape closes it without renaming.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
for f in 'a song.mp3' 'b tune.mp3'; do printf '%s' "$f" >"$WORK/media/$f"; done

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
wait_visible() {
  for _ in $(seq 50); do
    id=$(visible "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 50); do
    [ -z "$(visible "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
# xdotool's mousemove --sync waits for a motion: each click lands somewhere new.
CLICKS=0
open_dialog() {  # on the first entry, from its popup's "Rename Files"
  CLICKS=$((CLICKS + 10))
  click_at $((FILE_LIST_X + CLICKS)) "$FILE_LIST_ROW1_Y" 3
  sleep 0.5
  xdotool key --delay 80 Down Down Down Down Down Return
  wait_visible '^Rename File/s$' >/dev/null || fail "$STEP: the rename dialog did not appear"
  sleep 0.5
}
rename_with_enter() {  # Enter in the name box, then Yes to "Rename File?"
  xdotool key Return
  box=$(wait_visible '^Question$') || fail "$STEP: Enter asked nothing"
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key Return
  wait_gone '^Rename File/s$' || fail "$STEP: the dialog stayed open after the rename"
}
expect_files() {
  got=$(cd "$WORK/media" && ls -A | LC_ALL=C sort | tr '\n' '|')
  [ "$got" = "$1" ] || fail "$STEP: the folder holds $got"
}

click_at 100 "$FILES_TAB_Y"
sleep 0.5

# 1. The first showing: the typed name replaces "a song".
STEP=first
open_dialog
xdotool type --delay 30 first
shot rename-focus-typed
rename_with_enter
expect_files 'b tune.mp3|first.mp3|'

# 2. Closed by its Cancel button, reached with Tab.
STEP=cancel
open_dialog
xdotool key Tab Tab space
wait_gone '^Rename File/s$' || fail "$STEP: Cancel did not close the dialog"

# 3. Shown again: the name box has the focus again, the whole name selected.
STEP=again
open_dialog
shot rename-focus-reopened
xdotool type --delay 30 second
rename_with_enter
expect_files 'first.mp3|second.mp3|'

# 4. Escape closes it and renames nothing.
STEP=escape
open_dialog
xdotool type --delay 30 third
xdotool key Escape
wait_gone '^Rename File/s$' || fail "$STEP: Escape did not close the dialog"
[ -z "$(visible '^Question$')" ] || fail "$STEP: Escape asked a question"
expect_files 'first.mp3|second.mp3|'

echo "ok: screenshots in $SHOTS"
