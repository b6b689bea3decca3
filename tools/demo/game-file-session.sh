#!/usr/bin/env bash
# Keeping a game, as a new user does it, on a virtual screen: play three moves
# with the mouse (the computer answers each), "Save Game" through the dialog,
# "New Game", then "Open Game" the saved file, show the log window and take a
# screenshot of the board and the log as they came back from the file.
#
#   tools/demo/game-file-session.sh [OUTPUT.png]   (default docs/screenshots/game-file.png)
#
# Uses build/app/varnock when it is built, else builds through ./build.sh play.
# Installs xvfb, xdotool, imagemagick and openbox with apt when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots/game-file.png}"

need=()
for p in xvfb xdotool imagemagick openbox x11-utils; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if ((${#need[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# A display nobody uses, and a fresh user: no stored window places.
display=":$((90 + RANDOM % 100))"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((90 + RANDOM % 100))"; done
export DISPLAY="$display"
home="$(mktemp -d)"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$home/games" && chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

if [ -x build/app/varnock ]; then
    (cd "$home" && exec "$OLDPWD/build/app/varnock") >"$home/play.log" 2>&1 &
else
    ./build.sh play >"$home/play.log" 2>&1 &
fi
pids+=($!)
main=$(xdotool search --sync --onlyvisible --name '^Varnock$' | head -1)
sleep 2  # the first paint, and the engine's first idle pass

# Window origin; inside it: the 15-pixel frame, the board at (0, 24) in the
# panel, its 24-pixel border and 57-pixel squares, White at the bottom.
eval "$(xdotool getwindowgeometry --shell "$main")"
board_x=$((X + 15 + 24)) board_y=$((Y + 15 + 24 + 24))
square() {  # "e2" -> centre "x y"
    local file=$(($(printf '%d' "'${1:0:1}") - 96)) rank=${1:1:1}
    echo "$((board_x + (file - 1) * 57 + 28)) $((board_y + (8 - rank) * 57 + 28))"
}
# Toolbar button n (0 = "New Game", 1 = "Open Game", 2 = "Save Game").
button() { xdotool mousemove $((X + 15 + $1 * 26 + 13)) $((Y + 15 + 12)) click 1; }

# Drags a piece the way a hand does: press, several small moves, release.
drag() {
    local x1 y1 x2 y2
    read -r x1 y1 <<<"$(square "$1")"
    read -r x2 y2 <<<"$(square "$2")"
    xdotool mousemove "$x1" "$y1"
    sleep 0.3
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8))
        sleep 0.08
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 3  # the computer answers
}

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

# "View/Hide Log Window": the fourth button, after a separator.
xdotool mousemove $((X + 15 + 3 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
log=$(xdotool search --sync --onlyvisible --name '^Log$' | head -1)
xdotool windowmove "$log" $((X + 536 + 12)) "$Y"
xdotool mousemove $((X + 536 + 100)) $((Y + 500))
sleep 1

mkdir -p "$(dirname "$out")"
import -window root -crop "$((536 + 12 + 320 + 20))x$((559 + 40))+$((X - 10))+$((Y - 30))" +repage "$out"
echo "Screenshot: $out"
