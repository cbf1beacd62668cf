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
video() {  # colour, file
  ffmpeg -v error -y -f lavfi -i "color=c=$1:size=320x180:rate=25:duration=30" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$2" || fail "ffmpeg $2"
}
video red "$WORK/first/red.mp4"
video blue "$WORK/second/blue.mp4"

start_display
install_program
printf '%s\r\n' "$WORK/first" >"$WORK/app/History.ini"
seeded=$(cksum <"$WORK/app/History.ini")
start_program "$WORK/first/red.mp4"

# The player's own processes: those running the copied program.
count_players() {
  n=0
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$APP" ] && n=$((n + 1))
  done
  echo "$n"
}
cx=$((WIN_W / 2 - 60)); cy=$((WIN_H / 2 - 40))
wait_colour() {  # name, the channel that is high (1 red, 3 blue)
  for _ in $(seq 40); do
    shot "$1"
    set -- "$1" "$2" $(region_rgb "$1" $((WIN_X + cx)) $((WIN_Y + cy)) 120 80)
    eval "hi=\${$(($2 + 2))}"
    [ "$hi" -gt 150 ] && [ $(($3 + $4 + $5 - hi)) -lt 120 ] && return 0
    sleep 0.25
  done
  fail "$1: the expected video is not shown ($3 $4 $5)"
}
wait_colour first-file 1

# 1. A second start with a file, from another folder and by a relative name.
t0=$(date +%s)
(cd "$WORK/second" && "$APP" blue.mp4) >"$WORK/second.log" 2>&1 || fail "the second start failed: $(cat "$WORK/second.log")"
[ $(($(date +%s) - t0)) -le 5 ] || fail "the second start took too long"
wait_colour second-file 3
[ "$(count_players)" = 1 ] || fail "$(count_players) players run"
[ "$(xdotool search --name '^Zarvel v8.0$' | wc -l)" = 1 ] || fail "more than one main window"
[ "$(cksum <"$WORK/app/History.ini")" = "$seeded" ] || fail "the second start wrote History.ini"
[ -e "$WORK/app/Options.ini" ] && fail "the second start wrote Options.ini"

# 2. Minimised (to the tray, as the options say), then a start without a file.
xdotool windowminimize --sync "$WIN" || fail "minimise"
for _ in $(seq 20); do
  xdotool search --onlyvisible --name '^Zarvel v8.0$' >/dev/null || break
  sleep 0.1
done
"$APP" >>"$WORK/second.log" 2>&1 || fail "the start without a file failed"
for _ in $(seq 30); do
  xdotool search --onlyvisible --name '^Zarvel v8.0$' >/dev/null && break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Zarvel v8.0$' >/dev/null || fail "the window did not come back"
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
wait_colour after-a-crash 1
echo "ok: screenshots in $SHOTS"
