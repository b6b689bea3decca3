#!/usr/bin/env bash
# The matches that set the levels by strength (engine/EloLevels.cpp), at 40
# moves in a minute from the fifty openings of tools/match/openings.txt:
# each level from 1400 up against Stockfish limited to the same rating, each
# level below against the one 200 above it, and the full strength against
# Stockfish at 2200. "Human Pace" is off (the moves are the same, the games
# quicker); PACED=1 plays only the chain, with it on, ten games a pairing
# five at once (a paced level mostly waits), to see the levels' times
# (tools/levels/think-times.py reads them from the games).
#
#   tools/levels/elo-levels-matches.sh [OUT [GAMES [CONCURRENCY]]]
#       (default docs/matches/elo-levels, 40 games a pairing, 4 at once;
#        the chain below 1400 plays four times as many: its games are quick)
#
# Needs build/tools/uci/varnock-uci, build/tools/match/varnock-match and
# Debian's stockfish. Keep CONCURRENCY at or below the cores that are free.
set -euo pipefail
cd "$(dirname "$0")/../.."
out="${1:-docs/matches/elo-levels}" games="${2:-40}" conc="${3:-4}"
uci=build/tools/uci/varnock-uci match=build/tools/match/varnock-match
mkdir -p "$out"
uptime >"$out/load.txt"
pace=false
[ "${PACED:-0}" = 1 ] && pace=true
play() { # NAME GAMES CONCURRENCY PLAYER OPPONENT
    nice "$match" --games "$2" --concurrency "$3" --tc 40/60 \
        --openings tools/match/openings.txt --pgn "$out/$1.pgn" "$4" "$5" >"$out/$1.log" 2>&1
    tail -2 "$out/$1.log" | head -1
}
level() { echo "uci:$uci:UCI_LimitStrength=true:UCI_Elo=$1:Human Pace=$pace"; }
if [ "$pace" = false ]; then
    for elo in 1400 1600 1800 2000; do
        play "level$elo-stockfish$elo" "$games" "$conc" "$(level $elo)" \
            "uci:/usr/games/stockfish:UCI_LimitStrength=true:UCI_Elo=$elo"
    done
    play full-stockfish2200 "$games" "$conc" "uci:$uci" \
        "uci:/usr/games/stockfish:UCI_LimitStrength=true:UCI_Elo=2200"
fi
chain_games=$((games * 4)) chain_conc=1 tag=
[ "$pace" = true ] && chain_games=10 chain_conc=5 tag=-paced
for elo in 1800 1600 1400 1200 1000 800 600; do
    [ "$pace" = false ] && [ "$elo" -gt 1400 ] && continue
    play "level$elo-level$((elo + 200))$tag" "$chain_games" "$chain_conc" "$(level $elo)" \
        "$(level $((elo + 200)))"
done
uptime >>"$out/load.txt"
