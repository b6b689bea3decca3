#!/usr/bin/env bash
# The index of big PGN files beside pgn-extract counting the same files' games
# (-r: every game read and its moves checked, nothing written), both on the same two
# cores, each file three times, the best time and the peak memory of each.
#   compare-pgn-extract.sh BUILD_DIR [FILE.pgn...]
# Without files: the benchmark's files of 1,000, 10,000 and 100,000 random
# legal games in BUILD_DIR/bench-data, made first when missing.
set -euo pipefail
build=${1:?usage: compare-pgn-extract.sh BUILD_DIR [FILE.pgn...]}
shift
extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$extract" ] || { echo "pgn-extract is not installed (apt-get install pgn-extract)" >&2; exit 77; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is not installed (apt-get install time)" >&2; exit 77; }
index="$build/tools/pgnindex/varnock-pgnindex"
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
    for n in 1000 10000 100000; do
        f="$build/bench-data/random-$n.pgn"
        # The benchmark notes the file it made; the same seed makes the same file.
        if [ ! -s "$f.done" ]; then
            mkdir -p "$build/bench-data"
            "$build/tools/pgngen/varnock-pgngen" --games "$n" --seed 1 "$f"
            echo "$n 1 $(stat -c %s "$f")" >"$f.done"
        fi
        files+=("$f")
    done
fi

memory=$(mktemp)
trap 'rm -f "$memory"' EXIT

# Runs a command three times pinned to cores 0 and 1: "best-seconds peak-kB".
measure() {
    local best="" peak=0 start t m
    for _ in 1 2 3; do
        start=$EPOCHREALTIME
        taskset -c 0,1 /usr/bin/time -o "$memory" -f '%M' "$@" >/dev/null 2>&1 || true
        t=$(awk "BEGIN{print $EPOCHREALTIME - $start}")
        m=$(tail -1 "$memory")
        if [ -z "$best" ] || awk "BEGIN{exit !($t < $best)}"; then best=$t; fi
        ((m > peak)) && peak=$m
    done
    echo "$best $peak"
}

printf '%-22s %7s %9s %9s %9s %9s %9s %9s  %s\n' file MB games ours_s ours_MB games extract_s extract_MB ratio
for f in "${files[@]}"; do
    ours=$("$index" "$f" | head -1 | sed -E 's/.*: ([0-9]+) games.*/\1/')
    # "N games matched out of N." closes its report.
    theirs=$("$extract" -r "$f" 2>&1 >/dev/null | tail -1 | sed -E 's/.* out of ([0-9]+).*/\1/')
    read -r ot om < <(measure "$index" "$f")
    read -r et em < <(measure "$extract" -r "$f")
    printf '%-22s %7.1f %9s %9.3f %9.1f %9s %9.3f %9.1f  %.1f\n' "$(basename "$f")" \
        "$(awk "BEGIN{print $(stat -c %s "$f")/1048576}")" "$ours" "$ot" "$(awk "BEGIN{print $om/1024}")" \
        "$theirs" "$et" "$(awk "BEGIN{print $em/1024}")" "$(awk "BEGIN{print ($ot > 0 ? $et/$ot : 0)}")"
done
