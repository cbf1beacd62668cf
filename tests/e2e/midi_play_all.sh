#!/bin/sh
# A two-track MIDI file plays in the real window through the synthesiser:
# its time shows and runs, the seek bar moved to the middle seeks there, and
# at its end play-all goes on to the next file of the list.
set -u
. "$(dirname "$0")/lib/common.sh"

bytes() { for b in "$@"; do printf "\\$(printf %03o "$b")"; done; }
# A format-1 file: a tempo track (120 a minute) and a track of $1 quarter notes.
midi_file() {
  ticks=$(($1 * 480)) notes=$((3 + $1 * 8 + 4))
  {
    bytes 77 84 104 100 0 0 0 6 0 1 0 2 1 224
    bytes 77 84 114 107 0 0 0 13 0 255 81 3 7 161 32
    bytes $(((ticks >> 14) | 128)) $((((ticks >> 7) & 127) | 128)) $((ticks & 127)) 255 47 0
    bytes 77 84 114 107 0 0 $((notes >> 8)) $((notes & 255)) 0 192 0
    i=0
    while [ "$i" -lt "$1" ]; do
      bytes 0 144 $((60 + i % 12)) 100 131 96 $((60 + i % 12)) 0
      i=$((i + 1))
    done
    bytes 0 255 47 0
  } >"$2"
}

mkdir -p "$WORK/media"
midi_file 240 "$WORK/media/a-tune.mid"  # 120 s and the last note's release
ffmpeg -v error -y -f lavfi -i "color=c=red:size=320x240:rate=25:duration=20" \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$WORK/media/b-red.mp4" || fail "ffmpeg"

start_display
install_program
start_program "$WORK/media/a-tune.mid"

BAR_Y=$((WIN_H - 71))  # the seek bar along the top of the button strip
# Checksum of the time label's pixels.
time_sum() {
  convert "$SHOTS/$1.png" -crop "110x14+$((WIN_X + 326))+$((WIN_Y + WIN_H - 52))" +repage -colorspace gray -format '%#' info:
}
# The middle of the seek bar's thumb, light on the dark bar: the light run
# of the bar's middle row.
thumb_x() {
  convert "$SHOTS/$1.png" -crop "${WIN_W}x1+$WIN_X+$((WIN_Y + BAR_Y))" +repage -colorspace gray txt:- |
    awk 'NR > 1 { split($0, p, /[,:(]/); if (p[4] + 0 > 150) { s += p[1]; n++ } } END { print n ? int(s / n) : -1 }'
}
centre_red() {
  set -- $(region_rgb "$1" $((WIN_X + WIN_W / 2 - 60)) $((WIN_Y + WIN_H / 2 - 60)) 120 80)
  [ "$1" -gt 150 ] && [ "$2" -lt 90 ] && [ "$3" -lt 90 ]
}

sleep 2.2
shot midi-playing
sleep 1
shot midi-playing-later
[ "$(time_sum midi-playing)" != "$(time_sum midi-playing-later)" ] || fail "the time does not run"
centre_red midi-playing && fail "the MIDI file shows a picture"
# Drags the seek bar's thumb to x = $1; the seek comes a second after the
# last movement. The thumb (14 pixels wide) steps 7 pixels a second here, so
# a press a little ahead of its middle finds it where it was or one step on.
drag_thumb() {
  shot "before-drag-$1"
  x0=$(thumb_x "before-drag-$1")
  [ "$x0" -ge 0 ] || fail "no thumb on the seek bar"
  x0=$((x0 + 4))
  xdotool mousemove --sync $((WIN_X + x0)) $((WIN_Y + BAR_Y))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  for step in 1 2 3 4 5; do
    xdotool mousemove --sync $((WIN_X + x0 + step * ($1 - x0) / 5)) $((WIN_Y + BAR_Y))
    sleep 0.05
  done
  shot "dragging-$1"
  xdotool mouseup 1
  sleep 1.6
}
[ "$(thumb_x midi-playing-later)" -lt 60 ] || fail "the seek bar's thumb is not near the start"

drag_thumb $((WIN_W / 2))
shot midi-seeked
x1=$(thumb_x midi-seeked)
[ "$x1" -gt $((WIN_W / 2 - 60)) ] && [ "$x1" -lt $((WIN_W / 2 + 40)) ] ||
  fail "the seek bar's thumb is not in the middle after the seek ($x1)"
[ "$(time_sum midi-seeked)" != "$(time_sum midi-playing-later)" ] || fail "the time did not follow the seek"

# Near the end, then the next file of the list, a red video, plays on the
# Screen tab.
drag_thumb $((WIN_W - 20))
shot midi-near-end
for _ in $(seq 60); do
  sleep 0.25
  shot midi-next-file
  centre_red midi-next-file && { echo "ok: screenshots in $SHOTS"; exit 0; }
done
fail "play-all did not go on to the next file after the MIDI file"
