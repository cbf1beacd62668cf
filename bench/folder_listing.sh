#!/bin/sh
# Builds and runs the folder-listing benchmark: a folder of 100,000 files shown
# by the file list with the media mask, against GNU `ls -1` on the same folder.
# Arguments go to the benchmark (--files N, --runs N, --keep DIR).
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build}
if [ ! -f "$build/build.ninja" ]; then cmake -S "$here/.." -B "$build" -G Ninja >/dev/null; fi
ninja -C "$build" bench_folder_listing >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_folder_listing" "$@"
