#!/bin/sh
# Installs the Debian packages of the given lists (scripts/packages-*.txt,
# one package a line, # starts a comment) that are missing.
# Usage: install-deps.sh LIST...
set -e
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- run
missing=""
for list in "$@"; do
  for p in $(sed 's/#.*//' "$here/packages-$list.txt"); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
  done
done
if [ -n "$missing" ]; then
  echo "installing:$missing"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 $missing
fi
