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
# Both on the same two cores, one after the other in each run.
PIN="taskset -c 0,1"
: >"$WORK/z"; : >"$WORK/m"
for _ in $(seq "$RUNS"); do
  # shellcheck disable=SC2086
  $PIN "$BUILD/bench/bench_file_opens" "$OPENS" $files >>"$WORK/z" 2>>"$WORK/programs.log" ||
    { tail -5 "$WORK/programs.log" >&2; exit 1; }
  # shellcheck disable=SC2086
  $PIN mpv --no-config --vo=$VO --ao=null --geometry=800x560 --keep-open=no --msg-level=all=no,file_opens=info \
    --script="$(dirname "$0")/file_opens.lua" --script-opts=file_opens-opens=$OPENS $list >>"$WORK/m" 2>>"$WORK/programs.log"
done
field cpu_s <"$WORK/z" >"$WORK/zs"; field cpu_s <"$WORK/m" >"$WORK/ms"
echo "CPU seconds of $OPENS file opens, each as soon as the one before plays ($RUNS runs):"
echo "  zarvel: median $(median <"$WORK/zs") s (runs: $(tr '\n' ' ' <"$WORK/zs"))"
echo "  mpv --vo=$VO, playlist-next: median $(median <"$WORK/ms") s (runs: $(tr '\n' ' ' <"$WORK/ms"))"
# The ratio of each run's pair, measured side by side.
paste "$WORK/zs" "$WORK/ms" | awk '{print $1 / $2}' | sort -n >"$WORK/r"
printf '  ratio zarvel/mpv: median %.2f, min %.2f, max %.2f (budget: at most 1.00)\n' \
  "$(median <"$WORK/r")" "$(head -n1 "$WORK/r")" "$(tail -n1 "$WORK/r")"
