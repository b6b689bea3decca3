#!/usr/bin/env bash
# Keeping a game, as a new user does it, on a virtual screen: play three moves
# with the mouse (the computer answers each), "Save Game" through the dialog,
# "New Game", then "Open Game" the saved file, show the log window and take a
# screenshot of the board and the log as they came back from the file.
#
#   tools/demo/game-file-session.sh [OUTPUT.png]   (default docs/screenshots/game-file.png)
#
# Uses build/app/varnock when it is built, else builds through ./build.sh play.
# Installs xvfb, xdotool, imagemagick and openbox with apt when missing
# (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots/game-file.png}"

source tools/demo/session-lib.sh

start_screen
mkdir -p "$home/games"
if [ -x build/app/varnock ]; then
    (cd "$home" && exec "$OLDPWD/build/app/varnock") >"$home/play.log" 2>&1 &
else
    ./build.sh play >"$home/play.log" 2>&1 &
fi
pids+=($!)
find_main_window

# Toolbar button n (0 = "New Game", 1 = "Open Game", 2 = "Save Game").
button() { xdotool mousemove $((X + 15 + $1 * 26 + 13)) $((Y + 15 + 12)) click 1; }

# Types a file name into the dialog that has just opened and confirms it.
answer_dialog() {
    local dialog
    dialog=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
    sleep 0.5
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    sleep 1
}

drag e2 e4
drag g1 f3
drag f1 c4

button 2
answer_dialog "Save Game" "$home/games/first"   # the dialog adds ".vkgame"
saved="$home/games/first.vkgame"
[ -f "$saved" ] || { echo "not saved: $saved" >&2; cat "$home/play.log" >&2; exit 1; }
echo "--- $saved"
cat "$saved"

button 0   # "New Game"
sleep 1
button 1
answer_dialog "Open Game" "$saved"

show_log_beside
screenshot "$out"
