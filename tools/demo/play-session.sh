#!/usr/bin/env bash
# Playing by clicks, as a new user does it, on a virtual screen, with the
# screenshots of the README's "Playing" section:
#
#   1. Against the computer (Black, depth 8): a click on the king's pawn picks
#      it and shows where it can go (play-selected.png); a click on e4 plays it
#      and the computer thinks (play-thinking.png); "Stop Move" by its key
#      (Ctrl+Shift+M) holds it (play-paused.png). Ctrl+Q closes the game, and
#      the question about the unsaved game is answered Discard.
#   2. Both sides by clicks from a game file named on the command line
#      (White: Ke1 Ra1 Pb7 Ph2, Black: Ke8 Ph7): Ra1-a8 gives check
#      (play-check.png), Black's king steps to d7, b7-b8 opens the promotion
#      chooser (play-promotion.png), and a click on its knight promotes to a
#      knight, which gives check again. The game is saved with Ctrl+S and the
#      script checks that the file holds a white knight on b8.
#
#   tools/demo/play-session.sh [FOLDER]     (default docs/screenshots)
#
# Uses build/app/varnock (built with cmake when missing), run from a copy in a
# fresh folder so its configuration lies there. Installs xvfb, xdotool,
# imagemagick and openbox with apt when missing (tools/demo/session-lib.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
folder="${1:-docs/screenshots}"
source tools/demo/session-lib.sh

[ -x build/app/varnock ] || { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build -j2 --target varnock >/dev/null; }

start_screen
cp build/app/varnock "$home/varnock"

# Starts the copy with the given arguments and finds its window.
run_game() {
    (cd "$home" && exec ./varnock "$@") >>"$home/play.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    find_main_window
}

click() {
    local x y
    read -r x y <<<"$(square "$1")"
    xdotool mousemove "$x" "$y" click 1
    sleep 0.4
}

# The window with its frame, and the pointer out of the way unless asked.
shot() {
    mkdir -p "$folder"
    import -window root -crop "$((536 + 20))x$((559 + 40))+$((X - 10))+$((Y - 30))" +repage \
        "$folder/$1"
    echo "Screenshot: $folder/$1"
}

key() {
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers "$1"
    sleep 0.5
}

# --- 1. Against the computer -------------------------------------------------------
cat >"$home/varnock.cfg" <<'EOF'
[Options]
Skin=
WhitePC=0
BlackPC=1
SearchDepth=8
ShowCoOrd=1
WhiteOnTop=0
ShowBorderLines=1

EOF
run_game

click e2
xdotool mousemove $((X + 536 + 40)) $((Y + 300))
sleep 0.3
shot play-selected.png
click e4
sleep 1.5
shot play-thinking.png
key ctrl+shift+m
shot play-paused.png
key ctrl+q
# The game has a move since it was opened: the program asks first; Discard.
question=$(xdotool search --sync --onlyvisible --name '^Varnock$' | grep -v "^$main$" | head -1)
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key --clearmodifiers alt+d
wait "$game_pid" 2>/dev/null || true

# --- 2. Both sides by clicks, to a knight's promotion -------------------------------------
cat >"$home/promotion.vkgame" <<'EOF'
[GameOpts]
BlackPC=0
WhitePC=0

[Save]
Position=(filled in below)

EOF
# The position string: 64 squares from A8 to H1.
position=$(python3 - <<'EOF'
squares = [" "] * 64
def put(piece, name):
    squares[(8 - int(name[1])) * 8 + ord(name[0]) - ord("a")] = piece
for piece, name in [("k", "e8"), ("p", "h7"), ("P", "b7"), ("K", "e1"), ("R", "a1"), ("P", "h2")]:
    put(piece, name)
print("".join(squares))
EOF
)
sed -i "s/^Position=.*/Position=$position/" "$home/promotion.vkgame"
sed -i 's/^SearchDepth=.*/SearchDepth=1/' "$home/varnock.cfg"
run_game "$home/promotion.vkgame"

click a1
click a8
xdotool mousemove $((X + 536 + 40)) $((Y + 300))
sleep 0.3
shot play-check.png
click e8
click d7
click b7
click b8
sleep 0.5
shot play-promotion.png
# The chooser runs down from b8: queen, rook, bishop, knight (on b5's place).
click b5
sleep 0.5
xdotool mousemove $((X + 536 + 40)) $((Y + 300))
sleep 0.3
shot play-knight.png

# Save the game and check the knight in the file.
key ctrl+s
dialog=$(xdotool search --sync --onlyvisible --name '^Save Game$' | head -1)
sleep 0.5
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$home/after"
xdotool key Return
sleep 1
saved="$home/after.vkgame"
[ -f "$saved" ] || { echo "not saved: $saved" >&2; cat "$home/play.log" >&2; exit 1; }
grep '^Position=' "$saved"
if [ "$(grep '^Position=' "$saved" | cut -c11)" = "N" ]; then
    echo "b8 holds a white knight"
else
    echo "b8 does not hold a white knight" >&2
    exit 1
fi
