# A private Xvfb for a benchmark (sets DISPLAY and stops it on exit), the
# launcher that measures a program, and a copy of the program in a temporary
# folder so its settings files land there. The caller sets BUILD.
WORK=$(mktemp -d)
exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null; wait 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
DISPLAY=:$(head -n1 "$WORK/display")
export DISPLAY QT_QPA_PLATFORM=xcb
export HOME="$WORK/home"
mkdir -p "$HOME"
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# "ok" for a figure within the most it may be, else "OVER BUDGET", which
# marks the run; the script's last line, `held`, then fails it.
within() {
  if awk -v v="$1" -v b="$2" 'BEGIN {exit !(v <= b)}'; then echo ok; else : >"$WORK/over"; echo "OVER BUDGET"; fi
}
held() { [ ! -e "$WORK/over" ]; }

# median of the numbers on standard input
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }

LAUNCH="$(cd "$BUILD" && pwd)/bench/bench_launch"
cp -r "$BUILD/zarvel" "$WORK/app"
