#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, with apt
# (through sudo when not root). Used by the scripts that need a virtual screen.
#
#   tools/install-missing.sh PACKAGE...
set -euo pipefail
need=()
for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
((${#need[@]})) || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
