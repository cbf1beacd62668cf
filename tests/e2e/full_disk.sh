#!/bin/sh
# The program folder on a full file system: closing cannot save History.ini
# or Options.ini, and both keep their old bytes (no empty file committed over
# them, no temporary file left); the loss is told on stderr. The small file
# system is a tmpfs in a private mount namespace, which needs the superuser.
set -u
if [ "$(id -u)" != 0 ]; then
  echo "skipped: mounting a small tmpfs needs the superuser"
  exit 0
fi
if [ -z "${ZARVEL_PRIVATE_MOUNTS:-}" ]; then
  command -v unshare >/dev/null || { echo "skipped: unshare is needed for a private mount"; exit 0; }
  # Probe first, so a container without the right to mount skips clearly.
  unshare -m --propagation private sh -c 'd=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs "$d" && umount "$d"; r=$?; rmdir "$d"; exit $r' \
    2>/dev/null || { echo "skipped: this system does not allow a private tmpfs mount"; exit 0; }
  ZARVEL_PRIVATE_MOUNTS=1 exec unshare -m --propagation private sh "$0" "$@"
fi
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media/one" "$WORK/media/two" "$WORK/app"
# The executable and the web module only: enough to start and close.
bin_dir=$(dirname "$ZARVEL_BIN")
size_kb=$(du -sk "$ZARVEL_BIN" "$bin_dir/zarvel_web.so" | awk '{ s += $1 } END { print s + 256 }')
mount -t tmpfs -o size=${size_kb}k tmpfs "$WORK/app" || fail "mount"
trap 'umount "$WORK/app" 2>/dev/null; cleanup' EXIT
cp "$ZARVEL_BIN" "$bin_dir/zarvel_web.so" "$WORK/app/"
APP="$WORK/app/$(basename "$ZARVEL_BIN")"
printf '%s\r\n%s\r\n%s\r\n' "$WORK/media" "$WORK/media/one" "$WORK/media/two" >"$WORK/app/History.ini"
printf 'Play All Files\r\n' >"$WORK/app/Options.ini"
history=$(sha256sum <"$WORK/app/History.ini")
options=$(sha256sum <"$WORK/app/Options.ini")
dd if=/dev/zero of="$WORK/app/filler" bs=4k 2>/dev/null
[ "$(df -k --output=avail "$WORK/app" | tail -n1 | tr -d ' ')" = 0 ] || fail "the file system is not full"

start_display
start_program
click_at 100 "$FILES_TAB_Y"  # the lists opened at the first line's folder
sleep 0.3
shot full-disk-files
exit_by_menu

[ "$(sha256sum <"$WORK/app/History.ini")" = "$history" ] || fail "History.ini changed: $(od -c "$WORK/app/History.ini" | head -n5)"
[ "$(sha256sum <"$WORK/app/Options.ini")" = "$options" ] || fail "Options.ini changed: $(od -c "$WORK/app/Options.ini")"
leftover=$(ls -A "$WORK/app" | grep -v -x -e zarvel -e zarvel_web.so -e History.ini -e Options.ini -e filler)
[ -z "$leftover" ] || fail "files left behind: $leftover"
grep -q "zarvel: cannot save $WORK/app/History.ini: " "$WORK/app.log" || fail "the lost History.ini was not reported"
echo "ok: screenshots in $SHOTS"
