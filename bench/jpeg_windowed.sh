#!/bin/sh
# Builds and runs the windowed JPEG benchmark under a private Xvfb: the same
# 6000 x 4000 photograph as the full-screen benchmark, opened by a double click
# in the program's file list, against djpeg decoding it in full.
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
"$BUILD/bench/bench_jpeg_windowed" --picture "$WORK/pictures/photo.jpg" "$@" 2>>"$WORK/programs.log"
