#!/bin/sh
# For a user who is not root, the web engine's pages run in Chromium's
# sandbox. The program runs as such a user (run as root, as a test user it
# makes if missing) with a video in the FLV window, the Games page and a game
# in the game screen, all Flash played by Ruffle:
# - one renderer holds every page, under its seccomp filter (Seccomp: 2) and
#   in PID and user namespaces of its own;
# - no process of the engine has --no-sandbox or --single-process on its
#   command line; no zygote but the sandbox's own, and no GPU process (the
#   engine renders in software under Xvfb);
# - Exit leaves no process of the engine.
set -u
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/engine.sh"

skip() {
  echo "skipped: $*"
  exit 0
}
TEST_USER=zarveltest
RUN=""
if [ "$(id -u)" = 0 ]; then
  command -v runuser >/dev/null || skip "runuser is needed to run as an ordinary user"
  id "$TEST_USER" >/dev/null 2>&1 || useradd -m "$TEST_USER" 2>/dev/null || skip "cannot make the user $TEST_USER"
  runuser -u "$TEST_USER" -- true 2>/dev/null || skip "cannot run as $TEST_USER"
  RUN="runuser -u $TEST_USER --"
  chmod 755 "$WORK"
fi
# Chromium's sandbox on Linux needs user namespaces that an ordinary user
# may make; a system that forbids them cannot sandbox the pages at all.
$RUN unshare --user true 2>/dev/null || skip "this system gives ordinary users no user namespaces"

mkdir -p "$WORK/media"
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=60" \
  -c:v flv1 -q:v 2 -f flv "$WORK/media/red.flv" || fail "ffmpeg"
start_display
install_program
USER_HOME="$WORK/user"
mkdir -p "$USER_HOME/run"
chmod 700 "$USER_HOME/run"
[ -n "$RUN" ] && chown -R "$TEST_USER:" "$WORK/app" "$USER_HOME"

(cd "$USER_HOME" && exec $RUN env HOME="$USER_HOME" XDG_RUNTIME_DIR="$USER_HOME/run" DISPLAY="$DISPLAY" \
  QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" "$APP" "$WORK/media/red.flv") \
  >"$WORK/app.log" 2>&1 &
APP_PID=$!
WIN=$(wait_for_window '^Zarvel v8.0$') || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
WIN_X=$X WIN_Y=$Y
PROGRAM=$(for p in /proc/[0-9]*; do [ "$(readlink "$p/exe" 2>/dev/null)" = "$APP" ] && echo "${p#/proc/}"; done)
[ -n "$PROGRAM" ] || fail "the program's process is not found"

# 1. The three pages: the FLV window's video, the Games page, the game.
wait_flv_red flv-playing
xdotool windowmove "$FW" 700 300
xdotool windowraise "$WIN"
sleep 0.3
click_at 160 40
sleep 3
xdotool mousemove --sync $((WIN_X + 150)) $((WIN_Y + 170))
sleep 0.5
xdotool click 1
wait_game game-playing

# 2. Every process of the engine, as the user's.
wait_engine running "the engine does not run" "$USER_HOME"
echo "the engine's processes, with a game playing:"
renderers=0
for p in $ENGINE_SEEN; do
  line=$(tr '\0' ' ' <"/proc/$p/cmdline")
  seccomp=$(awk '/^Seccomp:/ {print $2}' "/proc/$p/status")
  printf '  %s Seccomp:%s %6s kB  %.110s\n' "$p" "$seccomp" "$(awk '/^VmRSS:/ {print $2}' "/proc/$p/status")" "$line"
  [ "$(stat -c %U "/proc/$p")" = "$(id -un ${RUN:+$TEST_USER})" ] || fail "process $p is not the user's"
  case " $line " in
    *" --no-sandbox "* | *" --single-process "*) fail "process $p runs outside the sandbox: $line" ;;
    *" --no-zygote-sandbox "*) fail "an unsandboxed zygote runs: $line" ;;
    *" --type=gpu-process "*) fail "a GPU process runs: $line" ;;
    *" --type=renderer "*)
      renderers=$((renderers + 1))
      [ "$seccomp" = 2 ] || fail "the renderer $p has no seccomp filter (Seccomp: $seccomp)"
      for ns in pid user; do
        [ "$(readlink "/proc/$p/ns/$ns")" != "$(readlink "/proc/$PROGRAM/ns/$ns")" ] ||
          fail "the renderer $p shares the program's $ns namespace"
      done
      ;;
  esac
done
[ "$renderers" = 1 ] || fail "$renderers renderers for the pages, not one"
grep -q "web engine:" "$WORK/app.log" && fail "the engine reported a fault: $(grep "web engine:" "$WORK/app.log")"

# 3. Exit from the File menu: nothing of the engine is left.
xdotool mousemove --sync 1240 12 click 1
sleep 0.5
xdotool windowraise "$WIN"
sleep 0.3
exit_by_menu
wait_engine gone "the engine outlived the program" "$USER_HOME"

echo "ok: screenshots in $SHOTS"
