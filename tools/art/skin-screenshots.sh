#!/usr/bin/env bash
# Each shipped skin applied from the command line, on a virtual screen: start
# Varnock with build/app/Skins/NAME/NAME.vksf, play e2-e4 with the mouse, let
# the computer answer and take a screenshot of the main window.
#
#   tools/art/skin-screenshots.sh [FOLDER]     (default docs/screenshots; writes skin-NAME.png)
#
# Needs a built tree (build/app/varnock) and xvfb, openbox, xdotool, imagemagick.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots}"
mkdir -p "$out"

display=":$((90 + RANDOM % 100))"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((90 + RANDOM % 100))"; done
export DISPLAY="$display"
home="$(mktemp -d)"
export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

for skin in build/app/Skins/*/*.vksf; do
    name=$(basename "$skin" .vksf)
    build/app/varnock "$skin" >"$home/$name.log" 2>&1 &
    game=$!
    main=$(xdotool search --sync --onlyvisible --name '^Varnock$' | head -1)
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The board: 15-pixel frame, toolbar 24, border 24, squares 57, White at the bottom.
    bx=$((X + 15 + 24)) by=$((Y + 15 + 24 + 24))
    ex=$((bx + 4 * 57 + 28)) e2=$((by + 6 * 57 + 28)) e4=$((by + 4 * 57 + 28))
    xdotool mousemove "$ex" "$e2"
    sleep 0.3
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove "$ex" $((e2 + (e4 - e2) * step / 8))
        sleep 0.08
    done
    xdotool mouseup 1
    sleep 3
    xdotool mousemove $((X + WIDTH + 40)) $((Y + HEIGHT + 40))
    sleep 0.5
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/skin-${name,,}.png"
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
done
