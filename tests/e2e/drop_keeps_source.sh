#!/bin/sh
# A file manager that proposes to move the file it drags, and deletes it once
# a drop is taken as a move: the window takes the drop as a copy, so the file
# stays where it was, and it plays.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/drop"
make_video lime "$WORK/drop/clip.mp4"
sum=$(sha256sum <"$WORK/drop/clip.mp4")

start_display
install_program
start_program

"$TOOLS/e2e_dragsource" --move "$WORK/drop/clip.mp4" >"$WORK/drag.log" 2>&1 &
DRAG_PID=$!
SRC=$(wait_for_window '^dragsource$') || fail "the drag source did not appear"
eval "$(xdotool getwindowgeometry --shell "$SRC")"
# Into the middle of the Screen tab, in steps, as a hand moves.
tx=$((WIN_X + WIN_W / 2)); ty=$((WIN_Y + WIN_H / 2))
xdotool mousemove --sync $((X + 60)) $((Y + 40)) mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --sync $((X + 60 + step * (tx - X - 60) / 8)) $((Y + 40 + step * (ty - Y - 40) / 8))
  sleep 0.1
done
xdotool mouseup 1

for _ in $(seq 50); do
  grep -qE '^(move|copy|link|none)$' "$WORK/drag.log" && break
  sleep 0.1
done
answer=$(grep -E '^(move|copy|link|none)$' "$WORK/drag.log")
[ "$answer" = copy ] || fail "the drop was taken as '$answer', not as a copy"
[ -f "$WORK/drop/clip.mp4" ] || fail "the dragged file is gone"
[ "$(sha256sum <"$WORK/drop/clip.mp4")" = "$sum" ] || fail "the dragged file changed"
wait_for_colour dropped-as-copy 2

echo "ok: screenshots in $SHOTS"
