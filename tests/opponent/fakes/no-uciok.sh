#!/bin/sh
# A program that reads its commands but never finishes the UCI handshake.
echo "id name Silent"
while read -r line; do
    [ "$line" = quit ] && exit 0
done
