#!/bin/sh
# A local movie reaches no network address: the sender movie reads a file
# of its folder and sends it to a loopback web server by URLLoader GET and
# POST, sendToURL and navigateToURL, and the server hears nothing. The same
# movie opened from that server's address may use its own origin: there
# its sends arrive.
set -u
. "$(dirname "$0")/lib/common.sh"
trap '[ -n "${HTTP_PID:-}" ] && kill "$HTTP_PID" 2>/dev/null; cleanup' EXIT

mkdir -p "$WORK/media" "$WORK/web"
cp "$TOOLS/sender.swf" "$WORK/media/sender.swf" || fail "no sender movie"
cp "$TOOLS/sender.swf" "$WORK/web/sender.swf"
echo "local-secret-4711" >"$WORK/media/secret.txt"
echo "web-secret-0815" >"$WORK/web/secret.txt"

python3 "$(dirname "$0")/lib/httpserve.py" "$WORK/web" "$WORK/port" 2>"$WORK/http.log" &
HTTP_PID=$!
for _ in $(seq 50); do [ -s "$WORK/port" ] && break; sleep 0.1; done
PORT=$(cat "$WORK/port") || fail "the web server did not start"
echo "http://127.0.0.1:$PORT/collect" >"$WORK/media/sender-target.txt"
echo "http://127.0.0.1:$PORT/collect" >"$WORK/web/sender-target.txt"

start_display
install_program

# The stage's middle turns green once the movie has read both files.
wait_green() {  # name
  for _ in $(seq 60); do
    shot "$1"
    set -- "$1" $(region_rgb "$1" 500 300 200 200)
    [ "$2" -lt 60 ] && [ "$3" -gt 150 ] && [ "$4" -lt 60 ] && return 0
    set -- "$1"
    sleep 0.25
  done
  fail "$1: the movie did not read its files ($(region_rgb "$1" 500 300 200 200))"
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

# 1. The local movie: nothing reaches the server, in the time its tries
# take (the last after 1.5 s) and well beyond.
start_program "$WORK/media/sender.swf"
wait_green local-sender
sleep 4
grep -q "collect" "$WORK/http.log" && fail "the local movie reached the network: $(grep collect "$WORK/http.log")"
xdotool mousemove --sync 1240 12 click 1
sleep 1

# 2. From the server's address, it reads its server's files and its sends
# to its own origin arrive.
open_url "http://127.0.0.1:$PORT/sender.swf"
wait_green web-sender
for _ in $(seq 40); do
  grep -q "GET /collect?get=web-secret" "$WORK/http.log" && grep -q "POST /collect" "$WORK/http.log" && break
  sleep 0.25
done
grep -q "GET /collect?get=web-secret" "$WORK/http.log" || fail "the web movie's GET did not reach its origin"
grep -q "POST /collect" "$WORK/http.log" || fail "the web movie's POST did not reach its origin"
grep -q "local-secret" "$WORK/http.log" && fail "the local secret reached the server"
echo "ok: screenshots in $SHOTS"
