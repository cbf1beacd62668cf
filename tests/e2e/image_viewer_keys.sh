#!/bin/sh
# The image viewer in the real window: an animated GIF opened from the
# command line plays its frames; the keys page the folder's pictures as the
# arrow buttons do (wrapping at both ends), Home and End go to the first and
# the last, F and F11 go full screen and back, and Escape closes the viewer.
# A picture that cannot be read shows its error box over the viewer, which
# stays open behind it with its plain caption.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
for p in a:red b:lime c:blue; do
  convert -size 240x160 "xc:${p#*:}" "$WORK/media/${p%%:*}.jpg" || fail "convert ${p%%:*}.jpg"
done
# Two frames of 0.4 s each, looping for ever. The list's mask shows no GIF:
# the viewer's list is the three JPEGs, at whose first entry it starts.
convert -delay 40 -size 240x160 xc:yellow xc:magenta -loop 0 "$WORK/media/anim.gif" || fail "convert anim.gif"

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program "$WORK/media/anim.gif"
viewer=$(wait_for_window '^Zarvel - Image Viewer') || fail "the viewer did not open"
sleep 0.5

# The colour at the middle of the viewer's picture box, as a name.
picture_colour() {  # shot
  eval "$(xdotool getwindowgeometry --shell "$viewer")"
  set -- $(region_rgb "$1" $((X + WIDTH / 2 - 20)) $((Y + 25 + (HEIGHT - 86) / 2 - 20)) 40 40)
  awk -v r="$1" -v g="$2" -v b="$3" 'BEGIN {
    hi = 170; lo = 90
    if (r > hi && g > hi && b < lo) print "yellow"
    else if (r > hi && g < lo && b > hi) print "magenta"
    else if (r > hi && g < lo && b < lo) print "red"
    else if (r < lo && g > hi && b < lo) print "lime"
    else if (r < lo && g < lo && b > hi) print "blue"
    else print r "," g "," b }'
}
caption() { xdotool getwindowname "$viewer"; }

# The animation advances: both frames are seen within 3 s, in turn.
seen=
n=0
for _ in $(seq 30); do
  n=$((n + 1))
  shot "viewer-gif-$n"
  c=$(picture_colour "viewer-gif-$n")
  case "$seen" in *"$c"*) ;; *) seen="$seen $c" ;; esac
  case "$seen" in *yellow*magenta* | *magenta*yellow*) break ;; esac
  sleep 0.1
done
case "$seen" in *yellow*magenta* | *magenta*yellow*) ;; *) fail "the GIF did not play its frames: saw$seen" ;; esac
[ "$(caption)" = "Zarvel - Image Viewer :1/3" ] || fail "the GIF's caption reads '$(caption)'"

xdotool windowfocus --sync "$viewer"
# Each key, the caption it leads to and the colour then shown.
step=0
for k in Right:2:lime Right:3:blue space:1:red Left:3:blue Prior:2:lime Next:3:blue BackSpace:2:lime \
  Home:1:red End:3:blue End:3:blue Home:1:red; do
  step=$((step + 1))
  key=${k%%:*} rest=${k#*:}
  xdotool key "$key"
  for _ in $(seq 20); do
    [ "$(caption)" = "Zarvel - Image Viewer :${rest%%:*}/3" ] && break
    sleep 0.1
  done
  [ "$(caption)" = "Zarvel - Image Viewer :${rest%%:*}/3" ] || fail "$key (step $step): the caption reads '$(caption)'"
  sleep 0.2
  shot "viewer-key-$step-$key"
  [ "$(picture_colour "viewer-key-$step-$key")" = "${rest#*:}" ] ||
    fail "$key (step $step): $(picture_colour "viewer-key-$step-$key") shown, not ${rest#*:}"
done

# F goes full screen, F11 comes back to the window as it was.
eval "$(xdotool getwindowgeometry --shell "$viewer")"
windowed="$WIDTH x $HEIGHT"
geometry_is() {  # what, "W x H"
  for _ in $(seq 30); do
    eval "$(xdotool getwindowgeometry --shell "$viewer")"
    [ "$WIDTH x $HEIGHT" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$1: the viewer is $WIDTH x $HEIGHT, not $2"
}
xdotool key f
geometry_is "F" "1280 x 800"
sleep 0.3
shot viewer-full-screen
[ "$(picture_colour viewer-full-screen)" = red ] || fail "full screen shows $(picture_colour viewer-full-screen)"
xdotool key Right
sleep 0.4
shot viewer-full-screen-next
[ "$(picture_colour viewer-full-screen-next)" = lime ] || fail "Right in full screen shows $(picture_colour viewer-full-screen-next)"
xdotool key F11
geometry_is "F11" "$windowed"

xdotool key Escape
for _ in $(seq 30); do
  [ -z "$(xdotool search --onlyvisible --name '^Zarvel - Image Viewer' 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Zarvel - Image Viewer' 2>/dev/null)" ] ||
  fail "Escape did not close the viewer"

# A broken picture, handed to the running program as a desktop would.
printf 'not a picture' >"$WORK/media/broken.jpg"
(cd "$WORK" && "$APP" "$WORK/media/broken.jpg") >>"$WORK/app.log" 2>&1
box=
for _ in $(seq 50); do
  box=$(xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null | head -n1)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "no error box for the broken picture"
sleep 0.3
shot viewer-broken-picture
shown=$(xdotool search --onlyvisible --name '^Zarvel - Image Viewer' 2>/dev/null | head -n1)
[ -n "$shown" ] || fail "the error box came with no viewer behind it"
xprop -id "$box" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$shown")" ||
  fail "the error box does not belong to the viewer: $(xprop -id "$box" WM_TRANSIENT_FOR)"
[ "$(xdotool getwindowname "$shown")" = "Zarvel - Image Viewer" ] ||
  fail "behind the error box the viewer reads '$(xdotool getwindowname "$shown")'"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 30); do
  [ -z "$(xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null)" ] && break
  sleep 0.1
done
[ -z "$(xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null)" ] || fail "the error box did not close"
[ -n "$(xdotool search --onlyvisible --name '^Zarvel - Image Viewer' 2>/dev/null)" ] ||
  fail "the viewer went with the error box"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
echo "image viewer keys: the GIF played ($seen), $step keys paged, full screen and back, Escape closed"
