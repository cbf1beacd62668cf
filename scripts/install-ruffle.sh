#!/bin/sh
# Installs Ruffle's self-hosted web build (the exact version package.json
# pins) into node_modules. No lock file is kept: the single package is pinned
# to one version. With --if-missing it does nothing when that version is
# already there.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Debian's nodejs comes without npm; machines whose nodejs bundles it keep theirs.
if ! command -v npm >/dev/null 2>&1; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends npm
fi
want=$(node -p 'require("./package.json").dependencies["@ruffle-rs/ruffle"]')
have=$(node -p 'try { require("./node_modules/@ruffle-rs/ruffle/package.json").version } catch (e) { "" }')
if [ "${1:-}" = "--if-missing" ] && [ "$have" = "$want" ]; then
  exit 0
fi
npm install --no-package-lock --no-audit --no-fund --silent
