#!/bin/sh
# Metafiles in the real program: a WMF and an EMF saved by a vector editor
# open from the file list by a double click at their natural size in their
# own colours; a WMF that keeps libwmf busy gives "Metafile is not valid"
# within the converter's time limit while the main window keeps repainting
# (it is resized meanwhile and paints its new area).
set -u
. "$(dirname "$0")/lib/common.sh"
fixtures="$(cd "$(dirname "$0")/../fixtures/metafiles" && pwd)"

mkdir -p "$WORK/media"
cp "$fixtures/inkscape-shapes.wmf" "$WORK/media/a-shapes.wmf"
cp "$fixtures/inkscape-shapes.emf" "$WORK/media/b-shapes.emf"
cp "$fixtures/pattern-brush-hang.wmf" "$WORK/media/c-hang.wmf"

start_display
install_program
printf '%s\r\n' "$WORK/media" >"$WORK/app/History.ini"
start_program
sleep 0.3
click_at 100 "$FILES_TAB_Y"
sleep 0.3
ROW2_Y=$(( (FILE_LIST_ROW1_Y + FILE_LIST_ROW3_Y) / 2 ))
# The viewer opens over the middle of the file list: its rows are clicked at
# their right end, which the viewer leaves uncovered.
ROW_X=$((WIN_W - 14))

# Checks that a colour is within 12 of each of r, g, b.
near() {  # "r g b" r g b what
  set -- $1 "$2" "$3" "$4" "$5"
  awk -v r="$1" -v g="$2" -v b="$3" -v R="$4" -v G="$5" -v B="$6" 'BEGIN {
    d = r - R; if (d < 0) d = -d; m = d
    d = g - G; if (d < 0) d = -d; if (d > m) m = d
    d = b - B; if (d < 0) d = -d; if (d > m) m = d
    exit (m <= 12) ? 0 : 1 }' || fail "$7: $1 $2 $3 instead of about $4 $5 $6"
}

# Opens a row's metafile and checks the picture, centred in the viewer's box
# (the window less the 25-pixel hint bar and the 61 pixels of buttons and
# status bar), at the given size, by the colours of its shapes.
check_picture() {  # row-y shot width height
  double_click_at "$ROW_X" "$1"
  viewer=$(wait_for_window '^Zarvel - Image Viewer') || fail "$2: no viewer"
  sleep 0.8
  shot "$2"
  eval "$(xdotool getwindowgeometry --shell "$viewer")"
  box_h=$((HEIGHT - 25 - 61))
  px=$((X + WIDTH / 2 - $3 / 2))
  py=$((Y + 25 + box_h / 2 - $4 / 2))
  at() { region_rgb "$2" $((px + $3 * $5 / 1000 - 2)) $((py + $4 * $6 / 1000 - 2)) 4 4; }
  near "$(at x "$2" "$3" "$4" 250 500)" 208 32 32 "$2: red rectangle"
  near "$(at x "$2" "$3" "$4" 730 340)" 32 64 192 "$2: blue disc"
  near "$(at x "$2" "$3" "$4" 750 810)" 32 160 64 "$2: green rectangle"
  near "$(at x "$2" "$3" "$4" 960 60)" 255 255 255 "$2: white ground"
  # The picture's edges: white just inside its right and bottom edges, the
  # window's grey just outside.
  near "$(region_rgb "$2" $((px + $3 - 4)) $((py + 4)) 2 2)" 255 255 255 "$2: right edge inside"
  near "$(region_rgb "$2" $((px + $3 + 3)) $((py + 4)) 2 2)" 240 240 240 "$2: right edge outside"
  near "$(region_rgb "$2" $((px + $3 - 20)) $((py + $4 - 4)) 2 2)" 255 255 255 "$2: bottom edge inside"
  near "$(region_rgb "$2" $((px + $3 - 20)) $((py + $4 + 3)) 2 2)" 240 240 240 "$2: bottom edge outside"
}
check_picture "$FILE_LIST_ROW1_Y" wmf-shown 240 160
check_picture "$ROW2_Y" emf-shown 242 162

# The hanging WMF. The error box is the program's standard one.
error_box() { xdotool search --onlyvisible --name '^Zarvel$' 2>/dev/null | head -n1; }
start=$(date +%s%N)
double_click_at "$ROW_X" "$FILE_LIST_ROW3_Y"
sleep 0.5
xdotool windowsize "$WIN" $((WIN_W + 200)) "$WIN_H"
sleep 0.8
shot hang-resized
[ -n "$(error_box)" ] && fail "the error box came before the converter's time limit"
# The strip the window grew by is painted, with the file list widened into it
# (the list's colour as in its old part), not left black by a blocked program.
list_rgb=$(region_rgb hang-resized $((WIN_X + WIN_W - 150)) $((WIN_Y + 400)) 100 20)
near "$(region_rgb hang-resized $((WIN_X + WIN_W + 50)) $((WIN_Y + 400)) 100 20)" $list_rgb \
  "the window's new strip while converting"
for _ in $(seq 50); do
  [ -n "$(error_box)" ] && break
  sleep 0.1
done
[ -n "$(error_box)" ] || fail "no error box for the hanging metafile"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
sleep 0.3
shot hang-error
[ "$elapsed" -le 5000 ] || fail "the error box took $elapsed ms"
eval "$(xdotool getwindowgeometry --shell "$(error_box)")"
xdotool mousemove --sync $((X + WIDTH - 51)) $((Y + HEIGHT - 24)) click 1
sleep 0.3
[ -z "$(error_box)" ] || fail "the error box did not close"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
echo "metafiles: shown at their natural size; the hanging file refused after $elapsed ms"
