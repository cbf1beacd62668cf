#!/bin/sh
# Another local user floods the page server with half-sent requests while
# the Games page is shown: the program's own descriptors stay few, it still
# opens and plays a file, the page still shows, and SIGTERM still saves
# History.ini and Options.ini and ends it within a few seconds. The flood
# runs as the user zarveltest where the tests can become it, else as the
# same user. The program gets the usual 1024 descriptors.
set -u
. "$(dirname "$0")/lib/common.sh"
trap '[ -n "${FLOOD_PID:-}" ] && kill "$FLOOD_PID" 2>/dev/null; cleanup' EXIT

start_display
install_program
mkdir -p "$WORK/media"
make_video lime "$WORK/media/lime.mp4" 30
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
rm -f "$WORK/app/Options.ini"
ulimit -Sn 1024
start_program

click_at 160 "$FILES_TAB_Y"
for _ in $(seq 60); do
  PORT=$(ss -ltnpH 2>/dev/null | awk -v pid="pid=$APP_PID," '$4 ~ /^127\.0\.0\.1:/ && index($0, pid) { sub(/.*:/, "", $4); print $4; exit }')
  [ -n "$PORT" ] && break
  sleep 0.25
done
[ -n "$PORT" ] || fail "the page server did not start"
sleep 2

AS=""
if [ "$(id -u)" = 0 ] && id zarveltest >/dev/null 2>&1; then
  AS="setpriv --reuid=zarveltest --regid=zarveltest --clear-groups"
elif [ "$(id -u)" = 0 ] && useradd -M -s /usr/sbin/nologin zarveltest 2>/dev/null; then
  AS="setpriv --reuid=zarveltest --regid=zarveltest --clear-groups"
fi
# The system's own interpreter: another user may not reach this user's.
PY=python3
[ -n "$AS" ] && [ -x /usr/bin/python3 ] && PY=/usr/bin/python3
# Its script comes on standard input: the other user may not read the
# project's folder (a clone in root's home).
$AS $PY - "$PORT" 1000 60 <"$(dirname "$0")/lib/flood.py" >"$WORK/flood.out" 2>"$WORK/flood.err" &
FLOOD_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/flood.out" ] && break
  sleep 0.2
done
[ -s "$WORK/flood.out" ] || fail "the flood did not run: $(cat "$WORK/flood.err")"
echo "flood: $(cat "$WORK/flood.out") connections ${AS:+as zarveltest}"

fds=$(ls "/proc/$APP_PID/fd" | wc -l)
echo "the program holds $fds descriptors"
[ "$fds" -lt 400 ] || fail "the flood holds the program's descriptors ($fds)"

# The player answers: a file double-clicked in the list plays.
click_at 100 "$FILES_TAB_Y"
sleep 0.5
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
wait_for_colour flood-play 2

# SIGTERM saves the files and ends the program within a few seconds.
touch "$WORK/before-term"
sleep 1
kill -TERM "$APP_PID"
for _ in $(seq 50); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end within 5 s of SIGTERM"
APP_PID=
[ "$WORK/app/History.ini" -nt "$WORK/before-term" ] || fail "History.ini was not saved"
[ -s "$WORK/app/Options.ini" ] || fail "Options.ini was not saved"
echo "ok: screenshots in $SHOTS"
