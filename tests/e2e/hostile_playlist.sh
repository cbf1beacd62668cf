#!/bin/sh
# A PlayList.zrpl that is a FIFO, or a link planted to another file: the
# folder change reports it at once with the standard error box and the window
# goes on answering; Clear All and Add to Playlist, chosen from the popups
# with the pointer, are refused with the same box and the link's target keeps
# its bytes.
set -u
. "$(dirname "$0")/lib/common.sh"

for d in fifo linked; do
  mkdir -p "$WORK/media/$d"
  printf x >"$WORK/media/$d/a-first.mp3"
done
mkfifo "$WORK/media/fifo/PlayList.zrpl"
printf 'precious\r\n' >"$WORK/precious.txt"
ln -s "$WORK/precious.txt" "$WORK/media/linked/PlayList.zrpl"
sum=$(sha256sum <"$WORK/precious.txt")

start_display
install_program

error_box() { xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null | head -n1; }
# Waits up to the given tenths of a second for the error box, shoots it and
# clicks its OK button (at the box's lower right).
answer_error_box() {  # shot-name tenths
  for _ in $(seq "$2"); do
    [ -n "$(error_box)" ] && break
    sleep 0.1
  done
  [ -n "$(error_box)" ] || fail "$1: no error box"
  sleep 0.2
  shot "$1"
  eval "$(xdotool getwindowgeometry --shell "$(error_box)")"
  xdotool mousemove --sync $((X + WIDTH - 51)) $((Y + HEIGHT - 24)) click 1
  for _ in $(seq 30); do
    [ -z "$(error_box)" ] && return 0
    sleep 0.1
  done
  fail "$1: the error box did not close"
}
# Starts the program at a folder; its playlist is read during start-up.
start_at() {
  printf '%s\r\n' "$1" >"$WORK/app/History.ini"
  printf 'Confirm Delete Files\r\nShow PlayList\r\n' >"$WORK/app/Options.ini"
  (cd "$WORK" && exec "$APP") >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  answer_error_box "$2" 100
  WIN=$(wait_for_window '^Zarvel v8.0$') || fail "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
  sleep 0.3
  click_at 100 40  # the Files tab
  sleep 0.3
}
clear_all() {  # Clear All: the playlist popup's last item
  click_at $((WIN_W - 137)) $((WIN_H / 2 - 60)) 3
  sleep 0.3
  shot "$1"
  xdotool key Up Return
}
add_to_playlist() {  # the file popup's fourth item, on the first file
  click_at 300 113 3
  sleep 0.3
  xdotool key Down Down Down Down
  sleep 0.2
  shot "$1"
  xdotool key Return
}

# 1. The FIFO: the box comes within a second of the start, not after a wait
# for a writer that never comes.
start_at "$WORK/media/fifo" fifo-read-box 30
shot fifo-files-tab
clear_all fifo-clear-menu
answer_error_box fifo-clear-box 30
[ -p "$WORK/media/fifo/PlayList.zrpl" ] || fail "the FIFO was replaced"
exit_by_menu

# 2. The planted link.
start_at "$WORK/media/linked" link-read-box
clear_all link-clear-menu
answer_error_box link-clear-box 30
add_to_playlist link-add-menu
answer_error_box link-add-box 30
shot link-after
exit_by_menu
[ -L "$WORK/media/linked/PlayList.zrpl" ] || fail "the link was replaced"
[ "$(sha256sum <"$WORK/precious.txt")" = "$sum" ] || fail "the link's target was written: $(od -c "$WORK/precious.txt")"
echo "ok: screenshots in $SHOTS"
