#!/bin/sh
# The tray icon under a real tray host: a click hides the main window to the
# tray and the next brings it back; with the window in the tray, the mouse
# over the icon pops up the mini window at the bottom right, above the panel,
# which closes by itself 4 seconds later while the program goes on.
set -u
. "$(dirname "$0")/lib/common.sh"

start_display
start_tray_host
install_program
start_program

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
wait_visible() {  # name, yes|no
  for _ in $(seq 60); do
    id=$(visible "$1")
    { [ "$2" = yes ] && [ -n "$id" ]; } || { [ "$2" = no ] && [ -z "$id" ]; } && return 0
    sleep 0.1
  done
  return 1
}

# The icon: the panel grows to hold it; its picture is not one flat colour.
for _ in $(seq 50); do
  PANEL=$(visible '^panel$')
  [ -n "$PANEL" ] && eval "$(xdotool getwindowgeometry --shell "$PANEL")" && [ "$WIDTH" -ge 16 ] && break
  sleep 0.1
done
[ "${WIDTH:-0}" -ge 16 ] || fail "no icon in the tray"
PANEL_X=$X PANEL_Y=$Y PANEL_W=$WIDTH PANEL_H=$HEIGHT
ICON_X=$((PANEL_X + PANEL_W / 2)) ICON_Y=$((PANEL_Y + PANEL_H / 2))
sleep 0.5
shot tray-icon
spread=$(convert "$SHOTS/tray-icon.png" -crop "${PANEL_W}x${PANEL_H}+${PANEL_X}+${PANEL_Y}" +repage \
  -colorspace Gray -format '%[fx:int(1000*standard_deviation)]' info:)
[ "$spread" -gt 20 ] || fail "the tray's area is blank (spread $spread)"

# A click hides the main window to the tray.
xdotool mousemove --sync "$ICON_X" "$ICON_Y" click 1
wait_visible '^Zarvel v8.0$' no || fail "a click on the icon did not hide the main window"
xdotool mousemove --sync 200 200
sleep 0.3
shot hidden
[ -z "$(visible '^Mini Control$')" ] || fail "the mini window showed without the mouse over the icon"

# The mouse over the icon pops up the mini window above the panel.
xdotool mousemove --sync "$ICON_X" "$ICON_Y"
xdotool mousemove --sync $((ICON_X + 2)) $((ICON_Y + 1))
wait_visible '^Mini Control$' yes || fail "the mini window did not appear over the tray"
MINI=$(visible '^Mini Control$')
eval "$(xdotool getwindowgeometry --shell "$MINI")"
shot mini-window
[ "$WIDTH" = 332 ] && [ "$HEIGHT" = 80 ] || fail "the mini window is ${WIDTH}x${HEIGHT}"
[ $((X + WIDTH)) = 1280 ] || fail "the mini window's right edge is at $((X + WIDTH)), not the screen's"
[ $((Y + HEIGHT)) = "$PANEL_Y" ] || fail "the mini window's bottom is at $((Y + HEIGHT)), not on the panel ($PANEL_Y)"
set -- $(region_rgb mini-window $((X + 4)) $((Y + 4)) 60 60)
[ $(($1 + $2 + $3)) -gt 30 ] || fail "the mini window is blank ($*)"

# Left alone it closes 4 s after it appeared; the program goes on.
xdotool mousemove --sync 200 200
sleep 3
[ -n "$(visible '^Mini Control$')" ] || fail "the mini window closed too early"
wait_visible '^Mini Control$' no || fail "the mini window did not close by itself"
sleep 0.5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended when the mini window closed"

# The next movement shows it again; a click brings the main window back and
# closes the mini window.
xdotool mousemove --sync "$ICON_X" "$ICON_Y"
xdotool mousemove --sync $((ICON_X + 2)) $((ICON_Y + 1))
wait_visible '^Mini Control$' yes || fail "the mini window did not appear a second time"
xdotool click 1
wait_visible '^Zarvel v8.0$' yes || fail "a second click did not bring the main window back"
wait_visible '^Mini Control$' no || fail "the mini window stayed when the main window came back"
sleep 0.5
shot back

echo "ok: screenshots in $SHOTS"
