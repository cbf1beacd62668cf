#!/bin/sh
# Builds and runs the full-screen JPEG benchmark: a 6000 x 4000 photograph
# (made by ImageMagick: a fractal with grain, so that it codes like a photo)
# decoded and fitted to a 1280 x 800 screen, against djpeg decoding it in full.
# Arguments go to the benchmark (--runs N, --screen WxH).
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build}
if [ ! -f "$build/build.ninja" ]; then cmake -S "$here/.." -B "$build" -G Ninja >/dev/null; fi
ninja -C "$build" bench_jpeg_fullscreen >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -seed 7 -size 1500x1000 plasma:fractal -resize '6000x4000!' -attenuate 0.4 +noise Gaussian \
  -quality 90 "$work/photo.jpg"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/bench/bench_jpeg_fullscreen" --picture "$work/photo.jpg" "$@"
