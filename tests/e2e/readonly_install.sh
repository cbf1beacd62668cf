#!/bin/sh
# Installed where the user cannot write, the program keeps its settings in
# the user's configuration folder: an option unticked through the Options
# menu survives a restart, read back from $XDG_CONFIG_HOME/zarvel/Options.ini.
# A settings file that cannot be saved anywhere is reported on stderr.
# Run as root, the program runs as the unprivileged user nobody.
set -u
. "$(dirname "$0")/lib/common.sh"

RUN=""
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "skipped: setpriv is needed to run as an ordinary user"; exit 0; }
  RUN="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
  chmod 755 "$WORK"
fi
# The read-only copy must stay removable by the cleanup.
trap 'chmod -R u+w "$WORK" 2>/dev/null; cleanup' EXIT

start_display
mkdir -p "$WORK/opt"
cp -r "$(dirname "$ZARVEL_BIN")" "$WORK/opt/zarvel"
chmod -R a-w "$WORK/opt"
APP="$WORK/opt/zarvel/$(basename "$ZARVEL_BIN")"
USER_HOME="$WORK/user"
mkdir -p "$USER_HOME/run"
chmod 700 "$USER_HOME/run"
[ -n "$RUN" ] && chown -R nobody:nogroup "$USER_HOME"
CONFIG="$USER_HOME/config"

# Starts the installed copy as the user, with the given XDG_CONFIG_HOME.
start_installed() {
  (cd "$USER_HOME" && exec $RUN env HOME="$USER_HOME" XDG_CONFIG_HOME="$1" XDG_RUNTIME_DIR="$USER_HOME/run" \
    "$APP") >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WIN=$(wait_for_window '^Zarvel v8.0$') || fail "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WIN_X=$X WIN_Y=$Y
  sleep 0.5
}

# 1. First run: untick "Play All Files" (the fourth item after the two
# commands and the separator) and exit.
start_installed "$CONFIG"
click_at 60 10
sleep 0.3
xdotool key Down Down Down Down
sleep 0.2
shot readonly-options-menu
xdotool key Return
sleep 0.3
exit_by_menu
want=$(printf 'Minimize To System Tray\r\nConfirm Delete Files\r\nShow Mini Controls\r\n')
[ "$(cat "$CONFIG/zarvel/Options.ini" 2>/dev/null)" = "$want" ] ||
  fail "Options.ini in the config folder holds '$(od -c "$CONFIG/zarvel/Options.ini" 2>&1 | head -n3)'"
[ -f "$CONFIG/zarvel/History.ini" ] || fail "History.ini was not saved in the config folder"
if [ -n "$RUN" ]; then
  [ "$(stat -c %U "$CONFIG/zarvel/Options.ini")" = nobody ] || fail "the program did not run as nobody"
fi
[ -z "$(ls "$WORK/opt/zarvel" | grep -e '\.ini$')" ] || fail "settings appeared in the program folder"

# 2. The restart reads the file: the option stays off, so the next close
# writes it without the option again (the design default would tick it).
start_installed "$CONFIG"
shot readonly-restarted
exit_by_menu
[ "$(cat "$CONFIG/zarvel/Options.ini")" = "$want" ] || fail "the unticked option did not survive the restart"

# 3. With no folder to save in, the loss is told on stderr.
start_installed /proc/zarvel-no-config
exit_by_menu
grep -q "zarvel: cannot save /proc/zarvel-no-config/zarvel/Options.ini: " "$WORK/app.log" ||
  fail "an unsaved Options.ini was not reported: $(cat "$WORK/app.log")"
echo "ok: screenshots in $SHOTS"
