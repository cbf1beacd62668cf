#!/bin/sh
# The web engine's memory: resident memory of the whole process tree (the
# program and the engine's processes) at idle, with the Games tab open, with
# a game running, and 45 s after the game screen was closed and the tab left,
# when the engine should have been given back (budget: within 1.3 x idle).
# Usage: bench/web_memory.sh <build-dir>
set -eu
BUILD=$1
. "$(dirname "$0")/lib/display.sh"

# Resident kB and process count of a process and all its descendants.
tree() {
  ps -e -o pid=,ppid=,rss= | awk -v root="$1" '
    { parent[$1] = $2; rss[$1] = $3 }
    END { for (p in parent) { q = p; while (q != "" && q != root && q != 1 && q != 0) q = parent[q]
            if (q == root) { kb += rss[p]; n++ } }
          printf "%d %d\n", kb, n }'
}
report() {  # label
  set -- "$1" $(tree "$PID")
  printf '  %-28s %6.1f MB in %d process(es)\n' "$1:" "$(echo "$2" | awk '{print $1 / 1024}')" "$3"
  LAST_KB=$2
}

(cd "$WORK" && exec "$WORK/app/zarvel") >"$WORK/programs.log" 2>&1 &
PID=$!
trap 'kill $PID 2>/dev/null; kill $XVFB_PID 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
  WIN=$(xdotool search --name '^Zarvel v8.0$' 2>/dev/null | head -n1) && [ -n "$WIN" ] && break
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$WIN")"
click() { xdotool mousemove --sync $(($1)) $(($2)) click 1; }

echo "web engine memory, whole process tree (resident):"
sleep 3
report "idle"
IDLE_KB=$LAST_KB
click "X + 160" "Y + 40"  # the Games tab
sleep 6
report "Games tab open"
xdotool mousemove --sync $((X + 150)) $((Y + 170))
sleep 0.5
xdotool click 1  # the game's link
sleep 8
report "game running"
click 1240 12  # the game screen's Close bar
sleep 1
click "X + 30" "Y + 40"  # the Screen tab
sleep 45
report "45 s after leaving"
awk -v a="$LAST_KB" -v i="$IDLE_KB" 'BEGIN {printf "  ratio to idle: %.2f (budget: at most 1.30)\n", a / i}'
# The engine comes back as at first: the games page's blue shows again.
click "X + 160" "Y + 40"
sleep 6
import -window root "$WORK/again.png"
rgb=$(convert "$WORK/again.png" -crop "200x100+$((X + 400))+$((Y + 300))" +repage -scale 1x1\! \
  -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
case $rgb in
  "30 60 120" | "31 60 120" | "30 60 119") echo "  Games tab opened again: the page shows" ;;
  *) echo "  Games tab opened again: the page does NOT show (colour $rgb)" ;;
esac
