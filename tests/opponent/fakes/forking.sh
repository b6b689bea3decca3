#!/bin/sh
# A UCI engine with a helper process of its own, which ignores SIGTERM, reads
# nothing and would outlive the engine. The engine never answers a search.
(
    trap '' TERM
    exec </dev/null >/dev/null
    while :; do sleep 1; done
) &
while read -r line; do
    case "$line" in
    uci) echo "id name Forker"; echo "uciok" ;;
    isready) echo "readyok" ;;
    quit) exit 0 ;;
    esac
done
