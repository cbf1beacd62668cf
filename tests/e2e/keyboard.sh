#!/bin/sh
# The keyboard alone, in the real window: the Screen page has the keys at
# start; Tab and Enter start a video from
# the file list; Space pauses, Right moves the time by 5 s, Down shortens the
# volume bar, F goes full screen and Escape leaves it, Page Down plays the
# next file, Delete in the file list asks its question, the menu key opens its
# popup, and Tab reaches the transport buttons, where Space presses them. What the window shows is read
# back over the accessibility bus.
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/atspi.sh"

mkdir -p "$WORK/media"
for name in a b; do
  ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=30" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$WORK/media/$name.mp4" || fail "ffmpeg $name"
done

start_display
start_accessibility
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program
xdotool windowfocus --sync "$WIN"

key() { xdotool key --delay 80 "$@"; sleep 0.3; }
focused_is() {
  for _ in $(seq 15); do [ "$(a11y focused)" = "$1" ] && return 0; sleep 0.2; done
  fail "the focus is on \"$(a11y focused)\", not on \"$1\""
}
seconds() {  # the position part of the time text
  t=$(a11y text Time)
  echo "$t" | awk -F'[: |]+' '{ print $1 * 3600 + $2 * 60 + $3 }'
}
# The level bar's last pixel column is green while the volume is 100.
bar_end_green() {
  set -- $(region_rgb "$1" $((WIN_X + 72)) $((WIN_Y + WIN_H - 35)) 1 2)
  [ "$2" -gt 150 ] && [ "$1" -lt 120 ]
}

# The Screen tab's page has the keys at start; Shift+Tab goes back to the
# tabs, where Right shows the Files tab, and Tab walks to the file list.
focused_is Screen
key shift+Tab
focused_is Pages  # the tab widget, whose tab bar has the focus
key Right
key Tab Tab Tab Tab Tab Tab
focused_is Files
key Home
key Return
wait_text "Media Status" '^Media Playing\.\.$' >/dev/null || fail "Enter in the file list did not play"
[ "$(a11y text File)" = a.mp4 ] || fail "playing $(a11y text File), not a.mp4"
sleep 1

key space
wait_text "Media Status" '^Media Paused\.\.$' >/dev/null || fail "Space did not pause"
before=$(seconds)
key Right
after=$(seconds)
[ "$after" -eq $((before + 5)) ] || fail "Right moved the time from $before to $after s"
sleep 1.3  # the seek follows a second after the key
key space
wait_text "Media Status" '^Media Playing\.\.$' >/dev/null || fail "Space did not play again"
sleep 0.6
[ "$(seconds)" -ge $((before + 5)) ] || fail "the player did not go to $((before + 5)) s ($(seconds))"

shot keys-volume-before
key Down
shot keys-volume-after
[ "$(a11y value Volume)" = 96 ] || fail "Down set the volume to $(a11y value Volume)"
bar_end_green keys-volume-before || fail "the volume bar was not full before Down"
bar_end_green keys-volume-after && fail "the volume bar did not shorten on Down"

key f
sleep 0.8
shot keys-fullscreen
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 800 ] || fail "F: the window is ${WIDTH}x$HEIGHT, not the screen"
key Escape
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$WIDTH" -eq "$WIN_W" ] && [ "$HEIGHT" -eq "$WIN_H" ] || fail "Escape: the window is ${WIDTH}x$HEIGHT"

key Next
wait_text File '^b\.mp4$' >/dev/null || fail "Page Down did not play the next file"

# Ctrl+Tab shows the Files tab, the focus back on the file list it left;
# Delete on the list's entry asks first.
key ctrl+Tab
focused_is Files
key Delete
QUESTION=$(wait_for_window '^Question$') || fail "Delete did not ask"
shot keys-delete-question
key Escape
sleep 0.3
xdotool search --name '^Question$' >/dev/null 2>&1 && fail "the question stayed open"
[ -f "$WORK/media/b.mp4" ] || fail "the file went although the answer was No"
xdotool windowfocus --sync "$WIN"  # no window manager hands it back

# The menu key opens the file popup under the entry, once.
key Menu
set -- $(a11y where b.mp4 "list item") $(a11y where "Refresh List") || fail "the menu key did not open the file popup"
[ $(($4 - $2)) -gt 0 ] && [ $(($4 - $2)) -lt 80 ] || fail "the popup is not under the entry (entry $*)"
shot keys-menu-key
key Escape
a11y items "Copy Path to Clipboard" >/dev/null && fail "Escape did not close the popup"

# On to the buttons: Stop, then back to Play, each pressed with Space.
key Tab Tab Tab Tab Tab
focused_is Stop
key space
wait_text "Media Status" '^Media Stopped\.\.$' >/dev/null || fail "Space on Stop did not stop"
key shift+Tab
focused_is Play
key space
wait_text "Media Status" '^Media Playing\.\.$' >/dev/null || fail "Space on Play did not play"
shot keys-play-focused
echo "ok: screenshots in $SHOTS"
