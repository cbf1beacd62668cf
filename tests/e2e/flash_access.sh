#!/bin/sh
# Flash movies read only what is theirs. A local movie (the probe, which
# shows in coloured columns what it could read) reads the files of its own
# folder and nothing else: not the folder above, a subfolder, a link leading
# out, or a file URL. It takes keys without a click first. A movie and a
# video typed as web addresses play (the server does not share them with
# pages, so only the program's own fetch can bring them), and the web movie
# reads its own server's files but no local file.
set -u
. "$(dirname "$0")/lib/common.sh"
trap '[ -n "${HTTP_PID:-}" ] && kill "$HTTP_PID" 2>/dev/null; cleanup' EXIT

mkdir -p "$WORK/media/sub" "$WORK/web"
cp "$TOOLS/probe.swf" "$WORK/media/probe.swf" || fail "no probe movie"
cp "$TOOLS/probe.swf" "$WORK/web/probe.swf"
echo "beside the movie" >"$WORK/media/probe-data.txt"
echo "outside" >"$WORK/outside.txt"
echo "below" >"$WORK/media/sub/inner.txt"
ln -s ../outside.txt "$WORK/media/link.txt"
printf '%s\n' probe-data.txt "$WORK/outside.txt" "file://$WORK/outside.txt" ../outside.txt \
  sub/inner.txt link.txt >"$WORK/media/probe-list.txt"
echo "on the server" >"$WORK/web/probe-data.txt"
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=30" \
  -c:v flv1 -q:v 2 -f flv "$WORK/web/red.flv" || fail "ffmpeg"

python3 "$(dirname "$0")/lib/httpserve.py" "$WORK/web" "$WORK/port" 2>"$WORK/http.log" &
HTTP_PID=$!
for _ in $(seq 50); do [ -s "$WORK/port" ] && break; sleep 0.1; done
PORT=$(cat "$WORK/port") || fail "the web server did not start"
printf '%s\n' probe-data.txt "file://$WORK/media/probe-data.txt" "$WORK/media/probe-data.txt" \
  >"$WORK/web/probe-list.txt"

start_display
install_program

# The probe's stage (640 x 480) shown whole in the game screen's 1280 x 775
# panel: scale 775/480, left edge 123, top 25. Column i's colour, and the key band's.
column_rgb() { region_rgb "$1" $((123 + (80 * $2 + 25) * 775 / 480)) 150 40 200; }
band_rgb() { region_rgb "$1" $((123 + 560 * 775 / 480)) $((25 + 400 * 775 / 480)) 40 40; }
is() {  # r g b colour-name
  case $4 in
    green) [ "$1" -lt 60 ] && [ "$2" -gt 150 ] && [ "$3" -lt 60 ] ;;
    red) [ "$1" -gt 150 ] && [ "$2" -lt 60 ] && [ "$3" -lt 60 ] ;;
    yellow) [ "$1" -gt 180 ] && [ "$2" -gt 150 ] && [ "$3" -lt 60 ] ;;
  esac
}
# Waits until the probe has an answer in every column, then checks each.
probe_reads() {  # name colour-of-column-0 colour-of-column-1 ...
  name=$1
  shift
  last=$(($# - 1))
  for _ in $(seq 60); do
    shot "$name"
    # shellcheck disable=SC2046
    is $(column_rgb "$name" 0) green && { is $(column_rgb "$name" $last) green || is $(column_rgb "$name" $last) red; } && break
    sleep 0.25
  done
  i=0
  for want in "$@"; do
    # shellcheck disable=SC2046
    is $(column_rgb "$name" $i) "$want" || fail "$name: column $i is not $want ($(column_rgb "$name" $i)); see $SHOTS/$name.png"
    i=$((i + 1))
  done
}
screen_window() { xdotool search --onlyvisible --name '^Game Screen$' 2>/dev/null | head -n1; }
close_screen() {
  xdotool mousemove --sync 1240 12 click 1
  for _ in $(seq 40); do
    [ -z "$(screen_window)" ] && return 0
    sleep 0.25
  done
  fail "the game screen did not close"
}
open_url() {  # address, typed into the stream dialog
  click_at 20 10
  sleep 0.3
  click_at 70 29
  D=$(wait_for_window '^Open Stream URL$') || fail "no stream dialog"
  sleep 0.3
  xdotool type --delay 5 "$1"
  eval "$(xdotool getwindowgeometry --shell "$D")"
  xdotool mousemove --sync $((X + 260)) $((Y + 68)) click 1
}

# 1. A local movie: its list and the file beside it read; the rest fail.
start_program "$WORK/media/probe.swf"
probe_reads local-probe green green red red red red red
# Keys reach it with no click first.
xdotool key space
for _ in $(seq 20); do
  shot local-probe-key
  # shellcheck disable=SC2046
  is $(band_rgb local-probe-key) yellow && break
  sleep 0.25
done
# shellcheck disable=SC2046
is $(band_rgb local-probe-key) yellow || fail "the movie did not get the key ($(band_rgb local-probe-key))"
close_screen

# 2. The same movie from a web address: it reads its server's files, and
# neither a file URL nor a local path reaches a local file.
open_url "http://127.0.0.1:$PORT/probe.swf"
probe_reads web-probe green green red red
close_screen
grep -q 'GET /probe.swf' "$WORK/http.log" || fail "the movie was not fetched from the server"

# 3. A video from a web address plays in the FLV window.
open_url "http://127.0.0.1:$PORT/red.flv"
for _ in $(seq 60); do
  FW=$(xdotool search --onlyvisible --name '^Zarvel FLV Player$' 2>/dev/null | head -n1)
  if [ -n "$FW" ]; then
    eval "$(xdotool getwindowgeometry --shell "$FW")"
    shot web-flv
    # shellcheck disable=SC2046
    is $(region_rgb web-flv $((X + 230)) $((Y + 170)) 200 150) red && break
  fi
  sleep 0.25
done
# shellcheck disable=SC2046
is $(region_rgb web-flv $((X + 230)) $((Y + 170)) 200 150) red || fail "the web video does not play"
grep -q 'GET /red.flv' "$WORK/http.log" || fail "the video was not fetched from the server"

echo "ok: screenshots in $SHOTS"
