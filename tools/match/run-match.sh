#!/usr/bin/env bash
# A match of varnock-uci against Fairy-Max under a real client: XBoard in
# match mode on a virtual screen, talking to varnock-uci through the PolyGlot
# adapter (UCI) and to Fairy-Max directly. Writes the games as PGN, the score
# and a check of the protocol logs.
#
#   tools/match/run-match.sh GAMES TIME OUT.pgn
#     TIME: "40/1" (40 moves in 1 minute, repeating) or "1s" (1 second a move)
#
# The games start from tools/match/openings.fen, each opening twice with the
# colours swapped. Needs build/tools/uci/varnock-uci; installs xvfb, xboard,
# polyglot and fairymax with apt when missing. MATCH_LOGS=DIR keeps the
# protocol logs. Takes long (a minute or more a game): not part of the test
# suite.
set -euo pipefail
cd "$(dirname "$0")/../.."
games="${1:?games}"
time="${2:?40/1 or 1s}"
out="${3:?output pgn}"
engine="$PWD/build/tools/uci/varnock-uci"
export PATH="/usr/games:$PATH"
[ -x "$engine" ] || { echo "build varnock-uci first" >&2; exit 1; }

tools/install-missing.sh xvfb xboard polyglot fairymax

case "$time" in
    */*) clock=(-mps "${time%/*}" -tc "${time#*/}") ;;
    *s) clock=(-st "0:${time%s}") ;;
    *) echo "TIME must be like 40/1 or 1s" >&2; exit 1 ;;
esac

source tools/screen/virtual-screen.sh
work="$(mktemp -d)"
# A copy of the engine: a rebuild during the match does not change the player.
commit="$(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
cp "$engine" "$work/varnock-uci"
engine="$work/varnock-uci"
cleanup() {
    local rc=$?
    stop_virtual_screen
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT
start_virtual_screen 1280 1024

mkdir -p "$(dirname "$out")"
rm -f "$out"
log="${out%.pgn}.log"
rm -f "$log"
# A fresh home: no settings of an earlier run.
HOME="$work" xboard \
    -fcp "$engine" -fd "$(dirname "$engine")" -fUCI -fn Varnock \
    -adapterCommand "polyglot -noini -log true -lf $work/polyglot.log -ec \"%fcp\" -ed \"%fd\"" \
    -scp fairymax -sd "$work" -sn Fairy-Max \
    -mg "$games" "${clock[@]}" -xponder -autoCallFlag true \
    -lpf tools/match/openings.fen -lpi -2 \
    -sgf "$out" -pgnExtendedInfo true \
    -debug -nameOfDebugFile "$work/xboard.debug" -engineDebugOutput 2 \
    -popupExitMessage false -popupMoveErrors false -saveSettingsOnExit false \
    -noGUI >"$work/xboard.out" 2>&1 || true
grep -v aplay "$work/xboard.out" | tail -5

# The score by results, from Varnock's side.
awk '
    /^\[White "/ { white = $0 }
    /^\[Result "/ {
        r = $2; gsub(/[]"]/, "", r)
        v = (white ~ /Varnock/)
        if (r == "1-0") { if (v) w++; else l++ }
        else if (r == "0-1") { if (v) l++; else w++ }
        else if (r == "1/2-1/2") d++
        else other++
    }
    # The side that did not win ran out of time.
    /wins on time/ { if ((/White wins/) == (white ~ /Varnock/)) theirs++; else ours++ }
    END {
        printf "Varnock against Fairy-Max: %d won, %d drawn, %d lost, %d unfinished\n", w, d, l, other
        printf "lost on time: Varnock %d, Fairy-Max %d\n", ours, theirs
    }
' "$out" | tee "$log"
# How the games ended, and what the logs say of errors, illegal moves and time
# (Fairy-Max's own complaints about commands it does not know are left out).
grep -o '{[^}]*}[ ]*\(1-0\|0-1\|1/2-1/2\|\*\)$' "$out" | sed 's/} .*/}/' | sort | uniq -c | tee -a "$log"
faults="illegal|error|forfeit|loses on time|time out|timeout|flag"
for f in "$work/polyglot.log" "$work/xboard.debug"; do
    [ -f "$f" ] || continue
    grep -i -E "$faults" "$f" | grep -v -E "[<>]second" >"$work/faults" || true
    echo "$(basename "$f"): $(wc -l <"$work/faults") lines naming an illegal move, an error or a loss on time" | tee -a "$log"
    head -20 "$work/faults" >>"$log"
done
echo "engine: varnock-uci of commit $commit; $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the end" | tee -a "$log"
# MATCH_LOGS=DIR keeps the full protocol logs there.
if [ -n "${MATCH_LOGS:-}" ]; then
    mkdir -p "$MATCH_LOGS"
    cp "$work/polyglot.log" "$work/xboard.debug" "$MATCH_LOGS/" 2>/dev/null || true
fi
