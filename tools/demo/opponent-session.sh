#!/usr/bin/env bash
# Playing against Stockfish on a virtual screen: the options set to Stockfish
# at its lowest skill with the mouse, three moves of the user's dragged, each
# answered by Stockfish on the board and in the log; then the screenshot, and
# a check that closing the game ends the engine's process.
#
#   tools/demo/opponent-session.sh [OUTPUT.png]   (default docs/screenshots/opponent.png)
#
# Needs Debian's stockfish (installed with apt when missing) and a build
# (./build.sh build when build/app/varnock is missing).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots/opponent.png}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
tools/install-missing.sh stockfish
start_screen
mkdir -p "$home/varnock"
cp build/app/varnock build/tools/uci/varnock-uci "$home/varnock/"
config="$home/varnock/varnock.cfg"

(cd "$home" && exec "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
program=$!
pids+=("$program")
find_main_window

button() { xdotool mousemove $((X + 15 + $1 * 26 + $2 * 8 + 13)) $((Y + 15 + 12)) click 1; }
button 6 1   # "View Set Options"
dialog=$(xdotool search --sync --onlyvisible --name '^Options$' | head -1)
sleep 0.5
info=$(xwininfo -id "$dialog")
DX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
DY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
DWIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
DHEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
at() { xdotool mousemove $((DX + $1)) $((DY + $2)); }
on_page() { at $((3 + 1 + $1)) $((4 + 22 + $2)); }

xdotool key --clearmodifiers alt+p                  # the "Opponent" page
sleep 0.5
on_page 100 33 && xdotool click 1                   # the list of opponents
sleep 0.5
# Built-in, varnock-uci (beside the program), stockfish, Other…
xdotool key Down Down Return
sleep 3                                             # Stockfish tells its options
on_page 50 153 && xdotool click --repeat 2 1        # "Skill Level": its lowest
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "0"
sleep 0.5
import -window root -crop "$((DWIDTH + 60))x$((DHEIGHT + 70))+$((DX - 30))+$((DY - 40))" +repage \
    "$(dirname "$out")/opponent-options.png"
at $((13 + 37)) $((274 + 12)) && xdotool click 1    # "&OK"
sleep 1
grep -q '^Opponent=.*stockfish$' "$config" || { echo "Stockfish was not chosen" >&2; cat "$config"; exit 1; }
engine=$(pgrep -P "$program" -x stockfish) || { echo "no Stockfish process" >&2; exit 1; }

show_log_beside
for move in "e2 e4" "d2 d4" "g1 f3"; do
    drag $move
    sleep 2   # a second to think, and the slide
done
screenshot "$out"

button 10 3   # "Close Application"
# Moves were made since the game began: the program asks first; Discard.
question=$(xdotool search --sync --onlyvisible --name '^Varnock$' | grep -v "^$main$" | head -1)
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key --clearmodifiers alt+d
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
for _ in $(seq 30); do kill -0 "$engine" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$engine" 2>/dev/null || { echo "Stockfish was left running" >&2; exit 1; }
echo "Stockfish ended with the game."
echo "--- $config"
cat "$config"
