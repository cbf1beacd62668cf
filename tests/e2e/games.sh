#!/bin/sh
# The Games tab shows the games page; a game link opens the full-screen game
# screen where the game (Flash, played by Ruffle) draws; Close returns; a
# .swf double-clicked in the file list plays in the same screen. The web
# engine must not run before the tab is first shown, ends when no page has
# been shown for a while, and comes back, as after its process died.
set -u
. "$(dirname "$0")/lib/common.sh"

start_display
# The engine is given back after 3 s without a page shown (30 s by default).
export ZARVEL_WEB_IDLE_MS=3000
install_program
mkdir -p "$WORK/media"
cp "$WORK/app/Games/targets.swf" "$WORK/media/a-game.swf" || fail "the program has no game"
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program

# Colours as "r g b" in 0..255, within a tolerance.
near() {  # got-r got-g got-b want-r want-g want-b
  for pair in "$1:$4" "$2:$5" "$3:$6"; do
    d=$((${pair%%:*} - ${pair#*:}))
    [ "$d" -lt -25 ] || [ "$d" -gt 25 ] && return 1
  done
  return 0
}
engine_running() { pgrep -P "$APP_PID" -f "zarvel-web|QtWebEngineProcess" >/dev/null; }
screen_window() { xdotool search --onlyvisible --name '^Game Screen$' 2>/dev/null | head -n1; }
# The game's field is dark green (30 110 50): wait until it fills the screen.
wait_game() {  # name
  for _ in $(seq 60); do
    shot "$1"
    set -- "$1" $(region_rgb "$1" 200 300 300 200)
    near "$2" "$3" "$4" 30 110 50 && return 0
    set -- "$1"
    sleep 0.25
  done
  fail "$1: the game does not draw ($(region_rgb "$1" 200 300 300 200))"
}
wait_no_screen() {
  for _ in $(seq 40); do
    [ -z "$(screen_window)" ] && return 0
    sleep 0.25
  done
  fail "the game screen did not close"
}

# Waits for the Games page's blue body in a shot of the given name.
wait_games_page() {
  for _ in $(seq 60); do
    shot "$1"
    set -- "$1" "$2" $(region_rgb "$1" $((WIN_X + 400)) $((WIN_Y + 300)) 200 100)
    near "$3" "$4" "$5" 30 60 120 && return
    sleep 0.25
  done
  fail "$2 ($3 $4 $5)"
}

sleep 1
engine_running && fail "the web engine runs before any page was shown"

# 1. The Games tab: the page's blue body, its yellow game card.
click_at 160 "$FILES_TAB_Y"
wait_games_page games-tab "the games page is not shown"
set -- $(region_rgb games-tab $((WIN_X + 40)) $((WIN_Y + 200)) 200 20)
near "$1" "$2" "$3" 240 180 40 || fail "the game link is not shown ($*)"

# 2. A click on the game's link opens the game screen and the game draws.
xdotool mousemove --sync $((WIN_X + 150)) $((WIN_Y + 170))
sleep 0.5
xdotool click 1
wait_game game-screen
[ -n "$(screen_window)" ] || fail "no game screen window"

# 3. Close returns to the main window.
xdotool mousemove --sync 1240 12 click 1
wait_no_screen
sleep 0.5
shot after-close
set -- $(region_rgb after-close $((WIN_X + 400)) $((WIN_Y + 300)) 200 100)
near "$1" "$2" "$3" 30 60 120 || fail "the games page is not back after Close ($*)"

# 4. A .swf double-clicked in the file list plays in the game screen; Escape
# closes it, with the keyboard focus in the game.
click_at 100 "$FILES_TAB_Y"
sleep 0.5
shot files-tab
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"
wait_game swf-from-list
xdotool windowfocus --sync "$(screen_window)" key Escape
wait_no_screen

# 5. Left alone, the engine is given back: its process ends, and the Games
# tab opened again shows its page as the first time.
click_at 30 "$FILES_TAB_Y"
for _ in $(seq 40); do
  engine_running || break
  sleep 0.25
done
engine_running && fail "the web engine still runs with no page shown"
click_at 160 "$FILES_TAB_Y"
wait_games_page games-again "the games page is not shown again"

# 6. An engine process that dies takes only the pages with it: the program
# goes on, says so, and the tab shown again brings the page back.
pkill -KILL -P "$APP_PID" -f zarvel-web || fail "no engine process to end"
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with its engine"
grep -q "web engine: its process ended" "$WORK/app.log" || fail "the program did not say the engine ended"
click_at 30 "$FILES_TAB_Y"
sleep 0.5
click_at 160 "$FILES_TAB_Y"
wait_games_page games-after-crash "the games page is not back after the engine died"

echo "ok: screenshots in $SHOTS"
