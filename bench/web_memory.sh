#!/bin/sh
# The web engine's memory: resident memory of the whole process tree (the
# program and the engine's processes) at idle, with the Games tab open, with
# a game running, and 45 s after the game screen was closed and the tab left,
# when the engine should have been given back (budget: within 1.3 x idle).
# Proportional memory (PSS) is given too: the engine's processes share much.
# Run by root, the program runs as the given ordinary user, for whom the
# engine's pages are in Chromium's sandbox (as root they cannot be).
# Usage: bench/web_memory.sh <build-dir> [user]
set -eu
BUILD=$1
RUN_AS=${2:-}
. "$(dirname "$0")/lib/display.sh"

# Resident kB, proportional kB and process count of a process and all its
# descendants.
tree() {
  ps -e -o pid=,ppid=,rss= | awk -v root="$1" '
    { parent[$1] = $2; rss[$1] = $3 }
    END { for (p in parent) { q = p; while (q != "" && q != root && q != 1 && q != 0) q = parent[q]
            if (q == root) { kb += rss[p]; n++; list = list " " p } }
          printf "%d %d%s\n", kb, n, list }' | {
    read -r rss n list
    pss=0
    for p in $list; do
      kb=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null)
      pss=$((pss + ${kb:-0}))
    done
    echo "$rss $pss $n"
  }
}
report() {  # label
  set -- "$1" $(tree "$PID")
  printf '  %-28s %6.1f MB (PSS %6.1f MB) in %d process(es)\n' "$1:" "$(echo "$2" | awk '{print $1 / 1024}')" \
    "$(echo "$3" | awk '{print $1 / 1024}')" "$4"
  LAST_KB=$2
}

RUN=""
if [ -n "$RUN_AS" ]; then
  RUN="runuser -u $RUN_AS -- env HOME=$WORK/user XDG_RUNTIME_DIR=$WORK/user/run"
  mkdir -p -m 700 "$WORK/user" "$WORK/user/run"
  chmod 755 "$WORK"
  chown -R "$RUN_AS:" "$WORK/app" "$WORK/user"
fi
(cd "$WORK" && exec $RUN "$WORK/app/zarvel") >"$WORK/programs.log" 2>&1 &
LAUNCHER=$!
trap 'kill $LAUNCHER 2>/dev/null; kill $XVFB_PID 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
  WIN=$(xdotool search --name '^Zarvel v8.0$' 2>/dev/null | head -n1) && [ -n "$WIN" ] && break
  sleep 0.1
done
PID=$(for p in /proc/[0-9]*; do [ "$(readlink "$p/exe" 2>/dev/null)" = "$WORK/app/zarvel" ] && echo "${p#/proc/}"; done || true)
echo "run as $(stat -c %U "/proc/$PID")"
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
mb=$(awk -v kb="$LAST_KB" 'BEGIN {printf "%.0f", kb / 1024}')
echo "  game running: $mb MB (goal: under 500 MB) $(within "$mb" 500)"
click 1240 12  # the game screen's Close bar
sleep 1
click "X + 30" "Y + 40"  # the Screen tab
sleep 45
report "45 s after leaving"
r=$(awk -v a="$LAST_KB" -v i="$IDLE_KB" 'BEGIN {printf "%.2f", a / i}')
echo "  ratio to idle: $r (budget: at most 1.30) $(within "$r" 1.30)"
# The engine comes back as at first: the games page's blue shows again.
click "X + 160" "Y + 40"
sleep 6
import -window root "$WORK/again.png"
rgb=$(convert "$WORK/again.png" -crop "200x100+$((X + 400))+$((Y + 300))" +repage -scale 1x1\! \
  -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
case $rgb in
  "30 60 120" | "31 60 120" | "30 60 119") echo "  Games tab opened again: the page shows" ;;
  *) echo "  Games tab opened again: the page does NOT show (colour $rgb)"; : >"$WORK/over" ;;
esac
held
