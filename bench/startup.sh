#!/bin/sh
# Start-up: from exec to the main window shown, and resident memory 3 s after,
# for this program (all eight windows created) and for the stock mpv player
# opening its idle window with the same video output, in the same run.
# Usage: bench/startup.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-7}
. "$(dirname "$0")/lib/display.sh"

VO=gpu,xv,x11
: >"$WORK/z" ; : >"$WORK/m"
for i in $(seq "$RUNS"); do
  (cd "$WORK" && "$LAUNCH" 3 0 0 -- "$WORK/app/zarvel") >>"$WORK/z" 2>>"$WORK/programs.log"
  "$LAUNCH" 3 0 0 -- mpv --no-config --really-quiet --idle --force-window --vo=$VO --ao=null >>"$WORK/m" 2>>"$WORK/programs.log"
done
zt=$(field map_ms <"$WORK/z" | median); zr=$(field rss_kb <"$WORK/z" | median)
mt=$(field map_ms <"$WORK/m" | median); mr=$(field rss_kb <"$WORK/m" | median)
echo "start-up to window shown (median of $RUNS):"
echo "  zarvel: ${zt} ms   resident after 3 s: $((${zr%.*} / 1024)) MB"
echo "  mpv --idle --force-window --vo=$VO: ${mt} ms   resident after 3 s: $((${mr%.*} / 1024)) MB"
awk -v z="$zt" -v m="$mt" 'BEGIN {printf "  ratio zarvel/mpv: %.2f (budget: at most 1.00)\n", z / m}'
awk -v z="$zr" 'BEGIN {printf "  zarvel resident: %.1f MB (budget: under 100 MB)\n", z / 1024}'
