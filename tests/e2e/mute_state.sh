#!/bin/sh
# The mute button's state as a screen reader hears it over the accessibility
# bus: a click with the pointer mutes, and the button is heard checked (its
# checked state changes); a second click unmutes, and it is heard unchecked.
# The states are read as a screen reader keeps them, from the changes heard.
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/atspi.sh"

start_display
start_accessibility
install_program
start_program
wait_text "Media Status" '^Ready\.\.$' >/dev/null || fail "the program is not on the accessibility bus"

/usr/bin/python3 -W ignore "$E2E_LIB/atspi_watch.py" Mute checked 2 30 >"$WORK/mute.events" 2>&1 &
WATCH_PID=$!
for _ in $(seq 50); do
  grep -q '^ready$' "$WORK/mute.events" && break
  sleep 0.1
done
grep -q '^ready$' "$WORK/mute.events" || fail "the listener did not start: $(cat "$WORK/mute.events")"
sleep 2   # the program hears of the new listener

set -- $(a11y where Mute "push button") || fail "the mute button is not on the tree"
xdotool mousemove --sync "$1" "$2" click 1
sleep 1
shot mute-on
xdotool click 1
wait "$WATCH_PID"
rc=$?
echo "heard: $(cat "$WORK/mute.events")"
[ "$rc" = 0 ] || fail "not both changes were heard"
sed -n 2p "$WORK/mute.events" | grep -Eq '^checked 1: .*\bchecked\b' || fail "muting was not heard as checked"
sed -n 3p "$WORK/mute.events" | grep -Eq '^checked 0: ' || fail "unmuting was not heard"
sed -n 3p "$WORK/mute.events" | sed 's/^checked 0://' | grep -Eqw 'checked|pressed' &&
  fail "the unmuted button is still reported checked or pressed"
echo "ok: screenshots in $SHOTS"
