#!/usr/bin/env bash
# Full screen on a small screen (1024 × 768), on a German desktop: the mouse
# on the tab at the right end of the title band ("Vollbild (F11)",
# full-screen-tab.png), a click fills the screen, the tab shows pressed and
# says how to leave ("Vollbild beenden (F11)", full-screen-on.png), a second
# click gives back the window at its size and place; F11 does the same.
#
#   tools/demo/full-screen-session.sh [FOLDER]     (default docs/screenshots)
#
# Uses build/app/varnock (built through ./build.sh build when missing).
# Installs xvfb, xdotool, imagemagick and openbox with apt when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
folder="${1:-docs/screenshots}"
source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
tools/install-missing.sh xvfb xdotool imagemagick openbox x11-utils
home="$(mktemp -d)"
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
trap stop_screen EXIT
start_virtual_screen 1024 768 wm
mkdir -p "$home/varnock" "$folder"
cp build/app/varnock "$home/varnock/varnock"
(cd "$home" && exec env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de \
    "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
pids+=($!)
find_main_window

# The tab: 21 × 13 in the title band, 22 pixels left of the window's right edge.
tab() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    tab_x=$((X + WIDTH - 22 - 10)) tab_y=$((Y + 7))
}
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$main")"
    echo "${X},${Y} ${WIDTH}x${HEIGHT}"
}
before=$(geometry)
echo "The window: $before"
tab
xdotool mousemove "$tab_x" "$tab_y"
sleep 1.5 # the tooltip
import -window root "$folder/full-screen-tab.png"
echo "Screenshot: $folder/full-screen-tab.png"

xdotool click 1
sleep 1.5
full=$(geometry)
echo "Full screen: $full"
[ "$full" = "0,0 1024x768" ] || echo "not full screen: $full" >&2
tab
xdotool mousemove "$tab_x" "$tab_y"
sleep 1.5 # the pieces drawn for the size, and the tooltip
import -window root "$folder/full-screen-on.png"
echo "Screenshot: $folder/full-screen-on.png"

xdotool click 1
sleep 1.5
after=$(geometry)
echo "Left: $after"
[ "$after" = "$before" ] || echo "the window came back at $after, not $before" >&2
xdotool key F11
sleep 1
echo "F11: $(geometry)"
xdotool key F11
sleep 1
echo "F11 again: $(geometry)"
grep -v "^QStandardPaths\|audio\|PulseAudio" "$home/play.log" || true
