#!/bin/sh
# Builds and runs the windowed JPEG benchmark under a private Xvfb: the same
# 6000 x 4000 photograph as the full-screen benchmark, opened by a double click
# in the program's file list, against djpeg decoding it in full, also after
# 10 s of idle; then a 12000 x 8000 panorama the same way.
# Usage: bench/jpeg_windowed.sh <build-dir> [--runs N]
set -eu
BUILD=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
ninja -C "$BUILD" bench_jpeg_windowed >/dev/null
. "$here/lib/display.sh"
mkdir -p "$WORK/pictures"
convert -seed 7 -size 1500x1000 plasma:fractal -resize '6000x4000!' -attenuate 0.4 +noise Gaussian \
  -quality 90 "$WORK/pictures/photo.jpg"
status=0
"$BUILD/bench/bench_jpeg_windowed" --picture "$WORK/pictures/photo.jpg" --idle-runs 3 "$@" 2>>"$WORK/programs.log" ||
  status=1
# A panorama of 96 million pixels, in a folder of its own (ImageMagick's usual
# resource policy refuses to make one this large; ffmpeg makes it from the
# photograph).
mkdir -p "$WORK/panorama"
ffmpeg -v error -y -i "$WORK/pictures/photo.jpg" -vf scale=12000:8000 -q:v 3 "$WORK/panorama/panorama.jpg"
echo
"$BUILD/bench/bench_jpeg_windowed" --picture "$WORK/panorama/panorama.jpg" --runs 3 "$@" 2>>"$WORK/programs.log" ||
  status=1
exit $status
