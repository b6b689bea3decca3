#!/usr/bin/env bash
# The game on a German desktop, on a virtual screen: start Varnock with
# LANG=de_DE.UTF-8, drag the king's pawn, show the log window ("Protokoll")
# beside the board, open the options ("Optionen") and take a screenshot of
# the three windows.
#
#   tools/demo/german-session.sh [OUTPUT.png]   (default docs/screenshots/german.png)
#
# Uses build/app/varnock (built through ./build.sh play when missing). Installs
# xvfb, xdotool, imagemagick and openbox with apt when missing
# (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots/german.png}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
start_screen
mkdir -p "$home/varnock"
cp build/app/varnock "$home/varnock/varnock"
[ -d build/app/Skins ] && cp -r build/app/Skins "$home/varnock/Skins"

# The language as a German desktop sets it; nothing of this shell's locale.
(cd "$home" && exec env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de \
    "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
pids+=($!)
find_main_window

drag e2 e4
# "Protokollfenster ein-/ausblenden", the fourth button, after a separator.
xdotool mousemove $((X + 15 + 3 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
log=$(xdotool search --sync --onlyvisible --name '^Protokoll$' | head -1)
xdotool windowmove "$log" $((X + 536 + 12)) "$Y"
sleep 0.5
# "Optionen anzeigen und einstellen", the sixth, after one separator.
xdotool mousemove $((X + 15 + 5 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
xdotool search --sync --onlyvisible --name '^Optionen$' >/dev/null
xdotool mousemove $((X + 536 + 100)) $((Y + 500))
sleep 1
screenshot "$out"
