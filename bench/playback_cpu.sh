#!/bin/sh
# Playing a file: CPU seconds over 10 s of playing an H.264 file in the Screen
# tab, and the resident memory of the whole process tree 8 s after the window
# appeared, against the stock mpv player on the same file with X11 output and
# a window of the video's area in the program (800 x 436 in its 800 x 560
# window), run for run interleaved. The program opens its
# command-line file one second after start, so both are measured from 3 s to
# 13 s after their window appeared, when both are playing steadily. Done at
# 720p and at 1080p.
# Usage: bench/playback_cpu.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-3}
. "$(dirname "$0")/lib/display.sh"

# ratios of run i of the program to run i of the peer for a field: median, min and max
ratios() { field "$1" <"$2" >"$WORK/a"; field "$1" <"$3" >"$WORK/b"
  set -- $(paste "$WORK/a" "$WORK/b" | awk '$2 > 0 {print $1 / $2}' | sort -n |
    awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.3f %.3f %.3f", m, a[1], a[NR]}') "$4"
  echo "$1 (min $2, max $3; budget at most $4) $(within "$1" "$4")"; }

VO=x11
for height in 720 1080; do
  width=$((height * 16 / 9))
  clip="$WORK/clip$height.mp4"
  ffmpeg -v error -y -f lavfi -i "testsrc2=size=${width}x$height:rate=30:duration=20" \
    -f lavfi -i "sine=frequency=440:duration=20" -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$clip"
  : >"$WORK/z"; : >"$WORK/m"
  for i in $(seq "$RUNS"); do
    (cd "$WORK" && "$LAUNCH" 8 3 13 -- "$WORK/app/zarvel" "$clip") >>"$WORK/z" 2>>"$WORK/programs.log"
    "$LAUNCH" 8 3 13 -- mpv --no-config --really-quiet --vo=$VO --audio-fallback-to-null=yes --geometry=800x436 \
      "$clip" >>"$WORK/m" 2>>"$WORK/programs.log"
  done
  zc=$(field cpu_s <"$WORK/z" | median); mc=$(field cpu_s <"$WORK/m" | median)
  zr=$(field tree_rss_kb <"$WORK/z" | median); mr=$(field tree_rss_kb <"$WORK/m" | median)
  echo "${height}p H.264 playback (median of $RUNS, interleaved):"
  echo "  CPU seconds over 10 s: zarvel $zc s, mpv --vo=$VO $mc s"
  echo "  ratio zarvel/mpv CPU: $(ratios cpu_s "$WORK/z" "$WORK/m" 1.00)"
  echo "  resident memory of the process tree: zarvel $((${zr%.*} / 1024)) MiB, mpv --vo=$VO $((${mr%.*} / 1024)) MiB"
  echo "  ratio zarvel/mpv resident: $(ratios tree_rss_kb "$WORK/z" "$WORK/m" 1.10)"
done
held
