#!/bin/sh
# Builds and runs the folder-listing benchmark under a private Xvfb: the whole
# program's folder list clicked into folders of 1,000 to 1,000,000 files,
# against GNU `ls -1 -f` on the same folders, both pinned to the same cores.
# Usage: bench/folder_listing.sh [<build-dir>] [--sizes N,N,...] [--runs N] [--dir DIR]
# (the build folder may also come as BUILD_DIR).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in --* | "") BUILD=${BUILD_DIR:-$here/../build} ;; *) BUILD=$1; shift ;; esac
ninja -C "$BUILD" zarvel bench_folder_listing >/dev/null
. "$here/lib/display.sh"
taskset -c 0,1 "$BUILD/bench/bench_folder_listing" --program "$WORK/app/zarvel" "$@" 2>>"$WORK/programs.log" ||
  { status=$?; tail -5 "$WORK/programs.log" >&2; exit $status; }
