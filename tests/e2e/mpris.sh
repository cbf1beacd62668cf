#!/bin/sh
# The desktop's media controls, through playerctl on a private session bus:
# the status, play-pause (the state follows), the metadata (title and
# length), a position (the time moves on from there), the volume and the next
# file; a tagged song's title, artist, album, track and the cover beside it;
# a song's embedded cover, which wins over the one beside, written out to the
# runtime folder with the picture's own bytes.
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
make_video red "$WORK/media/a-red.mp4" 60
make_video blue "$WORK/media/b-blue.mp4" 60

start_display
install_program
start_program "$WORK/media/a-red.mp4"
wait_for_colour first-file 1

pc() { playerctl -p zarvel "$@" 2>>"$WORK/playerctl.log"; }
# Waits until `pc ARGS` prints the expected text.
expect() {  # expected, args...
  want=$1; shift
  for _ in $(seq 50); do
    [ "$(pc "$@")" = "$want" ] && return 0
    sleep 0.1
  done
  fail "playerctl $*: '$(pc "$@")', not '$want'"
}

expect Playing status
expect a-red.mp4 metadata xesam:title
expect 60000000 metadata mpris:length
pc play-pause
expect Paused status
shot paused
pc play-pause
expect Playing status

# A position: the time moves on from there.
pc position 30
sleep 0.5
p1=$(pc position)
sleep 1.5
p2=$(pc position)
awk -v a="$p1" -v b="$p2" 'BEGIN { exit !(a >= 29.5 && a < 35 && b > a + 0.5) }' ||
  fail "the position did not move on from 30 s ($p1, then $p2)"
shot at-30s

# The volume: set from outside, read back as the player holds it.
pc volume 0.4
expect 0.400000 volume

# The next file of the list plays.
pc next
expect b-blue.mp4 metadata xesam:title
expect Playing status
wait_for_colour next-file 3

# A tagged song with the album's picture beside it.
mkdir -p "$WORK/album"
ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=20" -metadata title="Night Song" \
  -metadata artist="The Testers" -metadata album="Quiet Hours" -metadata track="3/12" \
  "$WORK/album/03 song.mp3" || fail "ffmpeg song"
convert -size 64x64 xc:orange "$WORK/album/cover.jpg" || fail "convert cover"
pc open "file://$WORK/album/03%20song.mp3"
expect "Night Song" metadata xesam:title
expect "The Testers" metadata xesam:artist
expect "Quiet Hours" metadata xesam:album
expect 3 metadata xesam:trackNumber
expect "file://$WORK/album/cover.jpg" metadata mpris:artUrl
pc metadata >"$SHOTS/mpris-metadata.txt"

# The same folder, a song carrying its own cover: that one is shown.
convert -size 48x48 xc:purple "$WORK/embedded.png" || fail "convert embedded cover"
ffmpeg -v error -y -f lavfi -i "sine=frequency=660:duration=20" -i "$WORK/embedded.png" -map 0 -map 1 \
  -c:a libmp3lame -c:v copy -id3v2_version 3 -disposition:v attached_pic -metadata title="Own Cover" \
  "$WORK/album/04 own.mp3" || fail "ffmpeg song with a cover"
pc open "file://$WORK/album/04%20own.mp3"
expect "Own Cover" metadata xesam:title
for _ in $(seq 50); do
  art=$(pc metadata mpris:artUrl)
  case $art in "file://$XDG_RUNTIME_DIR/zarvel/cover-"*.png) break ;; esac
  sleep 0.1
done
case $art in "file://$XDG_RUNTIME_DIR/zarvel/cover-"*.png) ;; *) fail "the embedded cover's address: '$art'" ;; esac
cmp -s "${art#file://}" "$WORK/embedded.png" || fail "$art does not hold the embedded picture"
pc metadata >>"$SHOTS/mpris-metadata.txt"
echo "ok: screenshots in $SHOTS"
