#!/usr/bin/env bash
# The coach at the board, as a player uses it, on a virtual screen:
#  1. three moves dragged against the computer, then Ctrl+H: the hint's
#     arrow on the board and "Hint: ..." on the status line;
#  2. the analysis panel shown from the board's menu (right click on an empty
#     square): the engine's three lines with their arrows, live;
#  3. a game with a blunder opened from the command line, "Review Game"
#     (Ctrl+R), then Left to the blunder: its mark in the move list, the
#     graph, the better move as an arrow and in words, the summaries.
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

cat >"$home/legal.pgn" <<'PGN'
[Event "Casual game"]
[White "Amber"]
[Black "Brook"]
[Result "1-0"]

1. e4 e5 2. Nf3 d6 3. Bc4 Bg4 4. Nc3 g6 5. Nxe5 Bxd1 6. Bxf7+ Ke7 7. Nd5# 1-0
PGN
printf '[Options]\nShowMoveList=1\n' >"$config"
# A fresh user again: no game kept from the session ended above, no window place.
export XDG_CONFIG_HOME="$home/config2" XDG_DATA_HOME="$home/data2"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
(cd "$home" && exec "$home/varnock/varnock" "$home/legal.pgn") >>"$home/play.log" 2>&1 &
program=$!
pids+=("$program")
find_main_window
xdotool mousemove $((X + 400)) $((Y + 27))
xdotool key ctrl+r
sleep 12
for _ in 1 2 3; do xdotool key Left; sleep 0.3; done
xdotool mousemove $((X + 300)) $((Y + 600))
sleep 1
window_shot "$out/coach-review$suffix.png"
stop_program
