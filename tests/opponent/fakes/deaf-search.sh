#!/bin/sh
# A UCI engine that, once asked to search, no longer reads its input: it
# hears neither "stop" nor "quit", nor the end of its input, and only a
# signal ends it.
while read -r line; do
    case "$line" in
    uci) echo "id name Deaf"; echo "uciok" ;;
    isready) echo "readyok" ;;
    go*) while :; do sleep 1; done ;;
    quit) exit 0 ;;
    esac
done
