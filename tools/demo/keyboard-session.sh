#!/usr/bin/env bash
# The window a player expects, on a virtual screen, with the screenshots of
# the README's "Any size, the keyboard, sounds and help" section:
#
#   1. The window's bottom-right corner dragged with the mouse to 1.7 times
#      the default size, 911 × 950 (window-large.png): squares and pieces
#      follow.
#   2. Five moves by the keyboard only: Tab to the board, the arrows and
#      Space pick the king's pawn (keyboard-cursor.png), Enter plays e4; then
#      moves typed on the board (a letter opens the field by the status line):
#      Nf3, Bc4, Nc3 and d3, with the computer answering each; an entry that
#      names no move is refused in words (typed-move-error.png).
#   3. Shift+F1: the About box (about.png), "Über Varnock" on a German
#      desktop (matched as ".+ber": xdotool's pattern reads bytes, not letters).
#
#   tools/demo/keyboard-session.sh [FOLDER]     (default docs/screenshots)
#
# Uses build/app/varnock from a copy in a fresh folder. Installs xvfb,
# xdotool, imagemagick and openbox with apt when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
folder="${1:-docs/screenshots}"
source tools/demo/session-lib.sh

[ -x build/app/varnock ] || { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build -j2 --target varnock >/dev/null; }

tools/install-missing.sh xvfb xdotool imagemagick openbox x11-utils
home="$(mktemp -d)"
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
trap stop_screen EXIT
start_virtual_screen 1920 1200 wm
cp -r build/app/varnock build/app/help "$home/" 2>/dev/null || cp build/app/varnock "$home/"
(cd "$home" && exec ./varnock) >>"$home/play.log" 2>&1 &
pids+=($!)
find_main_window
mkdir -p "$folder"

shot_window() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 40))+$((X - 10))+$((Y - 30))" +repage \
        "$folder/$1"
    echo "Screenshot: $folder/$1 (${WIDTH}x${HEIGHT})"
}
key() {
    xdotool key --clearmodifiers "$@"
    sleep 0.4
}
type_move() {
    xdotool type --delay 120 "$1"
    sleep 0.3
    key Return
    sleep 3 # the computer answers
}

# 1. The corner, dragged as a hand does, to 1.7 times the default size; the
# window first near the screen's top, so that the larger one fits below.
xdotool windowmove "$main" 200 40
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
w0=$WIDTH h0=$HEIGHT
cx=$((X + WIDTH - 2)) cy=$((Y + HEIGHT - 2))
xdotool mousemove "$cx" "$cy"
sleep 0.3
xdotool mousedown 1
for step in $(seq 1 10); do
    xdotool mousemove $((cx + (w0 * 7 / 10) * step / 10)) $((cy + (h0 * 7 / 10) * step / 10))
    sleep 0.08
done
xdotool mouseup 1
sleep 1
xdotool mousemove $((X + 60)) $((Y + HEIGHT + 20))
sleep 1 # the pieces drawn for the size, once it holds
shot_window window-large.png
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -ge $((w0 * 17 / 10 - 2)) ] && [ "$HEIGHT" -ge $((h0 * 17 / 10 - 2)) ] ||
    echo "the window is ${WIDTH}x${HEIGHT}, not 1.7 times ${w0}x${h0}" >&2

# 2. Five moves by the keyboard: Tab until the board has the focus (its
# yellow cursor shows below the toolbar), Space picks the pawn, two steps
# up, Enter plays.
xdotool windowactivate --sync "$main" 2>/dev/null || true
board_focused() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "$((WIDTH - 30))x$((HEIGHT - 60))+$((X + 15))+$((Y + 45))" +repage \
        "$home/probe.png"
    local yellow
    yellow=$(convert "$home/probe.png" -fuzz 8% -fill black +opaque "rgb(255,214,0)" \
        -fill white -opaque "rgb(255,214,0)" -format "%[fx:mean]" info:)
    awk -v y="$yellow" 'BEGIN { exit !(y > 0.0005) }'
}
for _ in $(seq 1 20); do
    key Tab
    board_focused && break
done
key space
key Up Up
shot_window keyboard-cursor.png
key Return
sleep 3
type_move Nf3
type_move Bc4
xdotool type --delay 120 "Nd2"
key Return
shot_window typed-move-error.png
key Escape
type_move Nc3
type_move d3

# 3. The About box.
key shift+F1
sleep 1
about=$(xdotool search --sync --onlyvisible --name '^(About|.+ber) Varnock$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$about")"
import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 40))+$((X - 10))+$((Y - 30))" +repage \
    "$folder/about.png"
echo "Screenshot: $folder/about.png"
key Escape
grep -v "^QStandardPaths" "$home/play.log" || true
