#!/bin/sh
# The Files tab's lists are drawn in the list colour with black text, under
# the default palette and under a dark desktop theme (qt6ct's "darker" colour
# scheme with the Fusion style), where the theme's own text would be white.
set -u
. "$(dirname "$0")/lib/common.sh"

start_display
install_program
mkdir -p "$WORK/media"
for n in alpha bravo charlie; do : > "$WORK/media/$n.mp3"; done
printf '%s\r\n' "$WORK/media" > "$WORK/app/History.ini"
printf 'alpha.mp3\r\n' > "$WORK/media/PlayList.zrpl"
printf 'Show PlayList\r\n' > "$WORK/app/Options.ini"

# Regions relative to the window (from its layout): blank parts of the folder
# list, the file list and the playlist.
check() {  # screenshot name
  pic=$1-$NAME
  # List colour 0xEED0BB is BGR: red 187, green 208, blue 238.
  for region in "20 300 150 60" "300 300 150 100" "600 300 150 100"; do
    set -- $region
    rgb=$(region_rgb "$pic" $((WIN_X + $1)) $((WIN_Y + $2)) "$3" "$4")
    set -- $rgb
    [ $(( ($1 - 187) * ($1 - 187) + ($2 - 208) * ($2 - 208) + ($3 - 238) * ($3 - 238) )) -lt 300 ] \
      || fail "$NAME: a list is drawn in $rgb, not the list colour (at $region)"
  done
  # The darkest pixel of the first row of the file list and of the playlist:
  # black text, not the theme's white.
  for x in 245 528; do
    darkest=$(convert "$SHOTS/$pic.png" -crop "60x14+$((WIN_X + x))+$((WIN_Y + 106))" +repage \
      -colorspace Gray -format '%[fx:int(255 * minima)]' info:)
    [ "$darkest" -lt 60 ] || fail "$NAME: a list's text is not black (darkest $darkest at x $x)"
  done
}

run() {  # name
  NAME=$1
  start_program
  sleep 1
  click_at 100 "$FILES_TAB_Y"
  sleep 0.7
  shot "files-$NAME"
  check files
  kill "$APP_PID"; wait "$APP_PID" 2>/dev/null
}

run default
mkdir -p "$HOME/.config/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
  > "$HOME/.config/qt6ct/qt6ct.conf"
QT_QPA_PLATFORMTHEME=qt6ct run dark
echo "ok: screenshots in $SHOTS"
