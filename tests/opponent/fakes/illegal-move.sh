#!/bin/sh
# A UCI engine that answers every search with a move no position allows.
while read -r line; do
    case "$line" in
    uci) echo "id name Wrongway"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*) echo "info depth 1 score cp 5 pv e2e5"; echo "bestmove e2e5" ;;
    quit) exit 0 ;;
    esac
done
