#!/bin/sh
# Runs every benchmark against its peer, each to its end even when one is over
# budget or fails; the status says whether all held. Usage: bench/run-all.sh <build-dir>
set -u
here=$(dirname "$0")
failed=
run() { name=$1; shift
  "$@" || failed="$failed $name"; }
run startup sh "$here/startup.sh" "$1"
run playback sh "$here/playback_cpu.sh" "$1"
run folder_listing env BUILD_DIR="$1" sh "$here/folder_listing.sh"
run jpeg_fullscreen env BUILD_DIR="$1" sh "$here/jpeg_fullscreen.sh"
run history_save env BUILD_DIR="$1" sh "$here/history_save.sh"
run jpeg_windowed sh "$here/jpeg_windowed.sh" "$1"
run file_opens sh "$here/file_opens.sh" "$1"
run open_in_huge_folder sh "$here/open_in_huge_folder.sh" "$1"
run web_memory sh "$here/web_memory.sh" "$1"
if [ -n "$failed" ]; then
  echo "over budget or failed:$failed"
  exit 1
fi
