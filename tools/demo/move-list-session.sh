#!/usr/bin/env bash
# The move list and the clocks, as a user sees them, on a virtual screen:
#  1. with the move list shown, three moves dragged with the mouse (the
#     computer answers each), then the Left key pressed three times: the board
#     shows the position after White's second move, read-only, its move marked
#     on the board and in the list;
#  2. a timed game (5 minutes + 3 seconds, chosen in the options file) after
#     three moves, both clocks shown and the running one marked.
#
#   tools/demo/move-list-session.sh [MOVES.png [CLOCKS.png]]
#       (default docs/screenshots/move-list.png and docs/screenshots/clocks.png)
#
# Runs a copy of build/app/varnock (built through ./build.sh play when
# missing) from a fresh folder with an options file beside it. Installs xvfb,
# xdotool, imagemagick and openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
moves_out="${1:-docs/screenshots/move-list.png}"
clocks_out="${2:-docs/screenshots/clocks.png}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
start_screen
mkdir -p "$home/varnock"
cp build/app/varnock "$home/varnock/varnock"
config="$home/varnock/varnock.cfg"


printf '[Options]\nBlackPC=1\nSearchDepth=3\nShowMoveList=1\n' >"$config"
start_program
drag e2 e4
drag g1 f3
drag f1 c4
xdotool mousemove $((X + 300)) $((Y + 560))
for _ in 1 2 3; do xdotool key Left; sleep 0.3; done
sleep 1
window_shot "$moves_out"
stop_program

printf '[Options]\nBlackPC=1\nSearchDepth=3\nShowMoveList=1\nClockMinutes=5\nClockIncrement=3\n' >"$config"
start_program
drag d2 d4
drag c2 c4
sleep 4 # the user thinks: White's clock runs
xdotool mousemove $((X + 300)) $((Y + 560))
sleep 1
window_shot "$clocks_out"
stop_program
