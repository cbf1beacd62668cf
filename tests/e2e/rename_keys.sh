#!/bin/sh
# The rename dialog opened from the file popup with the keyboard (Down to
# "Rename Files", Enter) shows no question: the Enter that chose the command
# is not taken for an Enter in its name box. Format All then renames nine
# messy names by the checked rules and leaves "!!!.mp3", which the rules would
# turn into the hidden ".mp3", as it is.
set -u
. "$(dirname "$0")/lib/common.sh"

mkdir -p "$WORK/media"
for f in '!!!.mp3' 'a_first_song.mp3' 'b-second-take.mp3' 'c (live).mp3' 'd tom and jerry.mp3' \
  'e#hash$tag.mp3' 'f__double__under.mp3' 'g.dots.in.name.mp3' "h's apostrophe, comma.mp3" 'i [bracket].mp3'; do
  printf '%s' "$f" >"$WORK/media/$f"   # each file holds its first name
done

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
printf '%s\r\n' "Convert 'And' to Symbol" "Convert Full Stops '.' to Spaces" "Convert Brackets ( ) to Spaces" \
  "Remove Other Symbols  '  \` ! @ # \$ % etc " "Remove Apostrophes and Comas  '," "Separate Dashes  '  -  '" \
  "Convert Underscores '_'  to Spaces" "Make First Character of each Word UpperCase" "Preview with Options" \
  >"$WORK/app/RenameOpt.ini"
start_program

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
wait_visible() {
  for _ in $(seq 50); do
    id=$(visible "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
answer_return() {  # the box captioned $1, answered with its default button
  box=$(wait_visible "$1") || fail "no box '$1' appeared"
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key Return
}

click_at 100 "$FILES_TAB_Y"
sleep 0.5
ROW2_Y=$(((FILE_LIST_ROW1_Y + FILE_LIST_ROW3_Y) / 2))
click_at "$FILE_LIST_X" "$ROW2_Y" 3   # right-click a_first_song.mp3
sleep 0.5
# Play, Refresh List, Use Large Text, Add to Playlist, Rename Files.
xdotool key --delay 80 Down Down Down Down Down Return
dialog=$(wait_visible '^Rename File/s$') || fail "the rename dialog did not appear"
sleep 1
shot rename-dialog-by-keys
[ -z "$(visible '^Question$')" ] || fail "a question was asked as the dialog opened"
[ -f "$WORK/media/a_first_song.mp3" ] || fail "a file was renamed as the dialog opened"

# Format All, in the dialog's bottom box.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove --sync $((X + 468)) $((Y + 444)) click 1
answer_return '^Question$'          # Format Rename All 10 Files?
answer_return '^Zarvel$'            # Finished Formatting All File Names..
for _ in $(seq 50); do
  [ -z "$(visible '^Rename File/s$')" ] && break
  sleep 0.1
done
shot rename-after-format-all

expected='!!!.mp3
A First Song.mp3
B - Second - Take.mp3
C Live.mp3
D Tom & Jerry.mp3
Ehashtag.mp3
F Double Under.mp3
G Dots In Name.mp3
Hs Apostrophe Comma.mp3
I Bracket.mp3'
got=$(cd "$WORK/media" && ls -A | LC_ALL=C sort)
[ "$got" = "$(echo "$expected" | LC_ALL=C sort)" ] || fail "the folder holds: $got"
[ "$(cat "$WORK/media/!!!.mp3")" = '!!!.mp3' ] || fail "!!!.mp3 is not the file it was"
[ "$(cat "$WORK/media/D Tom & Jerry.mp3")" = 'd tom and jerry.mp3' ] || fail "the renamed file is not the one it was"

echo "ok: screenshots in $SHOTS"
