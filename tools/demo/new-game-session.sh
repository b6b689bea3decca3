#!/usr/bin/env bash
# The new-game sheet as a player uses it, on a virtual screen: Ctrl+Shift+N,
# play as Black against classic level 2 on 5 minutes, a screenshot of the
# sheet, Start Game: the board turns and the computer opens for White.
#
#   tools/demo/new-game-session.sh [SHEET.png [BOARD.png]]
#       (default docs/screenshots/new-game.png, docs/screenshots/new-game-black.png)
#
# LANG=de_DE.UTF-8 shows the German window. Installs xvfb, xdotool,
# imagemagick and openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
sheet_out="${1:-docs/screenshots/new-game.png}"
board_out="${2:-docs/screenshots/new-game-black.png}"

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
title='New Game' black=alt+b opponent=alt+o start=alt+g
[[ ${LANG:-} == de* ]] && title='Neue Partie' black=alt+s opponent=alt+g start=alt+b
sheet=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -1)
sleep 1
# Black, the second classic level, 5 minutes: by the keyboard, as the
# sheet's accelerators and Tab order lead.
xdotool key --clearmodifiers "$black"
xdotool key --clearmodifiers "$opponent" Down
xdotool key --clearmodifiers Tab Down
sleep 0.5
import -window "$sheet" "$sheet_out"
echo "Screenshot: $sheet_out"
xdotool key --clearmodifiers "$start"
sleep 4 # the computer opens for White
import -window root -crop "$((536 + 40))x$((559 + 60))+$((X - 20))+$((Y - 30))" +repage "$board_out"
echo "Screenshot: $board_out"
