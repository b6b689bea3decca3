#!/usr/bin/env bash
# A big PGN collection, as a player uses it, on a virtual screen: "Open Game"
# a file of 100,000 games, wait for the game list, filter it by a player's
# name, open a game with Enter, go on to the next game from the board
# (Page Down), and take screenshots of the list and of the board.
#
#   tools/demo/game-list-session.sh [LIST.png] [BOARD.png]
#     (default docs/screenshots/game-list.png, docs/screenshots/game-list-board.png)
#
# The file is the index benchmark's (build/bench-data/random-100000.pgn),
# made by varnock-pgngen when missing. Installs xvfb, xdotool, imagemagick
# and openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
list_out="${1:-docs/screenshots/game-list.png}"
board_out="${2:-docs/screenshots/game-list-board.png}"
player="${PLAYER:-Strand, Mira}"

source tools/demo/session-lib.sh

games=build/bench-data/random-100000.pgn
if [ ! -s "$games.done" ]; then
    mkdir -p build/bench-data
    build/tools/pgngen/varnock-pgngen --games 100000 --seed 1 "$games"
    echo "100000 1 $(stat -c %s "$games")" >"$games.done"
fi
games=$(realpath "$games")

# The program keeps its options beside itself when it may: the session's
# choices (the move list shown) must not stay for the tests.
config=build/app/varnock.cfg
[ -e "$config" ] && cp "$config" "$config.session-backup"
restore_config() {
    if [ -e "$config.session-backup" ]; then mv "$config.session-backup" "$config"; else rm -f "$config"; fi
}

start_screen
# The program writes its options as it ends: it is ended before they are put back.
trap 'rc=$?; for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
      restore_config; (exit $rc); stop_screen' EXIT
(cd "$home" && exec "$OLDPWD/build/app/varnock") >"$home/play.log" 2>&1 &
pids+=($!)
find_main_window

# "Open Game", the file's name typed into the dialog.
xdotool mousemove $((X + 15 + 26 + 13)) $((Y + 15 + 12)) click 1
dialog=$(xdotool search --sync --onlyvisible --name '^(Open Game|Partie .*ffnen)$' | head -1)
sleep 0.5
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$games"
xdotool key Return

# The list comes at once; its progress bar after half a second, then the games.
list=$(xdotool search --sync --onlyvisible --name '^(Game List|Partieliste)' | head -1)
sleep 3
xdotool windowsize "$list" 1060 400
xdotool windowmove "$list" 40 60
sleep 1
xdotool windowactivate --sync "$list" 2>/dev/null || true
# The filter box, reached with Alt+F as its label says.
xdotool key --clearmodifiers alt+f
xdotool type --delay 30 "$player"
sleep 1.5
import -frame -window "$list" "$list_out"
echo "Screenshot: $list_out"

xdotool key Return   # the first game shown opens on the board
sleep 2
xdotool key --window "$main" Next   # Page Down: the next game of the list
sleep 2
import -frame -window "$main" "$board_out"
echo "Screenshot: $board_out"
