# The accessibility bus for a whole-program test, read as a screen reader
# does (lib/atspi.py). Source after common.sh, inside a private session bus:
#   [ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"

E2E_LIB=$(cd "$(dirname "$0")/lib" && pwd)

start_accessibility() {
  launcher=""
  for p in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$p" ] && launcher=$p && break
  done
  [ -n "$launcher" ] || fail "no at-spi-bus-launcher"
  "$launcher" --launch-immediately >"$WORK/atspi.log" 2>&1 &
  ATSPI_PID=$!
  trap 'kill "$ATSPI_PID" 2>/dev/null; cleanup' EXIT
  # Qt publishes its tree without a screen reader asking for it.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The Debian interpreter: the client library is installed for it.
a11y() {
  /usr/bin/python3 -W ignore "$E2E_LIB/atspi.py" "$@"
}

# Waits up to 10 s for the text described as $1 to match the pattern $2
# (grep -E); prints the text.
wait_text() {
  for _ in $(seq 50); do
    t=$(a11y text "$1" 2>/dev/null) && printf '%s\n' "$t" | grep -Eq "$2" && { printf '%s\n' "$t"; return 0; }
    sleep 0.2
  done
  echo "last read of \"$1\": \"$(a11y text "$1" 2>&1)\"" >&2
  return 1
}
