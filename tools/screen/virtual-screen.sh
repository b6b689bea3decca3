# A virtual X screen for the scripts that open real windows (sourced, not run).
#
#   start_virtual_screen W H [wm]  starts Xvfb on a display number the server
#                                  chooses itself (two runs at once cannot take
#                                  the same), exports DISPLAY and, with "wm",
#                                  starts openbox and waits until it manages
#                                  the screen; the pids land in screen_pids
#   stop_virtual_screen            ends what start_virtual_screen started and
#                                  waits for it, never failing
#
# The caller sets HOME (openbox's settings) before starting the window manager.

screen_pids=()

start_virtual_screen() {
    local w=$1 h=$2 wm=${3:-} pipe n
    pipe=$(mktemp -u)
    mkfifo "$pipe"
    Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp 3>"$pipe" >/dev/null 2>&1 &
    screen_pids+=($!)
    # The server writes its display number once it accepts clients.
    if ! read -r -t 20 n <"$pipe"; then
        rm -f "$pipe"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$pipe"
    export DISPLAY=":$n"
    [ "$wm" = wm ] || return 0
    local wm_log
    wm_log=$(mktemp)
    openbox >"$wm_log" 2>&1 &
    local wm_pid=$! _
    screen_pids+=($wm_pid)
    # Managed once openbox names its check window on the root; a loaded
    # machine may take seconds for that.
    for _ in $(seq 1200); do
        if [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; then
            rm -f "$wm_log"
            return 0
        fi
        if ! kill -0 "$wm_pid" 2>/dev/null; then
            echo "openbox ended at its start:" >&2
            cat "$wm_log" >&2
            rm -f "$wm_log"
            return 1
        fi
        sleep 0.05
    done
    echo "openbox did not take the screen within a minute:" >&2
    cat "$wm_log" >&2
    rm -f "$wm_log"
    return 1
}

stop_virtual_screen() {
    local p
    for p in "${screen_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${screen_pids[@]}"; do wait "$p" 2>/dev/null || true; done
    screen_pids=()
}
