#!/usr/bin/env bash
# The coach at the board, as a player uses it, on a virtual screen:
#  1. three moves dragged against the computer, then Ctrl+H: the hint's
#     arrow on the board and "Hint: ..." on the status line;
#  2. the analysis panel shown from the board's menu (right click on an empty
#     square): the engine's three lines with their arrows, live.
# LANG=de_DE.UTF-8 gives the German window ("-de" is added to the names).
#
#   tools/demo/coach-session.sh [OUT_FOLDER]    (default docs/screenshots)
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots}"
suffix=""
case "${LANG:-}" in de*) suffix="-de" ;; esac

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
xdotool mousemove $((X + 400)) $((Y + 27))
xdotool key ctrl+h
sleep 2.5
window_shot "$out/coach-hint$suffix.png"

# The board's menu on an empty square: "View/Hide Analysis", its second entry.
read -r x y <<<"$(square h3)"
xdotool mousemove "$x" "$y" click 3
sleep 0.7
xdotool key Down Down Return
sleep 4
xdotool mousemove $((X + 300)) $((Y + 600))
sleep 1
window_shot "$out/coach-analysis$suffix.png"
stop_program
