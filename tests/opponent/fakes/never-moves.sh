#!/bin/sh
# A UCI engine that searches for ever: it ignores "stop" and never answers.
while read -r line; do
    case "$line" in
    uci) echo "id name Sleeper"; echo "uciok" ;;
    isready) echo "readyok" ;;
    quit) exit 0 ;;
    esac
done
