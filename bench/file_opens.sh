#!/bin/sh
# Opening a file: the CPU of 200 opens of short videos one after the other in
# the player, each as soon as the one before plays, against mpv's own
# playlist-next over the same files with the same video output, under Xvfb.
# Usage: bench/file_opens.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-3}
OPENS=200
. "$(dirname "$0")/lib/display.sh"
ninja -C "$BUILD" bench_file_opens >/dev/null
for i in $(seq 10); do
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=640x360:rate=25:duration=2" -f lavfi -i "sine=frequency=$((200 * i)):duration=2" \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$WORK/clip$i.mp4"
done
files=$(for i in $(seq 10); do printf '%s ' "$WORK/clip$i.mp4"; done)
# mpv's playlist: the files over and over, one more than the opens.
list=$(for i in $(seq 0 $OPENS); do printf '%s ' "$WORK/clip$((i % 10 + 1)).mp4"; done)

VO=gpu,xv,x11
: >"$WORK/z"; : >"$WORK/m"
for _ in $(seq "$RUNS"); do
  # shellcheck disable=SC2086
  "$BUILD/bench/bench_file_opens" "$OPENS" $files >>"$WORK/z" 2>>"$WORK/programs.log" || { tail -5 "$WORK/programs.log" >&2; exit 1; }
  # shellcheck disable=SC2086
  mpv --no-config --vo=$VO --ao=null --geometry=800x560 --keep-open=no --msg-level=all=no,file_opens=info \
    --script="$(dirname "$0")/file_opens.lua" --script-opts=file_opens-opens=$OPENS $list >>"$WORK/m" 2>>"$WORK/programs.log"
done
zs=$(field cpu_s <"$WORK/z" | sort -n | tr '\n' ' '); ms=$(field cpu_s <"$WORK/m" | sort -n | tr '\n' ' ')
zc=$(field cpu_s <"$WORK/z" | median); mc=$(field cpu_s <"$WORK/m" | median)
echo "CPU seconds of $OPENS file opens, each as soon as the one before plays (median of $RUNS):"
echo "  zarvel: $zc s (runs: $zs)"
echo "  mpv --vo=$VO, playlist-next: $mc s (runs: $ms)"
awk -v z="$zc" -v m="$mc" 'BEGIN {printf "  ratio zarvel/mpv: %.2f (budget: at most 1.00)\n", z / m}'
