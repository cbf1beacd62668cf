#!/bin/sh
# An idle player sleeps: with no media, no tray host, then with one, then
# hidden in it, its threads are woken by nothing for four seconds each (the
# scheduler's count of runs in /proc/<pid>/task/*/schedstat does not move).
# The tray host ending brings the hidden window back all the same.
set -u
. "$(dirname "$0")/lib/common.sh"

# Runs of all the program's threads so far.
runs() {
  cat /proc/"$APP_PID"/task/*/schedstat 2>/dev/null | awk '{ n += $3 } END { print n + 0 }'
}

# Lets start-up settle, then counts the runs over the given seconds; a run
# or two of the toolkit's own house-keeping is allowed, a timer is not.
measure() {  # name settle seconds
  sleep "$2"
  before=$(runs)
  sleep "$3"
  after=$(runs)
  woken=$((after - before))
  echo "$1: $woken runs in $3 s"
  [ "$woken" -le 2 ] || fail "$1: the idle player was woken $woken times in $3 s"
}

start_display
install_program
start_program
measure no-tray 2 4

start_tray_host
measure tray 1 4

# Hidden in the tray: a click on the icon at the panel's middle.
PANEL=$(xdotool search --onlyvisible --name '^panel$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$PANEL")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 mousemove 200 200
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Zarvel v8.0$')" ] || fail "a click on the icon did not hide the window"
measure hidden 1 4

kill "$TRAYER_PID"
TRAYER_PID=
for _ in $(seq 30); do
  [ -n "$(xdotool search --onlyvisible --name '^Zarvel v8.0$')" ] && { echo "ok"; exit 0; }
  sleep 0.1
done
fail "the tray host ended and the hidden window did not come back"
