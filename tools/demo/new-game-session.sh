#!/usr/bin/env bash
# The new-game sheet as a player uses it, on a virtual screen: Ctrl+Shift+N,
# play as Black against the club player (1600) on 5 minutes, a screenshot of
# the opponent list open and of the sheet, Start Game: the board turns and the
# computer opens for White, after a player's thinking time. Then the player
# resigns from the board's menu, and the result is shown.
#
#   tools/demo/new-game-session.sh [SHEET.png [BOARD.png [RESIGNED.png [LEVELS.png]]]]
#       (default docs/screenshots/new-game.png, docs/screenshots/new-game-black.png,
#        docs/screenshots/resigned.png, docs/screenshots/new-game-levels.png)
#
# LANG=de_DE.UTF-8 shows the German window. Installs xvfb, xdotool,
# imagemagick and openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
sheet_out="${1:-docs/screenshots/new-game.png}"
board_out="${2:-docs/screenshots/new-game-black.png}"
resigned_out="${3:-docs/screenshots/resigned.png}"
levels_out="${4:-docs/screenshots/new-game-levels.png}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
start_screen
mkdir -p "$home/varnock"
cp build/app/varnock "$home/varnock/varnock"
(cd "$home" && exec "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
pids+=($!)
find_main_window

xdotool key --clearmodifiers ctrl+shift+n
# The sheet's title and accelerators (Black, Opponent, Start Game) in the
# window's language.
title='New Game' black=alt+b opponent=alt+o start=alt+g resign=alt+r
[[ ${LANG:-} == de* ]] && title='Neue Partie' black=alt+s opponent=alt+g start=alt+b resign=alt+a
sheet=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
sleep 1
# Black, the club player (1600), 5 minutes: by the keyboard, as the sheet's
# accelerators and Tab order lead. The list opens on the first classic level
# (a new user's choice); the club player is four up, past the full strength,
# the expert and the strong club player.
xdotool key --clearmodifiers "$black"
xdotool key --clearmodifiers "$opponent" Up Up Up Up
xdotool key --clearmodifiers alt+Down
sleep 1
# The sheet's place, apart from the main window's X and Y used below.
geometry=$(xdotool getwindowgeometry --shell "$sheet")
field() { sed -n "s/^$1=//p" <<<"$geometry"; }
import -window root -crop "$(($(field WIDTH) + 40))x$(($(field HEIGHT) + 140))+$(($(field X) - 20))+$(($(field Y) - 160))" +repage "$levels_out"
echo "Screenshot: $levels_out"
xdotool key --clearmodifiers Escape
sleep 0.5
xdotool key --clearmodifiers Tab Down
sleep 0.5
import -window "$sheet" "$sheet_out"
echo "Screenshot: $sheet_out"
xdotool key --clearmodifiers "$start"
sleep 4 # the computer opens for White
import -window root -crop "$((536 + 40))x$((559 + 60))+$((X - 20))+$((Y - 30))" +repage "$board_out"
echo "Screenshot: $board_out"

# The board's menu on an empty square, "Resign..." (after the two new-game
# commands and a separator), and the question's Resign (Play On is its default).
# (h5, at the left of the fifth rank from the top with Black at the bottom:
# empty after the opening move.)
xdotool mousemove $((X + 63)) $((Y + 260)) click 3
sleep 1
xdotool key Down Down Down Return
sleep 1
xdotool key --clearmodifiers "$resign"
sleep 1.5
import -window root -crop "$((536 + 300))x$((559 + 60))+$((X - 20))+$((Y - 30))" +repage "$resigned_out"
echo "Screenshot: $resigned_out"
