#!/bin/sh
# Builds and runs the History.ini benchmark: the main window closed with
# 100,000 recent folders, against the earlier quadratic save of the same lines.
# Arguments go to the benchmark (--entries N, --runs N, --no-peer).
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build}
if [ ! -f "$build/build.ninja" ]; then cmake -S "$here/.." -B "$build" -G Ninja >/dev/null; fi
ninja -C "$build" bench_history_save >/dev/null
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$build/bench/bench_history_save" "$@"
