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
source tools/demo/session-lib.sh

start_screen
./build.sh play >"$home/play.log" 2>&1 &
pids+=($!)
find_main_window

drag e2 e4
show_log_beside
screenshot "$out"
