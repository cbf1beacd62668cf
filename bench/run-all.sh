#!/bin/sh
# Runs every benchmark against its peer. Usage: bench/run-all.sh <build-dir>
set -eu
here=$(dirname "$0")
sh "$here/startup.sh" "$1"
sh "$here/playback_cpu.sh" "$1"
BUILD_DIR=$1 sh "$here/folder_listing.sh"
BUILD_DIR=$1 sh "$here/jpeg_fullscreen.sh"
BUILD_DIR=$1 sh "$here/history_save.sh"
sh "$here/jpeg_windowed.sh" "$1"
sh "$here/file_opens.sh" "$1"
sh "$here/open_in_huge_folder.sh" "$1"
sh "$here/web_memory.sh" "$1"
