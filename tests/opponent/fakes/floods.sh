#!/bin/sh
# A UCI engine that writes too much, in the way its argument names:
#   name       an "id name" line of 10 MB
#   search     asked to search, one line that never ends
#   long-name  a name of 300 characters, otherwise a sound engine
case "$1" in
name)
    printf 'id name '
    head -c 10000000 /dev/zero | tr '\0' N
    printf '\nuciok\n'
    ;;
long-name)
    printf 'id name Long'
    head -c 296 /dev/zero | tr '\0' g
    printf '\nuciok\n'
    ;;
esac
while read -r line; do
    case "$line" in
    uci) [ "$1" = search ] && { echo "id name Flood"; echo "uciok"; } ;;
    isready) echo "readyok" ;;
    go*) [ "$1" = search ] && tr '\0' N </dev/zero ;;
    quit) exit 0 ;;
    esac
done
