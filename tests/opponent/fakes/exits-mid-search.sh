#!/bin/sh
# A UCI engine that ends as soon as it is asked to search.
while read -r line; do
    case "$line" in
    uci) echo "id name Quitter"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*) echo "info depth 1"; exit 3 ;;
    quit) exit 0 ;;
    esac
done
