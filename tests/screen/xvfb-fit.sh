#!/usr/bin/env bash
# Opens the game on a 1024 × 768 X display at a scale factor of 1.5 and checks
# that its window lies wholly on the screen, toolbar included.
#   xvfb-fit.sh VARNOCK [SCREENSHOT.png [ARGUMENT]]
# SCREEN_W, SCREEN_H and SCALE choose another screen (for screenshots).
set -euo pipefail
game=$1 shot=${2:-} argument=${3:-}
sw=${SCREEN_W:-1024} sh=${SCREEN_H:-768} scale=${SCALE:-1.5}
scratch=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$scratch"; }
trap cleanup EXIT

# A free display number.
for n in $(seq 90 120); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
export DISPLAY=:$n
Xvfb "$DISPLAY" -screen 0 ${sw}x${sh}x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
HOME=$scratch openbox >/dev/null 2>&1 & pids+=($!)
sleep 0.5

HOME=$scratch XDG_CONFIG_HOME=$scratch/.config QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
    "$game" ${argument:+"$argument"} >/dev/null 2>&1 & pids+=($!)
win=
for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Varnock$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "FAIL: no window" >&2; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window ${WIDTH}x${HEIGHT} at $X,$Y"
[ -n "$shot" ] && import -window root "$shot"
if (( X < 0 || Y < 0 || X + WIDTH > sw || Y + HEIGHT > sh )); then
    echo "FAIL: window not wholly on the ${sw}x${sh} screen" >&2
    exit 1
fi
echo "window on screen"
