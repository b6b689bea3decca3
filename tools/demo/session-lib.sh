# Shared by the demo sessions (sourced, not run): a virtual screen with a
# window manager for a fresh user, and the mouse on the game's board.
#
#   start_screen         installs what is missing, starts Xvfb and openbox;
#                        sets DISPLAY, home (a fresh user's folder) and pids
#   find_main_window     waits for the game's window; sets X, Y and board_x/y
#   square e2            the centre "x y" of a square, White at the bottom
#   drag e2 e4           drags a piece as a hand does, then waits for the answer
#   start_program        runs the copy in $home/varnock/ (its own folder), finds its window
#   stop_program         ends it
#   window_shot OUT.png  the main window (with the move list beside the board)

pids=()

source "$(dirname "${BASH_SOURCE[0]}")/../screen/virtual-screen.sh"

start_screen() {
    tools/install-missing.sh xvfb xdotool imagemagick openbox x11-utils

    home="$(mktemp -d)"
    # A fresh user: no stored window places, and no game kept from another
    # session that was ended by the system.
    export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    trap stop_screen EXIT
    start_virtual_screen 1280 800 wm
}

stop_screen() {
    local rc=$? pid
    set +e
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    stop_virtual_screen
    rm -rf "$home"
    exit "$rc"
}

find_main_window() {
    main=$(xdotool search --sync --onlyvisible --name '^Varnock( .*)?$' | head -1)
    sleep 2  # the first paint, and the engine's first idle pass
    # Window origin; inside it: the 15-pixel frame, the board at (0, 24) in the
    # panel, its 24-pixel border and 57-pixel squares.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    board_x=$((X + 15 + 24)) board_y=$((Y + 15 + 24 + 24))
}

square() {
    local file=$(($(printf '%d' "'${1:0:1}") - 96)) rank=${1:1:1}
    echo "$((board_x + (file - 1) * 57 + 28)) $((board_y + (8 - rank) * 57 + 28))"
}

drag() {
    local x1 y1 x2 y2 step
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

# "View/Hide Log Window" (the fourth button, after a separator), then the log
# window beside the board and the pointer out of the way.
show_log_beside() {
    xdotool mousemove $((X + 15 + 3 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
    local log
    log=$(xdotool search --sync --onlyvisible --name '^Log$' | head -1)
    xdotool windowmove "$log" $((X + 536 + 12)) "$Y"
    xdotool mousemove $((X + 536 + 100)) $((Y + 500))
    sleep 1
}

# The board and the log window beside it.
screenshot() {
    mkdir -p "$(dirname "$1")"
    import -window root -crop "$((536 + 12 + 320 + 20))x$((559 + 40))+$((X - 10))+$((Y - 30))" +repage "$1"
    echo "Screenshot: $1"
}

start_program() {
    (cd "$home" && exec "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
    program=$!
    pids+=("$program")
    find_main_window
}

stop_program() {
    kill "$program" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
}

window_shot() {
    mkdir -p "$(dirname "$1")"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    import -window root -crop "$((WIDTH + 20))x$((HEIGHT + 40))+$((X - 10))+$((Y - 30))" +repage "$1"
    echo "Screenshot: $1"
}
