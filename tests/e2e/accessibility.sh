#!/bin/sh
# As a screen reader reads it, over the accessibility bus: while a video
# plays, the status bar's file name, time, file count and size are read from
# the tree, with the seek bar's and the volume's values; the file popup is on
# the tree while it is open, and choosing "Copy Path to Clipboard" through the
# bus copies the path.
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/atspi.sh"

mkdir -p "$WORK/media"
for name in clip second; do
  ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=60" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$WORK/media/$name.mp4" || fail "ffmpeg $name"
done

start_display
start_accessibility
install_program
start_program "$WORK/media/clip.mp4"

wait_text "Media Status" '^Media Playing\.\.$' >/dev/null || fail "the status panel is not read as playing"
shot a11y-playing
[ "$(a11y text File)" = "clip.mp4" ] || fail "file name read: $(a11y text File)"
[ "$(a11y text "File Selected/Count")" = "1/2 File/s" ] || fail "count read: $(a11y text "File Selected/Count")"
size=$(a11y text "File Size")
echo "$size" | grep -Eq '^[0-9]+ (Kb|Mb|bytes)' || fail "size read: $size"
t1=$(wait_text Time '^[0-9]{2}:[0-9]{2}:[0-9]{2} \| 00:01:00$') || fail "time read"
sleep 1.2
t2=$(a11y text Time)
[ "$t1" != "$t2" ] || fail "the time read does not follow the playing ($t1, then $t2)"
seek=$(a11y value Seek) || fail "the seek bar has no value"
[ "$seek" -ge 1 ] || fail "seek bar value: $seek"
[ "$(a11y value Volume)" = 100 ] || fail "volume value: $(a11y value Volume)"

# Large text on, from the Options menu through the bus: its check mark then
# shows in the file popup too.
a11y items "Play All Files" | grep -qxF "Play All Files|enabled|checked" || fail "Options' check marks not read"
a11y press "Use Large Text" || fail "Use Large Text could not be chosen"

# The file popup, opened on the second entry, is on the tree with its items.
click_at 100 "$FILES_TAB_Y"
sleep 0.5
set -- $(a11y where second.mp4 "list item") || fail "the second entry is not on the tree"
xdotool mousemove --sync "$1" "$2" click 3
sleep 0.6
shot a11y-popup
items=$(a11y items "Copy Path to Clipboard") || fail "the file popup is not on the tree"
for want in "Play|enabled|-" "Use Large Text|enabled|checked" "Delete File to Recycle Bin|enabled|-" \
  "Copy Path to Clipboard|enabled|-"; do
  printf '%s\n' "$items" | grep -qxF "$want" || fail "popup item \"$want\" not read; read: $items"
done
a11y press "Copy Path to Clipboard" || fail "Copy Path to Clipboard could not be chosen"
sleep 0.5
copied=$(xclip -o -selection clipboard) || fail "nothing on the clipboard"
[ "$copied" = "$WORK/media/second.mp4" ] || fail "the clipboard holds \"$copied\""
a11y items "Copy Path to Clipboard" >/dev/null && fail "the popup stayed open after the choice"
echo "ok: screenshots in $SHOTS"
