#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the
# engine from there; checks that it names the Qt runtime libraries.
#   deb-package.sh BUILD_DIR SCRATCH
set -euo pipefail
build=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null)
deb=$(ls "$scratch"/varnock_*.deb)

fail() { echo "FAIL: $*" >&2; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"

dpkg -x "$deb" "$scratch/root"
[ -f "$scratch/root/usr/share/applications/org.hollowfen.Varnock.desktop" ] || fail "no desktop entry"
[ -d "$scratch/root/usr/share/varnock/Skins/Marble" ] || fail "no skins"
bench=$("$scratch/root/usr/bin/varnock-uci" bench 3)
grep -q "^Nodes searched" <<<"$bench" || fail "varnock-uci bench"
echo "package OK: $(basename "$deb")"
