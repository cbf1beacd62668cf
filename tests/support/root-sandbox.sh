#!/bin/sh
# Runs a command with a private, empty root folder: in a mount namespace of
# its own, "/" is a fresh tmpfs that holds the host's top folders bound back in
# (except /tmp, which is fresh too), so a test may write into "/" itself and
# the machine's root folder is never touched. Needs root (unshare, mount);
# otherwise it says so and exits 77, which the suite counts as skipped.
# Usage: root-sandbox.sh COMMAND [ARG...]
set -e
if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null 2>&1; then
  echo "root-sandbox: needs root and unshare; skipped"
  exit 77
fi
exec unshare --mount --propagation private sh -c '
  set -e
  new=$(mktemp -d)
  mount -t tmpfs -o mode=0755 zarvel-root "$new"
  for d in /*; do
    name=${d#/}
    if [ -L "$d" ]; then
      cp -P "$d" "$new/$name"
    elif [ -d "$d" ] && [ "$d" != /tmp ]; then
      mkdir "$new/$name"
      mount --rbind "$d" "$new/$name"
    fi
  done
  mkdir -m 1777 "$new/tmp"
  cwd=$(pwd)
  exec chroot "$new" sh -c "cd \"\$0\" && ZARVEL_ROOT_SANDBOX=1 exec \"\$@\"" "$cwd" "$@"
' sh "$@"
