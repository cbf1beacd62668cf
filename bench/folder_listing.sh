#!/bin/sh
# Builds and runs the folder-listing benchmark: folders of 1,000, 100,000 and
# 1,000,000 files shown by the file list with the media mask, against GNU
# `ls -1 -f` and `ls -1` on the same folders.
# Arguments go to the benchmark (--sizes N,N,..., --runs N, --dir DIR).
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build}
if [ ! -f "$build/build.ninja" ]; then cmake -S "$here/.." -B "$build" -G Ninja >/dev/null; fi
ninja -C "$build" bench_folder_listing >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_folder_listing" "$@"
