#!/bin/sh
# One player per user: a second start hands its file to the running player
# (one process, one window, the new file playing) and writes no settings of
# its own; a second start without a file brings the hidden window back; a
# player killed outright does not stop the next start. SIGTERM closes the
# player as "Exit" does: History.ini (the second folder, then the first) and
# Options.ini are written.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/first" "$WORK/second"
make_video red "$WORK/first/red.mp4"
make_video blue "$WORK/second/blue.mp4"

start_display
start_tray_host
install_program
printf '%s\r\n' "$WORK/first" >"$WORK/app/History.ini"
seeded=$(cksum <"$WORK/app/History.ini")
start_program "$WORK/first/red.mp4"

wait_for_colour first-file 1

# 1. A second start with a file, from another folder and by a relative name.
t0=$(date +%s)
(cd "$WORK/second" && "$APP" blue.mp4) >"$WORK/second.log" 2>&1 || fail "the second start failed: $(cat "$WORK/second.log")"
[ $(($(date +%s) - t0)) -le 5 ] || fail "the second start took too long"
wait_for_colour second-file 3
n=$(count_running "$APP" 1)
[ "$n" = 1 ] || fail "$n players run"
[ "$(xdotool search --name '^Zarvel v8.0$' | wc -l)" = 1 ] || fail "more than one main window"
[ "$(cksum <"$WORK/app/History.ini")" = "$seeded" ] || fail "the second start wrote History.ini"
[ -e "$WORK/app/Options.ini" ] && fail "the second start wrote Options.ini"

# 2. Hidden to the tray (a click on its icon), then a start without a file.
for _ in $(seq 50); do
  PANEL=$(xdotool search --onlyvisible --name '^panel$' 2>/dev/null | head -n1)
  [ -n "$PANEL" ] && eval "$(xdotool getwindowgeometry --shell "$PANEL")" && [ "$WIDTH" -ge 16 ] && break
  sleep 0.1
done
[ "${WIDTH:-0}" -ge 16 ] || fail "no icon in the tray"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
shown() {  # yes|no
  for _ in $(seq 30); do
    id=$(xdotool search --onlyvisible --name '^Zarvel v8.0$' 2>/dev/null | head -n1)
    { [ "$1" = yes ] && [ -n "$id" ]; } || { [ "$1" = no ] && [ -z "$id" ]; } && return 0
    sleep 0.1
  done
  return 1
}
shown no || fail "the window did not hide to the tray"
xdotool mousemove --sync 300 300
"$APP" >>"$WORK/second.log" 2>&1 || fail "the start without a file failed"
shown yes || fail "the window did not come back"
shot back-in-front

# 3. SIGTERM: closed as "Exit" closes, the settings written.
kill -TERM "$APP_PID"
for _ in $(seq 50); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the player did not end on SIGTERM"
wait "$APP_PID"
APP_PID=
[ "$(cat "$WORK/app/History.ini")" = "$(printf '%s\r\n%s\r' "$WORK/second" "$WORK/first")" ] ||
  fail "History.ini: $(od -c "$WORK/app/History.ini" | head -5)"
grep -q "Play All Files" "$WORK/app/Options.ini" || fail "Options.ini was not written"
[ -e "$XDG_RUNTIME_DIR/zarvel.socket" ] && fail "the socket stayed behind"

# 4. A player killed outright leaves its socket; the next start plays anyway.
start_program
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null
[ -e "$XDG_RUNTIME_DIR/zarvel.socket" ] || fail "no socket was left to test with"
start_program "$WORK/first/red.mp4"
wait_for_colour after-a-crash 1
echo "ok: screenshots in $SHOTS"
