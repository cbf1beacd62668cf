#!/bin/sh
# Opening a file in a folder of 1,000,000 files against one of 10: the whole
# program opening short videos one after the other by its Next button (as
# file_opens.sh), once in a folder holding only the 10 clips and once with a
# million other files beside them. Opening a file looks only for the names
# its subtitles may have, one look-up each, so the folder's size must not
# show (budget: at most 1.10).
# Usage: bench/open_in_huge_folder.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-3}
OPENS=100
DWELL_MS=20
. "$(dirname "$0")/lib/display.sh"
ninja -C "$BUILD" bench_file_opens >/dev/null
mkdir -p "$WORK/small" "$WORK/huge"
for i in $(seq 10); do
  f=clip$(printf %02d "$i").mp4
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=640x360:rate=25:duration=2" -f lavfi -i "sine=frequency=$((200 * i)):duration=2" \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$WORK/small/$f"
  cp "$WORK/small/$f" "$WORK/huge/$f"
done
# A million files the file list does not show (nor take for subtitles).
python3 - "$WORK/huge" <<'PY'
import os, sys
d = sys.argv[1]
for i in range(1000000):
    os.close(os.open(os.path.join(d, "note%07d.txt" % i), os.O_CREAT | os.O_WRONLY, 0o644))
PY
PIN="taskset -c 0,1"
run() {  # folder
  $PIN "$BUILD/bench/bench_file_opens" "$OPENS" "$1" "$DWELL_MS" 2>>"$WORK/programs.log" ||
    { tail -5 "$WORK/programs.log" >&2; exit 1; }
}
: >"$WORK/s"; : >"$WORK/h"
for r in $(seq "$RUNS"); do
  if [ $((r % 2)) -eq 1 ]; then run "$WORK/small" >>"$WORK/s"; run "$WORK/huge" >>"$WORK/h"
  else run "$WORK/huge" >>"$WORK/h"; run "$WORK/small" >>"$WORK/s"; fi
done
echo "$OPENS file opens by Next, each $DWELL_MS ms after the one before plays ($RUNS runs):"
for what in cpu_s wall_s; do
  field "$what" <"$WORK/s" >"$WORK/s.$what"; field "$what" <"$WORK/h" >"$WORK/h.$what"
  paste "$WORK/h.$what" "$WORK/s.$what" | awk '{print $1 / $2}' | sort -n >"$WORK/r"
  printf '  %s: 1,000,000 files %s s, 10 files %s s (medians); ratio median %.2f, min %.2f, max %.2f (budget: at most 1.10) %s\n' \
    "$what" "$(median <"$WORK/h.$what")" "$(median <"$WORK/s.$what")" \
    "$(median <"$WORK/r")" "$(head -n1 "$WORK/r")" "$(tail -n1 "$WORK/r")" "$(within "$(median <"$WORK/r")" 1.10)"
done
held
