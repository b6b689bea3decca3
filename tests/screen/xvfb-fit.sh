#!/usr/bin/env bash
# Opens the game on a 1024 × 768 X display at a scale factor of 1.5 and checks
# that its window lies wholly on the screen, toolbar included.
#   xvfb-fit.sh VARNOCK [SCREENSHOT.png [ARGUMENT]]
# SCREEN_W, SCREEN_H and SCALE choose another screen (for screenshots).
set -euo pipefail
game=$1 shot=${2:-} argument=${3:-}
sw=${SCREEN_W:-1024} sh=${SCREEN_H:-768} scale=${SCALE:-1.5}
source "$(dirname "$0")/../../tools/screen/virtual-screen.sh"
scratch=$(mktemp -d)
game_pid=
# The game is ended and waited for before its folder goes (it writes its
# configuration as it ends); nothing here decides the test's result.
cleanup() {
    local rc=$?
    set +e
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    stop_virtual_screen
    rm -rf "$scratch" 2>/dev/null
    exit "$rc"
}
trap cleanup EXIT

export HOME=$scratch
start_virtual_screen "$sw" "$sh" wm

# A copy of the game in a folder of its own: a configuration some other run
# left beside the build's program (a larger window, the move list shown) is
# not read, and this run's is not left there.
mkdir -p "$scratch/bin"
cp "$game" "$scratch/bin/varnock"
XDG_CONFIG_HOME=$scratch/.config QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
    "$scratch/bin/varnock" ${argument:+"$argument"} >/dev/null 2>&1 &
game_pid=$!
# Waited for as long as the game runs: a loaded machine may take many seconds
# to start it, and a game that never shows a window is ended by the test's
# own time limit.
win=
while [ -z "$win" ]; do
    kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game ended without a window" >&2; exit 1; }
    win=$(xdotool search --onlyvisible --name '^Varnock$' 2>/dev/null | head -1) || true
    [ -n "$win" ] || sleep 0.05
done
# The game places itself once shown: check where it settles (the same
# geometry for half a second).
last= same=0
for _ in $(seq 200); do
    eval "$(xdotool getwindowgeometry --shell "$win")"
    now="$X $Y $WIDTH $HEIGHT"
    if [ "$now" = "$last" ]; then ((++same)); else same=0 last=$now; fi
    ((same >= 10)) && break
    sleep 0.05
done
echo "window ${WIDTH}x${HEIGHT} at $X,$Y"
[ -n "$shot" ] && import -window root "$shot"
if ((X < 0 || Y < 0 || X + WIDTH > sw || Y + HEIGHT > sh)); then
    echo "FAIL: window not wholly on the ${sw}x${sh} screen" >&2
    exit 1
fi
echo "window on screen"
