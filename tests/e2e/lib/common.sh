# Shared by the whole-program tests: a private Xvfb, a copy of the program in
# a temporary folder (so its settings files land there), screenshots and
# colour checks of screen regions, and pointer actions through xdotool.
# Usage: . common.sh "$zarvel" "$shots" "$tools"

ZARVEL_BIN=$1
SHOTS=$2
TOOLS=$3
mkdir -p "$SHOTS"
WORK=$(mktemp -d)
export HOME="$WORK/home"
mkdir -p "$HOME"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The checks read the English texts, whatever the desktop's language.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# The user's own session bus is never reached; a test that needs a bus runs
# under dbus-run-session, which gives it a private one.
[ -n "${ZARVEL_SESSION_BUS:-}" ] || export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"

cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  [ -n "${DRAG_PID:-}" ] && kill "$DRAG_PID" 2>/dev/null
  [ -n "${TRAYER_PID:-}" ] && kill "$TRAYER_PID" 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WORK/app.log" ]; then
    echo "--- the program's output:" >&2
    tail -n 30 "$WORK/app.log" >&2
  fi
  [ -n "${APP_PID:-}" ] && ! kill -0 "$APP_PID" 2>/dev/null && echo "the program is no longer running" >&2
  exit 1
}

start_display() {
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  DISPLAY=:$(head -n1 "$WORK/display")
  export DISPLAY
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  # The number comes a moment before the server takes clients.
  for _ in $(seq 50); do
    xprop -root >/dev/null 2>&1 && break
    sleep 0.1
  done
}

# Openbox on the display, WM_PID its process, running once it has said so on
# the root window. A start that could not reach the display is tried again.
start_openbox() {
  for _ in 1 2 3; do
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && return 0
      kill -0 "$WM_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$WM_PID" 2>/dev/null
  done
  fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# A tray host along the bottom right (extra trayer options may follow).
start_tray_host() {
  trayer --edge bottom --align right --widthtype request --height 24 "$@" >"$WORK/trayer.log" 2>&1 &
  TRAYER_PID=$!
  wait_for_window '^panel$' >/dev/null || fail "the tray host did not start"
}

# Copies the program's folder, so the copy's base folder is a temporary one.
install_program() {
  cp -r "$(dirname "$ZARVEL_BIN")" "$WORK/app"
  APP="$WORK/app/$(basename "$ZARVEL_BIN")"
}

# Prints the id of the first window whose name matches, waiting up to 10 s.
wait_for_window() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

start_program() {
  (cd "$WORK" && exec "$APP" "$@") >>"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=$(wait_for_window '^Zarvel v8.0$') || fail "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
  # Places on the window, from its layout: the tab bar, the file list and its rows.
  FILES_TAB_Y=40 FILE_LIST_X=300 FILE_LIST_ROW1_Y=91 FILE_LIST_ROW3_Y=129
}

shot() {
  import -window root "$SHOTS/$1.png" || fail "screenshot $1"
}

# Mean colour of a region of a screenshot, as "r g b" in 0..255.
region_rgb() {
  convert "$SHOTS/$1.png" -crop "$4x$5+$2+$3" +repage -scale 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Clicks at a point relative to the main window.
click_at() {
  xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click ${3:-1}
}

double_click_at() {
  xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click --repeat 2 --delay 80 1
}

# Chooses File, "Exit          F4" (the menu's last item) and waits for the
# program to end.
exit_by_menu() {
  click_at 18 10
  sleep 0.3
  xdotool key Up Return
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || { APP_PID=; return 0; }
    sleep 0.1
  done
  fail "the program did not end after Exit"
}

# A test video of one colour: make_video COLOUR FILE [SECONDS]
make_video() {
  ffmpeg -v error -y -f lavfi -i "color=c=$1:size=320x180:rate=25:duration=${3:-30}" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -f mp4 "$2" || fail "ffmpeg $2"
}

# Waits until the centre of the Screen tab shows a video of one colour, the
# channel lit being 1 (red), 2 (green) or 3 (blue); NAME names the screenshot.
# Up to 20 s: on a loaded machine the media engine's first opening is slow.
wait_for_colour() {  # NAME CHANNEL
  for _ in $(seq 80); do
    shot "$1"
    set -- "$1" "$2" $(region_rgb "$1" $((WIN_X + WIN_W / 2 - 60)) $((WIN_Y + WIN_H / 2 - 40)) 120 80)
    eval "lit=\${$(($2 + 2))}"
    [ "$lit" -gt 150 ] && [ $(($3 + $4 + $5 - lit)) -lt 120 ] && return 0
    sleep 0.25
  done
  fail "$1: the expected video is not shown ($3 $4 $5)"
}

# How many processes run the program file PATH (once one that was started
# has had up to 3 s to end, when the count is to be EXPECTED).
count_running() {  # PATH [EXPECTED]
  for _ in $(seq 30); do
    n=0
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/exe" 2>/dev/null)" = "$1" ] && n=$((n + 1))
    done
    [ "$n" = "${2:-$n}" ] && break
    sleep 0.1
  done
  echo "$n"
}
