#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and runs the
# engine from there; checks that it names the Qt runtime libraries, that the
# programs are in /usr/games with their man pages, and the copyright and
# changelog.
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
r=$scratch/root
[ -f "$r/usr/share/applications/org.hollowfen.Varnock.desktop" ] || fail "no desktop entry"
[ -d "$r/usr/share/varnock/Skins/Marble" ] || fail "no skins"
# A game's programs in /usr/games, and only there.
for p in varnock varnock-uci; do
    [ -x "$r/usr/games/$p" ] || fail "no /usr/games/$p"
    [ -f "$r/usr/share/man/man6/$p.6.gz" ] || fail "no man page for $p"
done
[ ! -e "$r/usr/bin" ] || fail "programs in /usr/bin too"
for f in copyright changelog.gz; do
    [ -f "$r/usr/share/doc/varnock/$f" ] || fail "no /usr/share/doc/varnock/$f"
done
[ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "no long description"
bench=$("$r/usr/games/varnock-uci" bench 3)
grep -q "^Nodes searched" <<<"$bench" || fail "varnock-uci bench"
echo "package OK: $(basename "$deb")"
