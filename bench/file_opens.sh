#!/bin/sh
# Opening a file: the CPU of 200 opens of short videos one after the other in
# the whole program, by its Next button, each 20 ms after the one before
# plays, against mpv's own playlist-next over the same files with the same
# video output and the same size of video area, under Xvfb.
#
# Why 20 ms and not at once: mpv starts drawing a file's second frame well
# within a millisecond of its first being shown. mpv's own script hears that
# the file plays on mpv's thread and mostly gets its playlist-next in before
# that; a window program hears it through its event loop and mostly does not,
# so each of its opens would pay for one more frame of the file it leaves.
# That measures how soon each side hears, not what an open costs; no click
# comes that soon. 20 ms after the first frame both sides have drawn the
# second, and the rest is the opens.
# Usage: bench/file_opens.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-3}
OPENS=200
DWELL_MS=20
. "$(dirname "$0")/lib/display.sh"
ninja -C "$BUILD" bench_file_opens >/dev/null
# The program's file list shows this folder; the clips sort as clip01..clip10
# there and in mpv's playlist.
mkdir -p "$WORK/clips"
for i in $(seq 10); do
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=640x360:rate=25:duration=2" -f lavfi -i "sine=frequency=$((200 * i)):duration=2" \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$WORK/clips/clip$(printf %02d "$i").mp4"
done

VO=gpu,xv,x11
# Both on the same two cores. The speed of this kind of machine changes by as
# much as half from one minute to the next, so each run's 200 opens are made
# in five turns of 40 on each side, the order swapped every turn: both sides
# see the same changes.
PIN="taskset -c 0,1"
TURNS=5
zarvel() {
  $PIN "$BUILD/bench/bench_file_opens" "$1" "$WORK/clips" "$DWELL_MS" 2>>"$WORK/programs.log" ||
    { tail -5 "$WORK/programs.log" >&2; exit 1; }
}
# mpv's window is the size of the program's video area, from a short run.
size=$(zarvel 2 | sed -n 's/.*video=\([0-9x]*\).*/\1/p')
list=$(for i in $(seq 0 $((OPENS / TURNS))); do printf '%s ' "$WORK/clips/clip$(printf %02d $((i % 10 + 1))).mp4"; done)
peer() {
  # shellcheck disable=SC2086
  $PIN mpv --no-config --vo=$VO --ao=null --geometry="$size" --keep-open=no --msg-level=all=no,file_opens=info \
    --script="$(dirname "$0")/file_opens.lua" --script-opts=file_opens-opens=$((OPENS / TURNS)),file_opens-dwell-ms=$DWELL_MS $list 2>>"$WORK/programs.log"
}
: >"$WORK/z"; : >"$WORK/m"
for _ in $(seq "$RUNS"); do
  : >"$WORK/zt"; : >"$WORK/mt"
  for t in $(seq "$TURNS"); do
    if [ $((t % 2)) -eq 1 ]; then
      zarvel $((OPENS / TURNS)) >>"$WORK/zt"; peer >>"$WORK/mt"
    else
      peer >>"$WORK/mt"; zarvel $((OPENS / TURNS)) >>"$WORK/zt"
    fi
  done
  field cpu_s <"$WORK/zt" | awk '{s += $1} END {printf "cpu_s=%.3f\n", s}' >>"$WORK/z"
  field cpu_s <"$WORK/mt" | awk '{s += $1} END {printf "cpu_s=%.3f\n", s}' >>"$WORK/m"
done
field cpu_s <"$WORK/z" >"$WORK/zs"; field cpu_s <"$WORK/m" >"$WORK/ms"
echo "CPU seconds of $OPENS file opens, each $DWELL_MS ms after the one before plays ($RUNS runs):"
echo "  zarvel: median $(median <"$WORK/zs") s (runs: $(tr '\n' ' ' <"$WORK/zs"))"
echo "  mpv --vo=$VO --geometry=$size, playlist-next: median $(median <"$WORK/ms") s (runs: $(tr '\n' ' ' <"$WORK/ms"))"
# The ratio of each run's pair, measured side by side.
paste "$WORK/zs" "$WORK/ms" | awk '{print $1 / $2}' | sort -n >"$WORK/r"
printf '  ratio zarvel/mpv: median %.2f, min %.2f, max %.2f (budget: at most 1.00) %s\n' \
  "$(median <"$WORK/r")" "$(head -n1 "$WORK/r")" "$(tail -n1 "$WORK/r")" "$(within "$(median <"$WORK/r")" 1.00)"
held
