#!/bin/sh
# Runs a command with a private, empty root folder: in a mount namespace of
# its own, "/" is a fresh tmpfs that holds the host's top folders bound back
# in, so a test may write into "/" itself and the machine's root folder is
# never touched. Needs root (unshare, mount);
# otherwise it says so and exits 77, which the suite counts as skipped.
# Usage: root-sandbox.sh COMMAND [ARG...]
set -eu
if [ "$(id -u)" -ne 0 ] || ! command -v unshare >/dev/null 2>&1; then
  echo "root-sandbox: needs root and unshare; skipped"
  exit 77
fi
new=$(mktemp -d)
status=0
unshare --mount --propagation private sh -c '
  set -e
  new=$1
  shift
  mount -t tmpfs -o mode=0755 zarvel-root "$new"
  for d in /*; do
    name=${d#/}
    if [ -L "$d" ]; then
      cp -P "$d" "$new/$name"
    elif [ -d "$d" ]; then
      mkdir "$new/$name"
      # The new root itself lies under /tmp: bound without what is mounted
      # below it, so it does not come back inside itself.
      if [ "$d" = /tmp ]; then mount --bind "$d" "$new/$name"; else mount --rbind "$d" "$new/$name"; fi
    fi
  done
  cwd=$(pwd)
  exec chroot "$new" sh -c "cd \"\$0\" && ZARVEL_ROOT_SANDBOX=1 exec \"\$@\"" "$cwd" "$@"
' sh "$new" "$@" || status=$?
rmdir "$new"
exit "$status"
