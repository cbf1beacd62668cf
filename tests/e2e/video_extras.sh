#!/bin/sh
# A film kept as users keep it, played in the real window under openbox with
# real keys and clicks: the subtitle file beside it shows on the picture; the
# Screen tab's popup chooses the film's own subtitles instead; "]" makes the
# time run faster than the clock; the desktop's screen saver is held off
# while the film plays and let go on a pause; the seek bar tells the time
# under the pointer; and the film closed in its middle opens there again.
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/atspi.sh"

# Film.mkv: 90 s of blue with its own English subtitles, a long line of
# "W"s; Film.srt beside it holds a short "II" for the whole length.
mkdir -p "$WORK/media"
printf '1\n00:00:00,000 --> 00:01:29,000\nWWWWWWWWWWWWWWWWWWWW\n' >"$WORK/own.srt"
printf '1\r\n00:00:00,000 --> 00:01:29,000\r\nII\r\n' >"$WORK/media/Film.srt"
ffmpeg -v error -y -f lavfi -i "color=c=blue:size=640x360:rate=25:duration=90" \
  -f lavfi -i "sine=frequency=440:duration=90" -i "$WORK/own.srt" -map 0 -map 1 -map 2 \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac -c:s srt \
  -metadata:s:s:0 language=eng -disposition:s:0 default "$WORK/media/Film.mkv" || fail "ffmpeg Film.mkv"

start_display
start_openbox
/usr/bin/python3 "$E2E_LIB/fake_screensaver.py" "$WORK/screensaver.log" &
SAVER_PID=$!
trap 'kill $WM_PID $SAVER_PID 2>/dev/null; cleanup' EXIT
for _ in $(seq 50); do grep -q ready "$WORK/screensaver.log" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$WORK/screensaver.log" || fail "the stand-in screen saver did not start"
start_accessibility
trap 'kill $WM_PID $SAVER_PID $ATSPI_PID 2>/dev/null; cleanup' EXIT
export LANGUAGE=en LANG=C.UTF-8
install_program
start_program "$WORK/media/Film.mkv"
# Under openbox the window's corner is where the frame puts it.
eval "$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {print "WIN_X=" $NF} /Absolute upper-left Y/ {print "WIN_Y=" $NF}')"

# The share of white in the lower half of the picture: the subtitles' text.
white_share() {  # shot
  convert "$SHOTS/$1.png" -crop "$((WIN_W - 40))x$((WIN_H / 2 - 80))+$((WIN_X + 20))+$((WIN_Y + WIN_H / 2))" \
    +repage -colorspace gray -threshold 85% -format '%[fx:int(mean * 100000)]' info:
}
# Seconds played, from the time text ("00:01:05 | 00:01:30").
played() {
  a11y text Time | awk -F'[:| ]+' '{print $1 * 3600 + $2 * 60 + $3}'
}
wait_played_over() {  # seconds
  for _ in $(seq 100); do
    p=$(played 2>/dev/null) && [ "${p:-0}" -ge "$1" ] && return 0
    sleep 0.2
  done
  fail "the time did not pass $1 s (at ${p:-nothing})"
}

# 1. The file beside the film is shown by itself: a little white on the blue.
wait_for_colour film-beside 3
sleep 1
shot film-beside
short=$(white_share film-beside)
[ "$short" -gt 20 ] || fail "the subtitle file beside the film does not show (white: $short)"

# 2. The popup, by a right click on the picture: Subtitles, then the film's
# own English track, with the keys of the menu.
click_at $((WIN_W / 2)) $((WIN_H / 2)) 3
sleep 0.5
shot popup
a11y items "Film.srt" >"$WORK/subs.txt" || fail "the popup's Subtitles items are not on the accessibility tree"
grep -q '^None|enabled|-$' "$WORK/subs.txt" && grep -q '^English|enabled|-$' "$WORK/subs.txt" &&
  grep -q '^Film.srt|enabled|checked$' "$WORK/subs.txt" || fail "Subtitles items: $(cat "$WORK/subs.txt")"
xdotool key Down Right
sleep 0.3
xdotool key Down Return
for i in $(seq 40); do
  sleep 0.25
  shot film-own-track
  long=$(white_share film-own-track)
  [ "$long" -gt $((short * 3)) ] && break
  [ "$i" = 40 ] && fail "the film's own subtitles do not show (white: $long, beside: $short)"
done

# 3. The screen saver is held off while the film plays; a pause lets it go.
grep -q '^Inhibit 1$' "$WORK/screensaver.log" || fail "no Inhibit while the film plays: $(cat "$WORK/screensaver.log")"
xdotool key space
for _ in $(seq 50); do grep -q '^UnInhibit 1$' "$WORK/screensaver.log" && break; sleep 0.1; done
grep -q '^UnInhibit 1$' "$WORK/screensaver.log" || fail "no UnInhibit after a pause: $(cat "$WORK/screensaver.log")"
xdotool key space
for _ in $(seq 50); do grep -q '^Inhibit 2$' "$WORK/screensaver.log" && break; sleep 0.1; done
grep -q '^Inhibit 2$' "$WORK/screensaver.log" || fail "no Inhibit when playing again"

# 4. "]" three times: twice the speed, so 4 s of the clock play about 8 s.
xdotool key bracketright bracketright bracketright
sleep 1
t0=$(played); s0=$(date +%s%N)
sleep 4
t1=$(played); s1=$(date +%s%N)
clock=$(((s1 - s0) / 1000000000))
[ $((t1 - t0)) -ge $((clock * 3 / 2)) ] || fail "at 2x the time ran $((t1 - t0)) s in $clock s of the clock"
xdotool key BackSpace

# 5. The time under the pointer over the seek bar, as a tooltip.
bar_y=$((WIN_H - 19 - 56 + 4))
tip_at() {  # x
  xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + bar_y))
  xdotool mousemove_relative --sync 1 0
  for _ in $(seq 20); do
    sleep 0.2
    t=$(a11y dump | sed -n "s/^ *tool tip '\([^']*\)'.*/\1/p" | head -n1)
    [ -n "$t" ] && { echo "$t"; return 0; }
  done
  return 1
}
left=$(tip_at $((WIN_W / 4))) || fail "no time shown over the seek bar"
shot seek-tip
right=$(tip_at $((WIN_W * 3 / 4))) || fail "no time shown further along the bar"
echo "$left" | grep -Eq '^00:00:[0-9]{2}$' && echo "$right" | grep -Eq '^00:01:0[0-9]$' ||
  fail "times under the pointer: $left at a quarter, $right at three quarters of 90 s"
xdotool mousemove --sync $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2))

# The menu key opens the same popup from the keyboard.
xdotool key Menu
sleep 0.5
a11y items "Full Screen" | grep -q '^Speed|enabled|' || fail "the menu key does not open the Screen tab's popup"
xdotool key Escape
sleep 0.3

# 6. Left in its middle: back to the start, 13 steps of 5 s on, then Exit.
xdotool key Home
for _ in $(seq 13); do xdotool key Right; sleep 0.05; done
# The time text shows where the keys went at once; the player goes there a
# second later, and then the time runs on from it.
wait_played_over 66
left_at=$(played)
exit_by_menu
grep -q 'Film.mkv' "$WORK/app/Resume.ini" || fail "the place was not kept"
start_program "$WORK/media/Film.mkv"
status=$(wait_text File "Resumed at 00:0[01]:[0-9]{2}") || fail "the status panel does not say where the film resumed"
wait_played_over $((left_at - 2))
shot resumed
echo "ok: $status; screenshots in $SHOTS"
