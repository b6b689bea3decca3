#!/usr/bin/env bash
# The openings, as a user meets them, on a virtual screen:
#  1. the strong level with "Vary the openings" (the default) and the move
#     list shown: three moves dragged with the mouse, the computer answering
#     from the named lines; the opening's name stands above the moves;
#  2. "New Game From Opening" (Ctrl+Shift+N) with "najdorf" typed: the list of
#     the openings found, the first picked, its moves under the list;
#  3. Enter: the game from the start position with the Najdorf's moves;
#  4. the dialog again in German (LANG=de_DE.UTF-8), "B90" typed.
#
#   tools/demo/openings-session.sh [OUT_DIR]   (default docs/screenshots)
#
# Writes openings.png, opening-search.png, opening-started.png and
# opening-search-de.png. Runs a copy of build/app/varnock (built through
# ./build.sh play when missing) from a fresh folder with an options file
# beside it; installs what it needs with apt (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
start_screen
mkdir -p "$home/varnock" "$out"
cp build/app/varnock "$home/varnock/varnock"
config="$home/varnock/varnock.cfg"

# The dialog over the main window, both in the picture.
search_shot() {
    local dialog
    dialog=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -1)
    sleep 0.5
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool type --delay 60 "$2"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 40))+$((X - 10))+$((Y - 30))" +repage "$3"
    echo "Screenshot: $3"
}

printf '[Options]\nBlackPC=1\nStrongLevel=1\nStrongMoveTime=1000\nShowMoveList=1\n' >"$config"
start_program
drag e2 e4
drag g1 f3
drag f1 c4
xdotool mousemove $((X + 300)) $((Y + 560))
sleep 1
window_shot "$out/openings.png"

xdotool key --clearmodifiers ctrl+shift+n
search_shot "New Game From Opening" "najdorf" "$out/opening-search.png"
xdotool key Return
# The question about the game played so far: its moves are thrown away.
sleep 1
question=$(xdotool search --onlyvisible --name '^Varnock$' | grep -v "^$main$" | head -1 || true)
if [ -n "$question" ]; then
    xdotool windowactivate --sync "$question" 2>/dev/null || true
    xdotool key --clearmodifiers alt+d
fi
sleep 2
xdotool mousemove $((X + 300)) $((Y + 560))
window_shot "$out/opening-started.png"
stop_program

printf '[Options]\nBlackPC=1\nShowMoveList=1\nAskSaveGame=0\n' >"$config"
(cd "$home" && exec env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de \
    "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
program=$!
pids+=("$program")
find_main_window
xdotool key --clearmodifiers ctrl+shift+n
search_shot "Neue Partie aus .*" "B90" "$out/opening-search-de.png"
xdotool key Escape
stop_program
