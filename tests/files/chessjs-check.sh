#!/usr/bin/env bash
# A PGN written by the program, read by chess.js (an independent reader): the
# same final position. Skipped (status 77) when node or chess.js is missing.
#   chessjs-check.sh PGN_SAMPLE NODE_MODULES WORK_DIR
set -euo pipefail
sample=$1 modules=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v node >/dev/null; then
    echo "SKIPPED: node is not installed (Debian package nodejs)"
    exit 77
fi
if [ ! -d "$modules/chess.js" ]; then
    echo "SKIPPED: chess.js is not installed in $modules (./build.sh test installs it)"
    exit 77
fi
mkdir -p "$work"
# Games from the start position, and one from a set-up position with Black to move.
run() {
    local name=$1
    shift
    local fen
    fen=$("$sample" "$@")
    NODE_PATH=$modules node "$here/chessjs-check.cjs" "$work/$name.pgn" "$fen"
}
for seed in 1 2 3 4 5; do
    run "game$seed" "$seed" 300 "$work/game$seed.pgn"
done
run setup 6 300 "$work/setup.pgn" "r3k2r/1pp2ppp/8/3pP3/8/8/PPP2PPP/R3K2R w KQkq d6 0 20"
