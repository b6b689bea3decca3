#!/usr/bin/env bash
# The options, as a new user sets them, on a virtual screen: open "View Set
# Options", tick "PC Plays White", type depth 3, take a screenshot of the
# dialog, press OK (the computer moves for White at once), close the program,
# start it again and check that the options were kept.
#
#   tools/demo/options-session.sh [OUTPUT.png]   (default docs/screenshots/options.png)
#
# Runs a copy of build/app/varnock (built through ./build.sh play when
# missing) from a fresh folder, so it starts without a configuration and the
# one it writes lands beside the copy. Installs xvfb, xdotool, imagemagick and
# openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots/options.png}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
start_screen
mkdir -p "$home/varnock"
cp build/app/varnock "$home/varnock/varnock"
[ -d build/app/Skins ] && cp -r build/app/Skins "$home/varnock/Skins"
config="$home/varnock/varnock.cfg"

start_program() {
    (cd "$home" && exec "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
    program=$!
    pids+=("$program")
    find_main_window
}

# Toolbar button n counted from the left, after `separators` separators.
button() { xdotool mousemove $((X + 15 + $1 * 26 + $2 * 8 + 13)) $((Y + 15 + 12)) click 1; }
open_options() {
    button 6 1
    dialog=$(xdotool search --sync --onlyvisible --name '^Options$' | head -1)
    sleep 0.5
    # The client area's corner on the screen (below the window manager's title bar).
    local info
    info=$(xwininfo -id "$dialog")
    DX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    DY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    DWIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
    DHEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}
# A point of the dialog's client area, and one of its page (below the tab).
at() { xdotool mousemove $((DX + $1)) $((DY + $2)); }
on_page() { at $((3 + 1 + $1)) $((4 + 22 + $2)); }
# The position as the board shows it now: a picture of the 64 squares.
board_picture() { import -window root -crop "456x456+$board_x+$board_y" +repage "$1"; }

[ ! -e "$config" ] || { echo "a configuration before the first start" >&2; exit 1; }
start_program
board_picture "$home/before.png"

open_options
on_page 12 36 && xdotool click 1                     # "PC Plays White"
on_page 100 94 && xdotool click 1                    # the depth's text, all of it
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "3"
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window root -crop "$((DWIDTH + 60))x$((DHEIGHT + 70))+$((DX - 30))+$((DY - 40))" +repage "$out"
echo "Screenshot: $out"
at $((13 + 37)) $((274 + 12)) && xdotool click 1     # "&OK"

# The computer plays White at once: the board changes without a move of ours.
sleep 2
! xdotool search --onlyvisible --name '^Options$' >/dev/null || { echo "the dialog is still open" >&2; exit 1; }
board_picture "$home/after.png"
if [ "$(compare -metric AE "$home/before.png" "$home/after.png" null: 2>&1 || true)" = "0" ]; then
    echo "the computer did not move for White" >&2
    exit 1
fi
echo "The computer moved for White after OK."

button 10 3   # "Close Application"
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
echo "--- $config"
cat "$config"
expected='[Options]
Skin=
WhitePC=1
BlackPC=1
SearchDepth=3
ShowCoOrd=1
WhiteOnTop=0
ShowBorderLines=1
UseEasy=1'
[ "$(cat "$config")" = "$expected" ] || { echo "the options were not saved as chosen" >&2; exit 1; }

# Again: the dialog shows what was chosen.
start_program
open_options
import -window root -crop "${DWIDTH}x${DHEIGHT}+$DX+$DY" +repage "$home/again.png"
at $((172 + 37)) $((274 + 12)) && xdotool click 1    # "&Cancel"
button 10 3
for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
[ "$(cat "$config")" = "$expected" ] || { echo "the options were lost on the second run" >&2; exit 1; }
echo "The options were kept after a restart."
# The pictures taken on the way, for a look: KEEP=folder.
[ -z "${KEEP:-}" ] || cp "$home"/*.png "$KEEP"/
