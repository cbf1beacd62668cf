#!/bin/sh
# The Debian package: CPack builds it from the build folder, lintian finds no
# error in it, its control fields and Depends are as the project gives them
# (dpkg-shlibdeps' libraries and the run-time packages of
# scripts/packages-run.txt), it lays the program out under /usr with nothing
# of the build folder in it, and the program unpacked from it plays a file.
set -u
. "$(dirname "$0")/lib/common.sh"

SRC=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=$(dirname "$(dirname "$ZARVEL_BIN")")
cpack -G DEB -B "$WORK/deb" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 || fail "cpack: $(tail -20 "$WORK/cpack.log")"
set -- "$WORK"/deb/zarvel_*.deb
[ $# = 1 ] && [ -f "$1" ] || fail "cpack made no single zarvel_*.deb: $*"
DEB=$1
lintian --fail-on error "$DEB" >"$WORK/lintian.log" 2>&1 || fail "lintian: $(cat "$WORK/lintian.log")"

field() { dpkg-deb -f "$DEB" "$1"; }
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$ZARVEL_BIN" --version | sed -n 's/^zarvel //p')
arch=$(dpkg --print-architecture)
[ "$(basename "$DEB")" = "zarvel_${version}_$arch.deb" ] || fail "file name $(basename "$DEB"), version $version"
[ "$(field Package)" = zarvel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the program says $version"
[ "$(field Section)" = video ] || fail "Section: $(field Section)"
field Maintainer | grep -q '^[^<]* <[^@>]*@[^>]*>$' || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description | sed -n 2p)" ] || fail "no long description"
# Depends: every run-time package the project lists (what follows the list's
# "run time" comment, read as scripts/install-deps.sh reads it), and what
# dpkg-shlibdeps finds for the linked libraries.
field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$WORK/depends"
run_time=$(sed -n '/^#.*run time/,$p' "$SRC/scripts/packages-run.txt" | sed 's/#.*//')
[ -n "$run_time" ] || fail "no run-time packages in scripts/packages-run.txt"
for p in $run_time libmpv2 libfluidsynth3 libc6 libqt6core6 libqt6widgets6 libqt6webenginecore6 libwmf-0.2-7; do
  grep -qx "$p" "$WORK/depends" || fail "Depends lacks $p: $(field Depends)"
done

# The files: under /usr only, the launcher a link into the program's folder,
# the entry starting it, the icons at every size, no cache of the desktop's
# made at packaging time, and no path of the build folder.
dpkg-deb -x "$DEB" "$WORK/root" || fail "dpkg-deb -x"
[ "$(ls "$WORK/root")" = usr ] || fail "files outside /usr: $(ls "$WORK/root")"
R="$WORK/root/usr"
[ "$(readlink "$R/bin/zarvel")" = ../lib/zarvel/zarvel ] || fail "the launcher: $(ls -l "$R/bin")"
ENTRY="$R/share/applications/io.github.zarvel.Zarvel.desktop"
grep -qx 'Exec=/usr/bin/zarvel %U' "$ENTRY" || fail "the entry: $(grep Exec "$ENTRY")"
desktop-file-validate "$ENTRY" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$R/share/metainfo/io.github.zarvel.Zarvel.metainfo.xml" >"$WORK/as.log" 2>&1 ||
  fail "appstreamcli: $(cat "$WORK/as.log")"
for n in 16 22 24 32 48 64 128 256 512; do
  [ "$(identify -format '%wx%h' "$R/share/icons/hicolor/${n}x$n/apps/zarvel.png" 2>/dev/null)" = "${n}x$n" ] ||
    fail "no ${n}x$n icon"
done
[ -f "$R/share/icons/hicolor/scalable/apps/zarvel.svg" ] || fail "no scalable icon"
for f in doc/zarvel/copyright doc/zarvel/changelog.gz man/man1/zarvel.1.gz; do
  [ -f "$R/share/$f" ] || fail "no $f"
done
[ ! -e "$R/share/applications/mimeinfo.cache" ] && [ ! -e "$R/share/icons/hicolor/icon-theme.cache" ] ||
  fail "the package holds a desktop cache"
! grep -rlF "$BUILD" "$R/share" "$R/lib/zarvel/zarvel" >"$WORK/paths" || fail "build paths in: $(cat "$WORK/paths")"

# The program as packaged (stripped, with its data files) plays a file.
mkdir -p "$WORK/media"
make_video red "$WORK/media/red.mp4"
start_display
APP="$R/lib/zarvel/zarvel"
start_program "$WORK/media/red.mp4"
wait_for_colour packaged-program 1
echo "ok: $(basename "$DEB"), lintian: $(grep -c '^W:' "$WORK/lintian.log") warnings"
