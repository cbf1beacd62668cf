#!/bin/sh
# Installs the Debian package as a user would (apt install ./zarvel_*.deb) and
# checks the player it gives: its libraries all resolve, including the ones it
# opens on first use; it starts from its desktop entry and plays a video (the
# picture shows and the time moves on); a file opened through the desktop's
# default application for its type goes to the same player. Meant for a
# throwaway Debian machine or root file system (it installs the package, then
# Xvfb, xdotool, ImageMagick, ffmpeg and gio to drive it); run as root or as a
# user with sudo.
# Usage: deb-install-check.sh DEB [SHOTS-DIR]
# Its last line reads "N passed, N failed"; it exits 0 only if none failed.
set -u
[ $# -ge 1 ] && [ -f "$1" ] || { echo "usage: deb-install-check.sh DEB [SHOTS-DIR]" >&2; exit 2; }
deb=$(realpath "$1")
shots=${2:-$PWD/deb-check-shots}
mkdir -p "$shots" && shots=$(cd "$shots" && pwd)
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
work=$(mktemp -d)
passed=0 failed=0
xvfb=""

finish() {
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = /usr/lib/zarvel/zarvel ] && kill "${p#/proc/}" 2>/dev/null
  done
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
  echo "$passed passed, $failed failed"
}
trap finish EXIT
ok() { passed=$((passed + 1)); echo "ok: $*"; }
bad() { failed=$((failed + 1)); echo "FAILED: $*"; }
# A failure that leaves nothing further to check.
stop() { bad "$@"; [ -s "$work/app.log" ] && tail -n 20 "$work/app.log"; exit 1; }
apt_install() {
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 "$@"
}

# The package alone: what its Depends bring must be enough (no recommends).
$sudo_cmd apt-get update -qq >"$work/apt.log" 2>&1 || stop "apt-get update: $(tail -5 "$work/apt.log")"
apt_install "$deb" >"$work/apt.log" 2>&1 || stop "apt install $deb: $(tail -20 "$work/apt.log")"
version=$(dpkg-query -W -f='${Version}' zarvel)
ok "apt installed zarvel $version ($(grep -c '^Setting up' "$work/apt.log") packages set up)"
missing=$(ldd /usr/lib/zarvel/zarvel /usr/lib/zarvel/zarvel-web /usr/lib/zarvel/zarvel-metafile /usr/lib/zarvel/zarvel_web.so |
  grep 'not found')
[ -z "$missing" ] && ok "every linked library resolves" || bad "libraries not found: $missing"
for lib in libmpv.so.2 libfluidsynth.so.3; do
  /sbin/ldconfig -p | grep -q "$lib " && ok "$lib, opened on first use, is installed" || bad "$lib is not installed"
done
ls /usr/share/sounds/sf2/*.sf2 >/dev/null 2>&1 && ok "a General MIDI sound font is installed" || bad "no sound font"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY zarvel --version 2>&1)
[ "$said" = "zarvel $version" ] && ok "zarvel --version on the PATH: $said" || bad "zarvel --version: $said"

# The tools that drive a real window, installed only now.
apt_install xvfb xauth xdotool x11-utils imagemagick ffmpeg libglib2.0-bin >"$work/apt.log" 2>&1 ||
  stop "installing the test tools: $(tail -20 "$work/apt.log")"
mkdir -p "$work/media"
for c in red lime; do
  ffmpeg -v error -f lavfi -i "color=c=$c:size=320x180:rate=25:duration=30" -c:v libx264 -preset ultrafast \
    -pix_fmt yuv420p "$work/media/$c.mp4" || stop "ffmpeg"
done
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || stop "Xvfb did not start"
DISPLAY=:$(head -n1 "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY

# Waits up to 30 s for the window's middle to show a video of one colour, the
# channel lit being 1 (red) or 2 (green); NAME names the screenshot.
shows() {  # NAME CHANNEL
  for _ in $(seq 120); do
    import -window root "$shots/$1.png" 2>/dev/null
    set -- "$1" "$2" $(convert "$shots/$1.png" -crop "120x80+$((X + W / 2 - 60))+$((Y + H / 2 - 40))" +repage \
      -scale 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    eval "lit=\${$(($2 + 2))}"
    [ "$lit" -gt 150 ] && [ $(($3 + $4 + $5 - lit)) -lt 120 ] && return 0
    sleep 0.25
  done
  echo "  the window's middle shows $3 $4 $5" >&2
  return 1
}
players() {
  n=0
  for p in /proc/[0-9]*; do [ "$(readlink "$p/exe" 2>/dev/null)" = /usr/lib/zarvel/zarvel ] && n=$((n + 1)); done
  echo "$n"
}

# Started from its desktop entry, as a menu starts it.
entry=/usr/share/applications/io.github.zarvel.Zarvel.desktop
gio launch "$entry" "$work/media/red.mp4" >"$work/app.log" 2>&1 || stop "gio launch: $(cat "$work/app.log")"
win=""
for _ in $(seq 300); do
  win=$(xdotool search --name '^Zarvel v' 2>/dev/null | head -n1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || stop "no window after gio launch of $entry"
eval "$(xdotool getwindowgeometry --shell "$win")"
W=$WIDTH H=$HEIGHT
ok "gio launch of the desktop entry opened the window \"$(xdotool getwindowname "$win")\""
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$win" WM_CLASS | grep -q "\"$class\"\$" && ok "its WM_CLASS names the entry's StartupWMClass $class" ||
  bad "WM_CLASS $(xprop -id "$win" WM_CLASS), the entry's StartupWMClass $class"
shows from-entry 1 && ok "it shows the video given to the entry" || stop "the video given to the entry does not show"
# Playing, not a still picture: the seek bar and the time move on (compared
# once the time is first shown, a second or so after the picture).
bar() { import -window root -crop "${W}x60+$X+$((Y + H - 80))" +repage "$shots/$1.png" 2>/dev/null; }
sleep 1.5
bar bar-before
sleep 2.5
bar bar-after
moved=$(compare -metric AE "$shots/bar-before.png" "$shots/bar-after.png" null: 2>&1)
[ "${moved%%[!0-9]*}" -gt 20 ] 2>/dev/null && ok "it plays: the seek bar and the time move ($moved pixels)" ||
  bad "the seek bar and the time stand still ($moved pixels changed)"

# The desktop's default application for MP4 video, opening another file.
gio mime video/mp4 io.github.zarvel.Zarvel.desktop >"$work/gio.log" 2>&1 || bad "gio mime: $(cat "$work/gio.log")"
gio open "$work/media/lime.mp4" >>"$work/gio.log" 2>&1 || bad "gio open: $(cat "$work/gio.log")"
shows gio-open 2 && ok "gio open of an MP4 file plays it in the player" || bad "gio open: the file does not show"
sleep 1
[ "$(players)" = 1 ] && ok "one player runs" || bad "$(players) players run"
