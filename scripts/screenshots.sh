#!/bin/sh
# Takes the screenshots that the AppStream metainfo shows, of the real program:
# it plays a generated video under a private Xvfb, and its main window is taken
# with ImageMagick's `import` on the Screen tab and on the Files tab.
# Usage: screenshots.sh [PROGRAM [OUTDIR]]   (default: build/zarvel/zarvel, build/screenshots)
# Needs Xvfb, xdotool, ffmpeg and ImageMagick (scripts/packages-test.txt).
# The files are named as the metainfo's screenshot addresses end: screen.png, files.png.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$here/build/zarvel/zarvel}")
out=${2:-$here/build/screenshots}
[ -x "$program" ] || { echo "screenshots.sh: no program at $program" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/zarvel-shots.XXXXXX")
xvfb=""
app=""
finish() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP
die() { echo "screenshots.sh: $*" >&2; [ -s "$work/app.log" ] && tail -n 20 "$work/app.log" >&2; exit 1; }

# The program runs from a copy of its folder, so its settings stay in the copy,
# with a home and runtime folder of its own and no session bus.
cp -r "$(dirname "$program")" "$work/app"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# A folder of media to show: a colourful video that plays, and a few more files.
videos="$work/Videos"
mkdir -p "$videos"
ffmpeg -v error -f lavfi -i "mandelbrot=size=640x360:rate=25" -f lavfi -i "sine=frequency=440" -t 30 \
  -c:v libx264 -preset ultrafast -crf 30 -pix_fmt yuv420p -c:a aac -shortest "$videos/Mandelbrot.mp4" \
  || die "ffmpeg could not make the video"
ffmpeg -v error -f lavfi -i "testsrc2=size=320x180:rate=25" -t 2 -c:v libx264 -preset ultrafast \
  -pix_fmt yuv420p "$videos/Test Pattern.mkv" || die "ffmpeg could not make a video"
for tone in "220 Low Tone" "440 Concert A" "880 High Tone"; do
  ffmpeg -v error -f lavfi -i "sine=frequency=${tone%% *}" -t 2 -c:a libvorbis "$videos/${tone#* }.ogg" \
    || die "ffmpeg could not make a sound"
done

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || die "Xvfb did not start"
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

(cd "$work" && exec "$work/app/$(basename "$program")" "$videos/Mandelbrot.mp4") >"$work/app.log" 2>&1 &
app=$!
win=""
for _ in $(seq 200); do
  win=$(xdotool search --name '^Zarvel v' 2>/dev/null | head -n1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || die "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$win")"

# Mean brightness (0..255) of the middle of a picture of the window.
middle_light() {
  convert "$1" -gravity center -crop 40%x40%+0+0 +repage -colorspace Gray -scale 1x1\! -format '%[fx:int(255*r)]' info:
}

# The Screen tab, once the video shows and has played a few seconds.
shown=0
for _ in $(seq 80); do
  import -window "$win" "$out/screen.png" || die "import could not take the window"
  [ "$(middle_light "$out/screen.png")" -gt 60 ] && { shown=1; break; }
  sleep 0.25
done
[ "$shown" = 1 ] || die "the video did not show"
sleep 3
import -window "$win" "$out/screen.png" || die "import could not take the window"

# The Files tab (its tab beside Screen's), the playing file selected in its folder.
xdotool mousemove --sync $((X + 97)) $((Y + 34)) click 1
sleep 1
import -window "$win" "$out/files.png" || die "import could not take the window"
echo "screenshots of ${WIDTH}x${HEIGHT} in $out: screen.png files.png"
