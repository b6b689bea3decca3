#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the layout, registers the
# MIME types there and runs the installed programs headless.
#   install-tree.sh BUILD_DIR ROOT
set -euo pipefail
build=$1 root=$2
rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/varnock bin/varnock-uci \
         share/varnock/help/index.html share/varnock/Skins/Marble/Marble.vksf \
         share/applications/org.hollowfen.Varnock.desktop \
         share/metainfo/org.hollowfen.Varnock.metainfo.xml \
         share/mime/packages/varnock.xml \
         share/man/man6/varnock.6.gz share/man/man6/varnock-uci.6.gz \
         share/doc/varnock/copyright share/doc/varnock/changelog.gz; do
    [ -f "$root/$f" ] || fail "missing $f"
done
for size in 16 32 48 128 256; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/varnock.png
    [ -f "$icon" ] || fail "missing icon $size"
    file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $size is not $size px"
done

# The MIME description is accepted and gives both types their extension.
update-mime-database "$root/share/mime"
grep -q '\*\.vkgame' "$root/share/mime/application/x-varnock-game.xml" || fail "no .vkgame type"
grep -q '\*\.vksf' "$root/share/mime/application/x-varnock-skin.xml" || fail "no .vksf type"
# PGN files (the desktop's own type) are offered to the game as well.
grep -q '^MimeType=.*application/vnd\.chess-pgn;' "$root/share/applications/"*.desktop ||
    fail "the desktop entry offers no PGN"

# The installed engine answers.
bench=$("$root/bin/varnock-uci" bench 3)
grep -q "^Nodes searched" <<<"$bench" || fail "varnock-uci bench"

# The installed game starts headless and keeps running until stopped (124 is
# the timeout's own code), with a scratch home so no real settings are touched.
home=$root/home
mkdir -p "$home"
set +e
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
    timeout 3 "$root/bin/varnock" "$root/share/varnock/Skins/Marble/Marble.vksf"
rc=$?
set -e
[ "$rc" -eq 124 ] || fail "installed varnock ended with $rc"
echo "installed tree OK under $root"
