#!/usr/bin/env bash
# Each shipped skin applied from the command line, on a virtual screen: start
# Varnock with build/app/Skins/NAME/NAME.vksf, play e2-e4 with the mouse, let
# the computer answer and take a screenshot of the main window.
#
#   tools/art/skin-screenshots.sh [FOLDER]     (default docs/screenshots; writes skin-NAME.png)
#
# Needs a built tree (build/app/varnock); installs the screen's tools with apt when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots}"
source tools/demo/session-lib.sh
start_screen
mkdir -p "$out"

for skin in build/app/Skins/*/*.vksf; do
    name=$(basename "$skin" .vksf)
    build/app/varnock "$skin" >"$home/$name.log" 2>&1 &
    game=$!
    find_main_window
    drag e2 e4
    xdotool mousemove $((X + WIDTH + 40)) $((Y + HEIGHT + 40))
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/skin-${name,,}.png"
    echo "Screenshot: $out/skin-${name,,}.png"
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
done
