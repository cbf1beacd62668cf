#!/bin/sh
# The program under a German desktop (LANG=de_DE.UTF-8): the menu bar and its
# menus read in German, a message box is German, and the settings files the
# same choices leave are byte for byte those of an English run. Screenshots
# of the main window and the rename dialog in German, Russian and Japanese
# are left in the screenshot folder (translation-<language>-*.png).
set -u
[ -n "${ZARVEL_SESSION_BUS:-}" ] || exec env ZARVEL_SESSION_BUS=1 dbus-run-session -- "$0" "$@"
. "$(dirname "$0")/lib/common.sh"
. "$(dirname "$0")/lib/atspi.sh"

mkdir -p "$WORK/media"
ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=5" \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p "$WORK/media/Some_Film.mp4" || fail "ffmpeg"

start_display
start_accessibility
install_program

# One run: the Files tab on the media folder, large text chosen from the
# Options menu, the CD loader's message, then Exit. $1 is the language's
# LANG, $2 and $3 the captions of "Use Large Text" and "Load Audio CD...",
# $4 the message's text.
run() {
  rm -f "$WORK/app/"*.ini
  printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
  LANG=$1 LANGUAGE= start_program
  a11y press "$2" || fail "$1: no item \"$2\""
  # The box runs its own loop inside the command, so the press is answered
  # only once the box closes.
  a11y press "$3" >/dev/null 2>&1 &
  press=$!
  for _ in $(seq 50); do a11y dump 2>/dev/null | grep -qF "$4" && break; sleep 0.2; done
  a11y dump 2>/dev/null | grep -qF "$4" || fail "$1: the message box does not read \"$4\""
  a11y press OK || fail "$1: the message box has no OK button"
  wait "$press"
  sleep 0.5
  exit_by_menu
  mkdir -p "$WORK/files-$1"
  cp "$WORK/app/"*.ini "$WORK/files-$1/"
}

run C.UTF-8 "Use Large Text" "Load Audio CD..." "No CD 'Compact Disc' Found.."

# German: the menu bar's titles and the File menu's items.
rm -f "$WORK/app/"*.ini
LANG=de_DE.UTF-8 LANGUAGE= start_program
for title in Datei Optionen Hilfe; do
  a11y where "$title" >/dev/null || fail "the menu bar has no \"$title\""
done
click_at 18 10
sleep 0.5
shot translation-de-file-menu
items=$(a11y items "Adresse öffnen...") || fail "the File menu has no \"Adresse öffnen...\""
for item in "Audio-CD laden..." "Video-DVD laden..." "Beenden          F4"; do
  printf '%s\n' "$items" | grep -q "^$item|" || fail "the File menu has no \"$item\": $items"
done
xdotool key Escape
sleep 0.3
exit_by_menu

run de_DE.UTF-8 "Große Schrift verwenden" "Audio-CD laden..." "Keine CD „Compact Disc“ gefunden.."

for f in "$WORK/files-C.UTF-8/"*.ini; do
  cmp "$f" "$WORK/files-de_DE.UTF-8/$(basename "$f")" || fail "$(basename "$f") differs from the English run's"
done
[ "$(ls "$WORK/files-C.UTF-8")" = "$(ls "$WORK/files-de_DE.UTF-8")" ] || fail "the runs left different files"
grep -q "^Use Large Text" "$WORK/files-de_DE.UTF-8/Options.ini" || fail "the German run's choice is not in Options.ini"

# Screenshots: the main window on its Files tab and the rename dialog.
# $1 the language's LANG, $2 the rename dialog's title in it.
screenshots() {
  rm -f "$WORK/app/"*.ini
  printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
  LANG=$1 LANGUAGE= start_program
  # The Files tab by the keyboard (the tabs' widths follow their captions).
  xdotool windowfocus --sync "$WIN" key --delay 100 shift+Tab Right
  sleep 0.5
  click_at $FILE_LIST_X $FILE_LIST_ROW1_Y
  sleep 0.5
  name=${1%%_*}
  shot "translation-$name-main"
  click_at $FILE_LIST_X $FILE_LIST_ROW1_Y 3
  sleep 0.5
  xdotool key --delay 80 Down Down Down Down Down Return  # the file popup's "Rename Files"
  dialog=""
  for _ in $(seq 100); do
    # The dialog by its designed width (554): xdotool's patterns miss
    # some scripts' titles.
    dialog=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
      [ "$w" != "$WIN" ] && xwininfo -id "$w" 2>/dev/null | grep -q 'Width: 554$' && echo "$w"
    done | head -n1)
    [ -n "$dialog" ] && [ "$(xdotool getwindowname "$dialog")" = "$2" ] && break
    dialog=""
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "$1: the rename dialog did not open"
  sleep 0.8
  import -window "$dialog" "$SHOTS/translation-$name-rename.png" || fail "screenshot of the rename dialog"
  xdotool windowfocus --sync "$dialog" key Escape
  sleep 0.5
  exit_by_menu
}
screenshots de_DE.UTF-8 "Datei(en) umbenennen"
screenshots ru_RU.UTF-8 "Переименование файлов"
screenshots ja_JP.UTF-8 "ファイル名の変更"
echo "PASS"
