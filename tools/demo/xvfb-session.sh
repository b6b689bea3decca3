#!/usr/bin/env bash
# A first game as a new user plays it, on a virtual screen: start Varnock with
# the README's command, drag the king's pawn two squares with the mouse, wait
# for the computer's answer, open the log window from the toolbar and take a
# screenshot of both windows.
#
#   tools/demo/xvfb-session.sh [OUTPUT.png]     (default docs/screenshots/game.png)
#
# Installs what it needs with apt when missing (xvfb, xdotool, imagemagick, and
# openbox so the windows get their title bars).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots/game.png}"

tools/install-missing.sh xvfb xdotool imagemagick openbox

# A display nobody uses, and a fresh user: no stored window places.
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

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

./build.sh play >"$home/play.log" 2>&1 &
pids+=($!)
main=$(xdotool search --sync --onlyvisible --name '^Varnock$' | head -1)
sleep 2  # the first paint, and the engine's first idle pass

# Window origin; inside it: the 15-pixel frame, the board at (0, 24) in the
# panel, its 24-pixel border and 57-pixel squares, White at the bottom.
eval "$(xdotool getwindowgeometry --shell "$main")"
board_x=$((X + 15 + 24)) board_y=$((Y + 15 + 24 + 24))
square() {  # file 1..8, rank 1..8 -> centre "x y"
    echo "$((board_x + ($1 - 1) * 57 + 28)) $((board_y + (8 - $2) * 57 + 28))"
}
read -r ex2 ey2 <<<"$(square 5 2)"
read -r ex4 ey4 <<<"$(square 5 4)"

# Drag e2-e4 the way a hand does: press, several small moves, release.
xdotool mousemove "$ex2" "$ey2"
sleep 0.3
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove "$ex2" $((ey2 + (ey4 - ey2) * step / 8))
    sleep 0.08
done
sleep 0.2
xdotool mouseup 1
sleep 3  # the computer answers at depth 1

# "View/Hide Log Window": the fourth button, after New, Open, Save and a separator.
xdotool mousemove $((X + 15 + 3 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
log=$(xdotool search --sync --onlyvisible --name '^Log$' | head -1)
# Beside the board rather than over it, as the user would put it.
xdotool windowmove "$log" $((X + 536 + 12)) "$Y"
xdotool mousemove $((X + 536 + 100)) $((Y + 500))
sleep 1

mkdir -p "$(dirname "$out")"
import -window root -crop "$((536 + 12 + 320 + 20))x$((559 + 40))+$((X - 10))+$((Y - 30))" +repage "$out"
echo "Screenshot: $out"
