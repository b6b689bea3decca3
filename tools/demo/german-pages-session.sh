#!/usr/bin/env bash
# The options' pages and a flag fall on a German desktop, on a virtual
# screen: start Varnock with LANG=de_DE.UTF-8, open the options ("Optionen")
# and take a picture of each page, then play a one-minute game, let White's
# clock run out and take a picture of the board with the result box and the
# status line ("Weiß hat auf Zeit verloren").
#
#   tools/demo/german-pages-session.sh [FOLDER]   (default docs/screenshots)
#
# Writes options-de-1.png ... options-de-5.png and flag-fall-de.png. Uses
# build/app/varnock (built through ./build.sh build when missing); installs
# xvfb, xdotool, imagemagick and openbox with apt when missing
# (tools/demo/session-lib.sh). Takes a little over a minute: the clock runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/screenshots}"

source tools/demo/session-lib.sh

[ -x build/app/varnock ] || ./build.sh build >/dev/null
start_screen
mkdir -p "$home/varnock" "$out"
cp build/app/varnock "$home/varnock/varnock"
[ -d build/app/Skins ] && cp -r build/app/Skins "$home/varnock/Skins"
# A one-minute game, the computer playing Black.
printf '[Options]\nClockMinutes=1\nShowMoveList=1\n' >"$home/varnock/varnock.cfg"

(cd "$home" && exec env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de \
    "$home/varnock/varnock") >>"$home/play.log" 2>&1 &
pids+=($!)
find_main_window

# "Optionen anzeigen und einstellen", the seventh button (after the move
# list's), after one separator;
# then each page in turn (Ctrl+Tab), the dialog alone in each picture.
xdotool mousemove $((X + 15 + 6 * 26 + 8 + 13)) $((Y + 15 + 12)) click 1
dialog=$(xdotool search --sync --onlyvisible --name '^Optionen$' | head -1)
xdotool mousemove 5 5
sleep 1
for page in 1 2 3 4 5; do
    import -window "$dialog" -frame +repage "$out/options-de-$page.png"
    echo "Screenshot: $out/options-de-$page.png"
    xdotool key --window "$dialog" ctrl+Tab
    sleep 0.7
done
xdotool key Escape
sleep 1

# White's first move starts Black's clock, the computer answers at once, and
# White's minute runs out.
drag e2 e4
xdotool search --sync --onlyvisible --name '^Varnock$' >/dev/null
sleep 62
eval "$(xdotool getwindowgeometry --shell "$main")"
import -window root -crop 880x580+$((X - 150))+$((Y - 10)) +repage \
    "$out/flag-fall-de.png"
echo "Screenshot: $out/flag-fall-de.png"
