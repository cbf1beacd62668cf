#!/bin/sh
# Under a Wayland compositor (weston's headless backend, drawing in software)
# the player runs on Qt's Wayland platform and shows video through libmpv's
# render API: the frames are read back from the compositor itself.
set -u
. "$(dirname "$0")/lib/common.sh"

command -v weston >/dev/null || fail "weston is not installed"
make_video red "$WORK/red.mp4"

# --debug lets a client take screenshots (weston-screenshooter).
weston --backend=headless-backend.so --use-pixman --width=1280 --height=800 \
  --socket=zarvel-test --idle-time=0 --debug >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
trap 'kill "$WESTON_PID" 2>/dev/null; cleanup' EXIT
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/zarvel-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/zarvel-test" ] || fail "weston did not start: $(tail -n 3 "$WORK/weston.log")"
export WAYLAND_DISPLAY=zarvel-test QT_QPA_PLATFORM=wayland
unset DISPLAY

install_program
(cd "$WORK" && exec "$APP" "$WORK/red.mp4") >"$WORK/app.log" 2>&1 &
APP_PID=$!

# The share of the screen that is the video's red; the window shows the video
# over most of its Screen tab.
red_share() {
  convert "$1" -fx '(r > 0.8 && g < 0.2 && b < 0.2) ? 1 : 0' -format '%[fx:int(100 * mean)]' info:
}
share=0
for _ in $(seq 30); do
  sleep 0.5
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended on Wayland"
  rm -f "$WORK"/wayland-screenshot-*.png
  (cd "$WORK" && weston-screenshooter >/dev/null 2>&1)
  shot=$(ls "$WORK"/wayland-screenshot-*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] || continue
  share=$(red_share "$shot")
  [ "$share" -ge 20 ] && break
done
[ -n "${shot:-}" ] && cp "$shot" "$SHOTS/wayland.png"
[ "$share" -ge 20 ] || fail "the video does not show on Wayland (red covers $share% of the screen)"
echo "ok: the video covers $share% of the screen; screenshot in $SHOTS/wayland.png"
