#!/usr/bin/env bash
# Making a skin, as a new user does it, on a virtual screen: open "Skin
# Editor", pick the eight bitmaps of the shipped Marble skin through the
# pickers, make the main background dark green through the colour palette,
# switch "Copy Files To Output Dir" on and save the skin into a new folder
# (the bitmaps are copied beside it), measure the program's CPU while the
# editor stands open, close the editor, then choose the new skin in the
# options: the board and the frame show it.
#
#   tools/demo/skin-editor-session.sh [EDITOR.png [APPLIED.png]]
#     (default docs/screenshots/skin-editor.png, docs/screenshots/skin-editor-applied.png)
#
# Needs build/app/varnock with its Skins folder. Installs xvfb, xdotool,
# imagemagick and openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
shot="${1:-docs/screenshots/skin-editor.png}"
applied="${2:-docs/screenshots/skin-editor-applied.png}"
program="$PWD/build/app/varnock"
skins="$PWD/build/app/Skins"
[ -x "$program" ] && [ -d "$skins/Marble" ] || { echo "build the varnock target first" >&2; exit 1; }

source tools/demo/session-lib.sh

start_screen
# A copy of the program of its own, so its configuration is a new user's.
mkdir -p "$home/varnock"
cp "$program" "$home/varnock/varnock"
cp -r "$skins" "$home/varnock/Skins"
program="$home/varnock/varnock" skins="$home/varnock/Skins"
(cd "$home" && exec "$program") >"$home/play.log" 2>&1 &
game=$!
pids+=($game)
find_main_window

# "Skin Editor": the sixth button, after a separator.
xdotool mousemove $((X + 15 + 5 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
editor=$(xdotool search --sync --onlyvisible --name '^Skin Creator$' | head -1)
sleep 1
# The client area's corner (the window manager's frame is around it).
EX=$(xwininfo -id "$editor" | awk '/Absolute upper-left X/ {print $4}')
EY=$(xwininfo -id "$editor" | awk '/Absolute upper-left Y/ {print $4}')

# Clicks at a point of the editor's client area.
click() { xdotool mousemove $((EX + $1)) $((EY + $2)) click 1; sleep 0.4; }

# Types a file name into the dialog of that title once it is open, confirms
# it and waits until the dialog has gone.
answer_dialog() {
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) ||
        { echo "no dialog \"$1\"" >&2; exit 1; }
    sleep 0.5
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 10 "$2"
    xdotool key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
    sleep 0.3
}

# The browse button of a file-name edit (group origin, row within it, the
# field's label, which titles its picker), then the file chosen in the picker.
pick() {
    click $(($1 + 69 + 202 - 10)) $(($2 + $3 + 10))
    answer_dialog "$4" "$5"
}

board=(0 26) edges=(0 157)
pick "${board[@]}" 23 "Light BMP" "$skins/Marble/light.bmp"
pick "${board[@]}" 48 "Dark BMP" "$skins/Marble/dark.bmp"
pick "${board[@]}" 73 "Piece Set" "$skins/Marble/pieces.bmp"
pick "${board[@]}" 99 "CoOrd BMP" "$skins/Marble/border.bmp"
pick "${edges[@]}" 23 "Left BMP" "$skins/Marble/left.bmp"
pick "${edges[@]}" 48 "Right BMP" "$skins/Marble/right.bmp"
pick "${edges[@]}" 73 "Top BMP" "$skins/Marble/top.bmp"
pick "${edges[@]}" 99 "Bottom BMP" "$skins/Marble/bottom.bmp"

# "Main Background Color": open the palette, take dark green (second row, last column).
click $((0 + 9 + 100)) $((288 + 76 + 11))
click $((0 + 9 + 5 + 3 * 20 + 9)) $((288 + 76 + 22 + 5 + 1 * 20 + 9))

# "Copy Files To Output Dir" on; the output folder stays empty, so the copies
# go beside the skin file.
click $((287 + 8 + 6)) $((28 + 43 + 8))

xdotool mousemove $((EX + 640)) $((EY + 470))
sleep 1
import -window root "$home/desk.png" && cp "$home/desk.png" /tmp/skin-session-desk.png
mkdir -p "$(dirname "$shot")"
import -window "$editor" "$shot"
echo "Screenshot: $shot"

# The program's CPU while the editor stands open and idle: clock ticks of the
# whole process over 20 seconds.
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep 20
t1=$(ticks)
echo "CPU with the editor open and idle: $(awk -v d=$((t1 - t0)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * d / hz / 20 }') % of one core"
echo "threads: $(ls /proc/$game/task | wc -l)"

# "Save Game" into a new folder (the user made it beforehand).
mkdir -p "$home/MySkins/Mine"
click $((2 * 26 + 13)) 12
answer_dialog "Save Skin" "$home/MySkins/Mine/Mine"   # the dialog adds ".vksf"
saved="$home/MySkins/Mine/Mine.vksf"
[ -f "$saved" ] || { echo "not saved: $saved" >&2; cat "$home/play.log" >&2; exit 1; }
echo "--- $saved"
cat "$saved"
echo "--- $(dirname "$saved")"
ls "$(dirname "$saved")"

# Close the editor (the last button), then the game.
click $((3 * 26 + 8 + 13)) 12
sleep 1
xdotool search --onlyvisible --name '^Skin Creator$' >/dev/null && { echo "editor still open" >&2; exit 1; }
echo "threads after closing the editor: $(ls /proc/$game/task | wc -l)"
# "View Set Options" (the seventh button, after a separator): the skin typed
# into its field, then OK.
xdotool mousemove $((X + 15 + 6 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
options=$(timeout 10 xdotool search --sync --onlyvisible --name '^Options$' | head -1)
sleep 0.5
OX=$(xwininfo -id "$options" | awk '/Absolute upper-left X/ {print $4}')
OY=$(xwininfo -id "$options" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((OX + 3 + 1 + 5 + 100)) $((OY + 4 + 22 + 155 + 11)) click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$saved"
xdotool mousemove $((OX + 13 + 37)) $((OY + 274 + 12)) click 1   # "&OK"
sleep 1.5
! xdotool search --onlyvisible --name '^Options$' >/dev/null || { echo "the options are still open" >&2; exit 1; }
xdotool mousemove $((X + 600)) $((Y + 300))
sleep 1
import -window root -crop "$((536 + 20))x$((559 + 20))+$((X - 10))+$((Y - 10))" +repage "$applied"
echo "Screenshot: $applied"
echo "--- configuration"
cat "$home/varnock/varnock.cfg" 2>/dev/null || true
