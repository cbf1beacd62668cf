# Shared by the checks of the web engine's processes (after common.sh):
# finding the engine's processes of this test, and waiting for a Flash movie
# to draw in the FLV window or the game screen.

# The engine's processes of this test: its program, found by the test's home
# in its environment, and their descendants (Chromium's helpers, whose
# environment the sandbox hides).
engine_pids() {  # [home]
  roots=$(for p in /proc/[0-9]*; do
    [ "$(basename "$(readlink "$p/exe" 2>/dev/null)")" = zarvel-web ] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "HOME=${1:-$HOME}" && echo "${p#/proc/}"
  done)
  [ -n "$roots" ] || return 0
  ps -e -o pid=,ppid=,stat= | awk -v roots="$roots" '
    BEGIN { n = split(roots, r, "\n"); for (i = 1; i <= n; i++) found[r[i]] = 1 }
    $3 !~ /^Z/ { parent[$1] = $2 }
    END { do { more = 0; for (p in parent) if (!(p in found) && (parent[p] in found)) { found[p] = 1; more = 1 } } while (more)
          for (p in found) if (p in parent) print p }'
}

# Whether a process runs (a zombie has ended).
alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# Waits up to 4 s until the engine runs (its processes are then noted in
# ENGINE_SEEN), or until it is gone: none of the processes seen running and
# none found now.
wait_engine() {  # running|gone what [home]
  for _ in $(seq 40); do
    now=$(engine_pids "${3:-}")
    if [ "$1" = running ]; then
      [ -n "$now" ] && { ENGINE_SEEN=$now; return 0; }
    else
      left=$now
      for p in ${ENGINE_SEEN:-}; do alive "$p" && left="$left $p"; done
      case $left in *[0-9]*) ;; *) return 0 ;; esac
    fi
    sleep 0.1
  done
  # shellcheck disable=SC2086
  [ "$1" = gone ] && ps -o pid,ppid,stat,rss,args -p "$(printf '%s\n' $left | paste -sd,)" >&2
  fail "$2"
}

flv_window() { xdotool search --onlyvisible --name '^Zarvel FLV Player$' 2>/dev/null | head -n1; }

# Waits until the FLV window shows a red video.
wait_flv_red() {  # name
  for _ in $(seq 80); do
    FW=$(flv_window)
    if [ -n "$FW" ]; then
      eval "$(xdotool getwindowgeometry --shell "$FW")"
      shot "$1"
      set -- "$1" $(region_rgb "$1" $((X + 230)) $((Y + 170)) 200 150)
      [ "$2" -gt 150 ] && [ "$3" -lt 90 ] && [ "$4" -lt 90 ] && return 0
      set -- "$1"
    fi
    sleep 0.25
  done
  fail "$1: the FLV window does not show the video"
}

# Waits until the game screen shows the game's dark green field (30 110 50).
wait_game() {  # name
  for _ in $(seq 80); do
    shot "$1"
    set -- "$1" $(region_rgb "$1" 200 300 300 200)
    [ "$2" -lt 60 ] && [ "$3" -gt 85 ] && [ "$3" -lt 135 ] && [ "$4" -lt 75 ] && return 0
    set -- "$1"
    sleep 0.25
  done
  fail "$1: the game does not draw"
}
