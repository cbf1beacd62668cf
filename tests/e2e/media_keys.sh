#!/bin/sh
# The keyboard's media keys in the real window: XF86AudioPlay pauses and plays
# again, XF86AudioStop stops; a key whose command a desktop service also sends
# over the media controls' bus (one that listens without taking the key) acts
# once; Alt+F opens the File menu, and Ctrl+Q ends the program as Exit does.
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
make_video red "$WORK/media/a-red.mp4" 60

start_display
install_program
start_program "$WORK/media/a-red.mp4"
wait_for_colour first-file 1

status() { playerctl -p zarvel status 2>/dev/null; }
expect() {  # status
  for _ in $(seq 50); do
    [ "$(status)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "status '$(status)', not '$1'"
}

expect Playing
xdotool windowfocus --sync "$WIN" key XF86AudioPlay
expect Paused
xdotool key XF86AudioPlay
expect Playing

# The key and its echo over the bus: one pause, not a pause and a play.
xdotool key XF86AudioPlay &
KEY_PID=$!
playerctl -p zarvel play-pause
wait "$KEY_PID"
sleep 1
[ "$(status)" = Paused ] || fail "the key and the bus's echo acted twice: $(status)"

xdotool key XF86AudioStop
expect Stopped

# Alt+F opens the File menu: a popup window appears.
before=$(xdotool search --onlyvisible --class zarvel 2>/dev/null | wc -l)
xdotool key alt+f
sleep 0.5
shot file-menu
after=$(xdotool search --onlyvisible --class zarvel 2>/dev/null | wc -l)
[ "$after" -gt "$before" ] || fail "Alt+F opened no menu"
xdotool key Escape Escape
sleep 0.3

xdotool key ctrl+q
for _ in $(seq 50); do
  kill -0 "$APP_PID" 2>/dev/null || { APP_PID=; echo "ok: screenshots in $SHOTS"; exit 0; }
  sleep 0.1
done
fail "Ctrl+Q did not end the program"
