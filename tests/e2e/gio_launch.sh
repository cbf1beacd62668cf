#!/bin/sh
# Started by the desktop from the installed entry with two files, as a file
# manager's "Open with" on a selection does (`gio launch`, the entry's %U):
# the first given plays, and Next plays the second, not the file between
# them in the folder.
set -u
. "$(dirname "$0")/lib/common.sh"

BUILD=$(dirname "$(dirname "$ZARVEL_BIN")")
P="$WORK/prefix"
cmake --install "$BUILD" --prefix "$P" >"$WORK/install.log" 2>&1 || fail "cmake --install: $(tail -5 "$WORK/install.log")"
ENTRY="$P/share/applications/io.github.zarvel.Zarvel.desktop"
[ -f "$ENTRY" ] || fail "not installed: ${ENTRY#"$P"/}"

mkdir -p "$WORK/m"
make_video red "$WORK/m/a-red.mp4"
make_video blue "$WORK/m/m-blue.mp4"
make_video lime "$WORK/m/z-green.mp4"

start_display
export XDG_DATA_DIRS="$P/share:/usr/share"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$XDG_CONFIG_HOME"
(cd "$WORK" && exec gio launch "$ENTRY" "$WORK/m/a-red.mp4" "$WORK/m/z-green.mp4") >"$WORK/app.log" 2>&1 ||
  fail "gio launch: $(cat "$WORK/app.log")"
WIN=$(wait_for_window '^Zarvel v8.0$') || fail "the main window did not appear"
# The player gio started, ended with the test.
for p in /proc/[0-9]*; do
  [ "$(readlink "$p/exe" 2>/dev/null)" = "$P/lib/zarvel/zarvel" ] && APP_PID=${p#/proc/}
done
[ -n "${APP_PID:-}" ] || fail "no player runs from the prefix"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
NEXT_X=264 BTN_Y=$((WIN_H - 45))

wait_for_colour launched-first 1
click_at $NEXT_X $BTN_Y
wait_for_colour launched-second 2
n=$(count_running "$P/lib/zarvel/zarvel" 1)
[ "$n" = 1 ] || fail "$n players run"
echo "ok: screenshots in $SHOTS"
