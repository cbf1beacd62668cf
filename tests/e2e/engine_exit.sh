#!/bin/sh
# The web engine's processes never outlive the program. With a Flash movie
# playing, the program ends by Exit or by SIGTERM (the session's end), or is
# killed outright, and within a few seconds no process of the engine is
# left: neither zarvel-web nor the engine's helpers (zygote, renderer). An
# engine that cannot end by itself (stopped, as one hung in its teardown
# would be) is killed by the program on its way out, or with the program.
set -u
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/engine.sh"

mkdir -p "$WORK/media"
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=60" \
  -c:v flv1 -q:v 2 -f flv "$WORK/media/red.flv" || fail "ffmpeg"
start_display
install_program
cp "$WORK/app/Games/targets.swf" "$WORK/media/a-game.swf" || fail "the program has no game"
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"

wait_program_end() {  # what
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || { wait "$APP_PID" 2>/dev/null; APP_PID=; return 0; }
    sleep 0.1
  done
  fail "$1"
}
flv_playing() {  # name
  start_program "$WORK/media/red.flv"
  wait_flv_red "$1"
  wait_engine running "no engine process while the FLV window plays"
}
stop_engine() {
  for p in $ENGINE_SEEN; do
    [ "$(basename "$(readlink "/proc/$p/exe")")" = zarvel-web ] && kill -STOP "$p"
  done
}
exit_from_menu() {
  xdotool windowraise "$WIN"
  sleep 0.3
  exit_by_menu
}

# 1. Exit from the File menu while the FLV window plays a video.
flv_playing flv-playing
exit_from_menu
wait_engine gone "the engine outlived the program's Exit"

# 2. The session's end (SIGTERM) while a game plays in the game screen.
start_program
click_at 100 "$FILES_TAB_Y"
sleep 0.5
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
wait_game game-playing
wait_engine running "no engine process while the game plays"
kill -TERM "$APP_PID"
wait_program_end "the program did not end on SIGTERM"
wait_engine gone "the engine outlived the program's end on SIGTERM"

# 3. An engine that does not end by itself: the program waits a moment on
# its way out, then kills it.
flv_playing flv-engine-stopped
stop_engine
exit_from_menu
wait_engine gone "a stopped engine outlived the program's Exit"
grep -q "web engine: its process did not end; killed" "$WORK/app.log" || fail "the program did not say it killed the engine"

# 4. The program killed outright, which can neither wait nor close its
# connection in time for a stopped engine: the engine goes with it.
flv_playing flv-before-kill
stop_engine
kill -KILL "$APP_PID"
wait_program_end "the program survived SIGKILL"
wait_engine gone "the engine outlived the program killed"

echo "ok: screenshots in $SHOTS"
