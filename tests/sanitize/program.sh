#!/bin/sh
# The program itself in the sanitizer build, under Xvfb on a private session
# bus: it starts with a video, takes the media controls' calls with the
# numbers at the ends of their ranges (and beyond them, and not numbers at
# all), plays a WAV, shows a WMF and an EMF, and ends by File, Exit. It fails
# when a step fails, when the program ends otherwise than cleanly, or when it
# (or a converter it started) wrote any sanitizer report.
# Usage: tests/sanitize/program.sh <zarvel> <reports-dir> [screenshots-dir]
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- sh "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$2"
reports=$(cd "$2" && pwd)
set -- "$1" "${3:-$reports/../program-shots}" ""
. "$here/../e2e/lib/common.sh"
fixtures="$here/../fixtures/metafiles"

# Each process reports to its own file, which ends the check; the first
# report stops the process that made it.
export ASAN_OPTIONS="log_path=$reports/program-asan:detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="log_path=$reports/program-ubsan:print_stacktrace=1:halt_on_error=1"
rm -f "$reports"/program-*

# The undefined-behaviour checker writes to standard error whatever its
# log_path says when it shares the process with the address checker.
any_report() {
  ls "$reports"/program-* >/dev/null 2>&1 ||
    grep -q 'runtime error:\|ERROR: [A-Za-z]*Sanitizer' "$WORK/app.log" 2>/dev/null
}
show_reports() {
  for f in "$reports"/program-*; do
    [ -f "$f" ] && { echo "== $f"; cat "$f"; } >&2
  done
}
check() {  # what
  if any_report; then
    show_reports
    fail "a sanitizer report after $1"
  fi
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended after $1"
}

# Each file in a folder of its own, so that no call moves on to another.
mkdir -p "$WORK/video" "$WORK/sound" "$WORK/pictures"
make_video red "$WORK/video/red.mp4" 20
ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=8" "$WORK/sound/tone.wav" || fail "ffmpeg tone.wav"
cp "$fixtures/inkscape-shapes.wmf" "$WORK/pictures/shapes.wmf"
cp "$fixtures/inkscape-shapes.emf" "$WORK/pictures/shapes.emf"

start_display
install_program
start_program "$WORK/video/red.mp4"
wait_for_colour playing 1
check "start"

dest=org.mpris.MediaPlayer2.zarvel
player=org.mpris.MediaPlayer2.Player
call() {  # method, args...
  m=$1; shift
  dbus-send --session --print-reply --reply-timeout=10000 --dest=$dest /org/mpris/MediaPlayer2 \
    "$player.$m" "$@" >/dev/null 2>>"$WORK/dbus.log" || fail "$m $*: no answer"
}
set_double() {  # property value
  dbus-send --session --print-reply --reply-timeout=10000 --dest=$dest /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Set string:$player "string:$1" "variant:double:$2" \
    >/dev/null 2>>"$WORK/dbus.log" || fail "setting $1 to $2: no answer"
}
pc() { playerctl -p zarvel "$@" 2>>"$WORK/playerctl.log"; }
expect() {  # expected, playerctl args...
  want=$1; shift
  for _ in $(seq 50); do
    [ "$(pc "$@")" = "$want" ] && return 0
    sleep 0.1
  done
  fail "playerctl $*: '$(pc "$@")', not '$want'"
}
expect Playing status

max=9223372036854775807
min=-9223372036854775808
for offset in $max $min $max -1 $min 1 $max; do call Seek int64:$offset; done
check "the seeks"
track=$(pc metadata mpris:trackid | tr -d "'")
for at in $max $min -1 20000001 0 $max; do call SetPosition "objpath:$track" int64:$at; done
check "the positions"
for v in nan inf -inf 1e308 -1e308 4.9e-324 -0 1e308 nan; do set_double Volume $v; done
expect 1.000000 volume
check "the volumes"
for r in nan inf -inf 1e308 -1e308 4.9e-324 -4.9e-324 1e308 nan; do set_double Rate $r; done
set_double Rate 0
expect Paused status
call Play
set_double Rate 1
expect Playing status
check "the rates"
# The player still does as asked: a position in the film.
call SetPosition "objpath:$track" int64:5000000
sleep 0.5
awk -v p="$(pc position)" 'BEGIN { exit !(p >= 4.5 && p < 9) }' ||
  fail "the position after the extremes: $(pc position), not about 5 s"

# Addresses of 65,537 and 100,000 characters, refused, and two of the longest
# taken, 65,536: a file name no file system allows, and no file at all.
long() { head -c "$1" /dev/zero | tr '\0' a; }
call OpenUri "string:file:///$(long $((64 * 1024 - 7)))"
call OpenUri "string:file:///$(long $((64 * 1024 - 8)))"
call OpenUri "string:http://$(long $((64 * 1024 - 7)))"
call OpenUri "string:$(long 100000)"
sleep 0.5
expect Playing status
check "the long addresses"

call OpenUri "string:file://$WORK/sound/tone.wav"
expect tone.wav metadata xesam:title
expect Playing status
sleep 1
check "the WAV"

# Each metafile shows its red rectangle (a quarter across, half down the
# picture, which the viewer centres at its natural size in the box between
# its 25-pixel hint bar and its 61 pixels of buttons and status bar).
error_box() { xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null | head -n1; }
for f in shapes.wmf:240 shapes.emf:242; do
  name=${f%:*} w=${f#*:}
  call OpenUri "string:file://$WORK/pictures/$name"
  viewer=$(wait_for_window '^Zarvel - Image Viewer') || fail "$name: no viewer"
  for _ in $(seq 40); do
    sleep 0.25
    shot "$name"
    eval "$(xdotool getwindowgeometry --shell "$viewer")"
    set -- $(region_rgb "$name" $((X + WIDTH / 2 - w / 4 - 2)) $((Y + 25 + (HEIGHT - 86) / 2 - 2)) 4 4)
    [ "$1" -gt 180 ] && [ "$2" -lt 80 ] && [ "$3" -lt 80 ] && break
  done
  [ -z "$(error_box)" ] || fail "$name: an error box"
  [ "$1" -gt 180 ] && [ "$2" -lt 80 ] && [ "$3" -lt 80 ] || fail "$name: no red rectangle ($1 $2 $3)"
  check "$name"
  # Escape closes the viewer, which the next file waits for.
  xdotool windowfocus --sync "$viewer" key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Zarvel - Image Viewer' >/dev/null 2>&1 || continue 2
    sleep 0.1
  done
  fail "$name: the viewer did not close"
done

pid=$APP_PID
exit_by_menu
wait "$pid"
rc=$?
any_report && { show_reports; fail "sanitizer reports at the program's end"; }
[ "$rc" = 0 ] || fail "the program's exit status was $rc"
echo "program: no sanitizer reports"
