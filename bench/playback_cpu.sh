#!/bin/sh
# Playing a file: CPU seconds over 10 s of playing a 720p H.264 file in the
# Screen tab, against the stock mpv player on the same file with the same
# video output, in the same run. The program opens its command-line file one
# second after start, so both are measured from 3 s to 13 s after their window
# appeared, when both are playing steadily.
# Usage: bench/playback_cpu.sh <build-dir> [runs]
set -eu
BUILD=$1
RUNS=${2:-3}
. "$(dirname "$0")/lib/display.sh"
ffmpeg -v error -y -f lavfi -i "testsrc2=size=1280x720:rate=30:duration=20" -f lavfi -i "sine=frequency=440:duration=20" \
  -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -shortest "$WORK/clip720.mp4"

VO=gpu,xv,x11
: >"$WORK/z" ; : >"$WORK/m"
for i in $(seq "$RUNS"); do
  (cd "$WORK" && "$LAUNCH" 3 3 13 -- "$WORK/app/zarvel" "$WORK/clip720.mp4") >>"$WORK/z" 2>>"$WORK/programs.log"
  "$LAUNCH" 3 3 13 -- mpv --no-config --really-quiet --vo=$VO --audio-fallback-to-null=yes --geometry=800x560 "$WORK/clip720.mp4" >>"$WORK/m" 2>>"$WORK/programs.log"
done
zc=$(field cpu_s <"$WORK/z" | median); mc=$(field cpu_s <"$WORK/m" | median)
echo "CPU seconds over 10 s of 720p H.264 playback (median of $RUNS):"
echo "  zarvel: $zc s"
echo "  mpv --vo=$VO: $mc s"
awk -v z="$zc" -v m="$mc" 'BEGIN {printf "  ratio zarvel/mpv: %.2f (budget: at most 1.05)\n", z / m}'
