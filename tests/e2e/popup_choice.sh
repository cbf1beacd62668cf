#!/bin/sh
# The file popup's Delete acts on the entry it was opened on: with play-all on,
# b-two.wav is right-clicked while a-one.wav plays, and while the question is
# open the chain moves the selection on to c-three.wav; Yes trashes b-two.wav
# and no other file.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
for f in a-one b-two c-three d-four; do
  ffmpeg -v error -y -f lavfi -i "sine=frequency=440:duration=2" "$WORK/media/$f.wav" || fail "ffmpeg $f"
done
# Distinct contents, so a checksum tells the files apart.
printf 'x' >>"$WORK/media/c-three.wav"
printf 'xx' >>"$WORK/media/d-four.wav"
sums() { (cd "$WORK/media" && md5sum a-one.wav c-three.wav d-four.wav); }
before=$(sums)

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program

ROW2_Y=$(((FILE_LIST_ROW1_Y + FILE_LIST_ROW3_Y) / 2))
# Mean red of a file-list row: the selection's highlight differs from the list colour.
row_red() { set -- $(region_rgb "$1" $((WIN_X + FILE_LIST_X - 60)) $((WIN_Y + $2 - 5)) 120 10); echo "$1"; }

click_at 100 "$FILES_TAB_Y"
sleep 0.5
double_click_at "$FILE_LIST_X" "$FILE_LIST_ROW1_Y"   # a-one.wav plays; the chain goes on from the selection
sleep 0.5
click_at "$FILE_LIST_X" "$ROW2_Y" 3                   # right-click b-two.wav
sleep 0.5
shot choice-popup
# Play, Refresh List, Use Large Text, Add to Playlist, Rename Files, Delete File to Recycle Bin.
xdotool key --delay 80 Down Down Down Down Down Down Return
question=$(wait_for_window '^Question$') || fail "no question was asked"
shot choice-question
row3_asked=$(row_red choice-question "$FILE_LIST_ROW3_Y")

# a-one.wav ends, and a second later the chain plays the entry after the
# selected one: c-three.wav, which it selects.
moved=""
for _ in $(seq 40); do
  sleep 0.25
  shot choice-chain-moved
  change=$(($(row_red choice-chain-moved "$FILE_LIST_ROW3_Y") - row3_asked))
  [ "${change#-}" -gt 20 ] && { moved=yes; break; }
done
[ -n "$moved" ] || fail "the chain did not move the selection to c-three.wav while the question was open"

xdotool windowfocus --sync "$question" 2>/dev/null
xdotool key Return   # Yes, the default button
for _ in $(seq 40); do
  [ -f "$WORK/media/b-two.wav" ] || break
  sleep 0.1
done
sleep 0.5
shot choice-after
[ -f "$HOME/.local/share/Trash/files/b-two.wav" ] || fail "b-two.wav is not in the trash"
[ ! -e "$WORK/media/b-two.wav" ] || fail "b-two.wav is still in the folder"
[ "$(sums)" = "$before" ] || fail "another file changed: $(sums)"
[ "$(ls "$WORK/media" | wc -l)" -eq 3 ] || fail "the folder holds $(ls "$WORK/media")"
[ "$(ls "$HOME/.local/share/Trash/files")" = "b-two.wav" ] || fail "the trash holds $(ls "$HOME/.local/share/Trash/files")"

echo "ok: screenshots in $SHOTS"
