#!/bin/sh
# The round trip through the tray, under a real window manager (openbox) and
# a real tray host, with real clicks on the icon: from a fresh start each time
# (the first trip after a start included), a click hides the main window, the
# next brings it back, and it stays. STARTS fresh starts of TRIPS round trips.
set -u
. "$(dirname "$0")/lib/common.sh"
STARTS=${STARTS:-10}
TRIPS=${TRIPS:-5}

start_display
start_openbox
trap 'kill $WM_PID 2>/dev/null; cleanup' EXIT
start_tray_host
install_program

shown() { [ -n "$(xdotool search --onlyvisible --name '^Zarvel v8.0$' 2>/dev/null | head -n1)" ]; }
wait_shown() {  # yes|no, up to 5 s
  for _ in $(seq 50); do
    if shown; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    sleep 0.1
  done
  return 1
}
# The icon: the middle of the panel once it has grown to hold it.
find_icon() {
  for _ in $(seq 100); do
    PANEL=$(xdotool search --onlyvisible --name '^panel$' 2>/dev/null | head -n1)
    [ -n "$PANEL" ] && eval "$(xdotool getwindowgeometry --shell "$PANEL")" && [ "$WIDTH" -ge 16 ] && break
    sleep 0.1
  done
  [ "${WIDTH:-0}" -ge 16 ] || fail "no icon in the tray"
  ICON_X=$((X + WIDTH / 2)) ICON_Y=$((Y + HEIGHT / 2))
}
click_icon() {
  xdotool mousemove --sync "$ICON_X" "$ICON_Y" click 1
  # Off the icon, so that the next click is a fresh press and the mini
  # window is left to its own timer.
  xdotool mousemove --sync 300 300
}

trips=0
for start in $(seq "$STARTS"); do
  start_program
  wait_shown yes || fail "start $start: the main window is not shown"
  find_icon
  for trip in $(seq "$TRIPS"); do
    click_icon
    wait_shown no || fail "start $start, trip $trip: a click on the icon did not hide the main window"
    click_icon
    wait_shown yes || { shot "round-trip-$start-$trip"; fail "start $start, trip $trip: a click on the icon did not bring the main window back"; }
    # Back, and it stays: nothing that comes in late hides it again.
    sleep 0.3
    shown || { shot "round-trip-$start-$trip"; fail "start $start, trip $trip: the main window hid again after it came back"; }
    trips=$((trips + 1))
  done
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null
  APP_PID=
done

echo "ok: $trips round trips in $STARTS fresh starts"
