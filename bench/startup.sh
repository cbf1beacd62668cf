#!/bin/sh
# Start-up: from exec to the main window mapped, and resident memory 3 s after,
# for this program (all eight windows created) against the stock mpv player
# opening its idle window with X11 output (and VLC when it is installed), the
# programs interleaved run by run so that each ratio compares neighbours.
# Usage: [PIN=cores] bench/startup.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-9}
. "$(dirname "$0")/lib/display.sh"

VLC=$(command -v vlc || true)
# VLC refuses to run as root.
if [ -n "$VLC" ] && [ "$(id -u)" = 0 ]; then
  echo "(vlc is installed but refuses to run as root: left out of this run)"
  VLC=
fi
# PIN=0,1 runs both programs on the same cores (taskset).
PIN=${PIN-}
PINNED=
if [ -n "$PIN" ] && command -v taskset >/dev/null; then PINNED="taskset -c $PIN"; fi
: >"$WORK/z"; : >"$WORK/m"; : >"$WORK/v"
for i in $(seq "$RUNS"); do
  (cd "$WORK" && $PINNED "$LAUNCH" 3 0 0 -- "$WORK/app/zarvel") >>"$WORK/z" 2>>"$WORK/programs.log"
  $PINNED "$LAUNCH" 3 0 0 -- mpv --no-config --really-quiet --idle --force-window --vo=x11 --ao=null \
    >>"$WORK/m" 2>>"$WORK/programs.log"
  if [ -n "$VLC" ]; then
    $PINNED "$LAUNCH" 3 0 0 -- "$VLC" --no-qt-privacy-ask --no-media-library >>"$WORK/v" 2>>"$WORK/programs.log" || true
  fi
done

# ratios of run i of this program to run i of the peer: median, min and max
ratios() { field map_ms <"$WORK/z" >"$WORK/zt"; field map_ms <"$1" >"$WORK/pt"
  paste "$WORK/zt" "$WORK/pt" | awk '$2 > 0 {print $1 / $2}' | sort -n |
    awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "median %.2f, min %.2f, max %.2f", m, a[1], a[NR]}'; }

zt=$(field map_ms <"$WORK/z" | median); zr=$(field rss_kb <"$WORK/z" | median)
mt=$(field map_ms <"$WORK/m" | median); mr=$(field rss_kb <"$WORK/m" | median)
echo "start-up, exec to window mapped (median of $RUNS, interleaved; cores ${PIN:-any}):"
echo "  zarvel: ${zt} ms   resident after 3 s: $((${zr%.*} / 1024)) MB"
echo "  mpv --idle --force-window --vo=x11: ${mt} ms   resident after 3 s: $((${mr%.*} / 1024)) MB"
r=$(ratios "$WORK/m")
echo "  ratio zarvel/mpv: $r (budget: at most 1.00) $(within "$(echo "$r" | sed 's/^median \([0-9.]*\),.*/\1/')" 1.00)"
if [ -s "$WORK/v" ]; then
  vt=$(field map_ms <"$WORK/v" | median)
  echo "  vlc: ${vt} ms"
  echo "  ratio zarvel/vlc: $(ratios "$WORK/v")"
fi
mb=$(awk -v z="$zr" 'BEGIN {printf "%.1f", z / 1024}')
echo "  zarvel resident: $mb MB (budget: under 100 MB) $(within "$mb" 100)"
held
