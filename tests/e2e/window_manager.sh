#!/bin/sh
# The windows under a real window manager (openbox): the main window comes up
# centred; with no tray, minimising keeps it in reach and restoring brings it
# back where it was; with a tray, the round trip through it keeps its place;
# About and the stream dialog come up centred and answer Enter and Escape;
# the FLV window cannot be resized and has no minimise or maximise box.
set -u
. "$(dirname "$0")/lib/common.sh"

start_display
start_openbox
TRAYER_PID=""
trap 'kill $WM_PID $TRAYER_PID 2>/dev/null; cleanup' EXIT
install_program
mkdir -p "$WORK/media"
ffmpeg -v error -f lavfi -i testsrc=size=320x240:rate=25:duration=3 -c:v flv1 "$WORK/media/clip.flv" \
  || fail "ffmpeg could not make the FLV"
start_program

# "x y w h" of a window, its frame left out (xwininfo's absolute corner:
# xdotool's adds the frame once more under openbox).
rect() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}'
}
centred() {  # window: its centre within 30 px of the screen's
  set -- $(rect "$1")
  cx=$(($1 + $3 / 2)) cy=$(($2 + $4 / 2))
  [ $((cx - 640)) -le 30 ] && [ $((640 - cx)) -le 30 ] && [ $((cy - 400)) -le 30 ] && [ $((400 - cy)) -le 30 ]
}
window_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
wait_state() {  # window, Normal|Iconic|gone
  for _ in $(seq 50); do
    s=$(window_state "$1")
    [ "${s:-gone}" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_state "$WIN" Normal || fail "the main window is not shown"
sleep 0.5
centred "$WIN" || fail "the main window is not centred: $(rect "$WIN")"
START=$(rect "$WIN")
shot wm-start

# No tray: the minimise button only minimises, and restoring from the
# taskbar (activating the window) brings it back where it was.
xdotool windowminimize "$WIN"
wait_state "$WIN" Iconic || fail "minimising with no tray did not leave the window iconified (state: $(window_state "$WIN"))"
sleep 0.3
xdotool windowactivate "$WIN" 2>/dev/null
wait_state "$WIN" Normal || fail "the minimised window did not come back"
sleep 0.3
[ "$(rect "$WIN")" = "$START" ] || fail "back from minimising at $(rect "$WIN"), not $START"
echo "no tray: before minimising $START, after restoring $(rect "$WIN")"

# A tray appears: the round trip through it keeps the window's place.
# The panel keeps its space (a strut), so the work area leaves it out.
start_tray_host --SetPartialStrut true
sleep 1
xdotool windowmove "$WIN" 100 80
sleep 0.5
MOVED=$(rect "$WIN")
xdotool windowminimize "$WIN"
wait_state "$WIN" gone || wait_state "$WIN" Withdrawn || fail "with a tray, minimising did not hide the window to it"
PANEL=$(xdotool search --onlyvisible --name '^panel$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$PANEL")"
PANEL_Y=$Y ICON_X=$((X + WIDTH / 2)) ICON_Y=$((Y + HEIGHT / 2))
# The mini window sits on the panel's top edge, as the window manager's work
# area gives it, never over the panel.
xdotool mousemove --sync "$ICON_X" "$ICON_Y"
xdotool mousemove --sync $((ICON_X + 2)) $((ICON_Y + 1))
MINI=$(wait_for_window "^Mini Control$") || fail "no mini window"; wait_state "$MINI" Normal || fail "the mini window did not appear: $(window_state "$MINI") $(xdotool search --onlyvisible --name Mini)"
sleep 0.3
shot wm-mini
set -- $(rect "$MINI")
[ $(($2 + $4)) -eq "$PANEL_Y" ] || fail "the mini window's bottom is at $(($2 + $4)), the panel's top at $PANEL_Y"
xdotool click 1
wait_state "$WIN" Normal || fail "a click on the tray icon did not bring the window back"
sleep 0.5
shot wm-back-from-tray
[ "$(rect "$WIN")" = "$MOVED" ] || fail "back from the tray at $(rect "$WIN"), not $MOVED"
echo "tray: before hiding $MOVED, back from the tray $(rect "$WIN")"

# About: centred, Enter on its focused OK closes it; Escape closes it too.
open_about() {
  xdotool windowactivate --sync "$WIN" 2>/dev/null
  xdotool key --window "$WIN" ctrl+alt+a 2>/dev/null  # no such key: keeps focus in the window
  click_at 112 -10
  sleep 0.3
  xdotool key Down Return
  ABOUT=$(wait_for_window '^About$') || fail "About did not open"
  wait_state "$ABOUT" Normal || fail "About is not shown"
}
eval "$(xdotool getwindowgeometry --shell "$WIN")"
WIN_X=$X WIN_Y=$Y
open_about
sleep 0.3
centred "$ABOUT" || fail "About is not centred: $(rect "$ABOUT")"
shot wm-about
xdotool key Return
wait_state "$ABOUT" gone || wait_state "$ABOUT" Withdrawn || fail "Enter did not press About's OK"
open_about
xdotool key Escape
wait_state "$ABOUT" gone || wait_state "$ABOUT" Withdrawn || fail "Escape did not close About"

# The stream dialog: centred, closed by Escape.
xdotool windowactivate --sync "$WIN" 2>/dev/null
click_at 17 -10
sleep 0.3
xdotool key Down Return
STREAM=$(wait_for_window '^Open Stream URL$') || fail "the stream dialog did not open"
wait_state "$STREAM" Normal || fail "the stream dialog is not shown"
sleep 0.3
centred "$STREAM" || fail "the stream dialog is not centred: $(rect "$STREAM")"
xdotool key Escape
wait_state "$STREAM" gone || wait_state "$STREAM" Withdrawn || fail "Escape did not close the stream dialog"

# The FLV window: fixed size, no minimise or maximise box.
kill "$APP_PID"; wait "$APP_PID" 2>/dev/null
start_program "$WORK/media/clip.flv"
FLV=$(wait_for_window '^Zarvel FLV Player$') || fail "the FLV window did not open"
wait_state "$FLV" Normal || fail "the FLV window is not shown"
sleep 1
BEFORE=$(rect "$FLV")
xdotool windowsize "$FLV" 900 700
sleep 0.5
shot wm-flv
set -- $(rect "$FLV")
[ "$3 $4" = "660 540" ] || fail "the FLV window is $3x$4 after a resize (before: $BEFORE)"
echo "FLV window: before the resize $BEFORE, after $*"
# Openbox keeps minimising in its window menu whatever a window asks; the
# boxes on the frame follow the window's decoration hints.
actions=$(xprop -id "$FLV" _NET_WM_ALLOWED_ACTIONS)
case "$actions" in
  *MAXIMIZE*|*RESIZE*) fail "the FLV window allows: $actions" ;;
esac
decorations=$(xprop -id "$FLV" _MOTIF_WM_HINTS | sed -n 's/.*= [^,]*, [^,]*, \([^,]*\),.*/\1/p')
[ -n "$decorations" ] && [ $((decorations & 0x60)) -eq 0 ] || fail "the FLV window's frame has a minimise or maximise box (decorations $decorations)"

# Its page (drawn by the engine's process) shows the video, and Escape,
# typed with the window manager's focus on it, closes it.
page_shows() {
  set -- $(region_rgb "$1" $(($2 + 100)) $(($3 + 100)) 400 300)
  PAGE_RGB="$*"
  [ $(($1 + $2 + $3)) -gt 150 ] && [ $(($1 + $2 + $3)) -lt 700 ]
}
for _ in $(seq 40); do
  shot wm-flv-page
  page_shows wm-flv-page $BEFORE && break
  sleep 0.25
done
page_shows wm-flv-page $BEFORE || fail "the FLV window's page does not show the video ($PAGE_RGB)"
set -- $PAGE_RGB
echo "FLV window's page: $*"
xdotool key Escape
wait_state "$FLV" gone || wait_state "$FLV" Withdrawn || fail "Escape did not close the FLV window"

echo "ok: screenshots in $SHOTS"
