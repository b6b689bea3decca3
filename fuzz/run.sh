#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time:
#   fuzz/run.sh [seconds per target, default 60] [target...]
# Each starts from its seeds (fuzz/corpus/<t>) and the inputs found before
# (fuzz/regressions/<t>), grows a working corpus in build-fuzz/corpus/<t>, and
# keeps a failing input in build-fuzz/crashes/<t>/. Copy such an input into
# fuzz/regressions/<t>/ once it is fixed: the ordinary suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

jobs=$(nproc)
((jobs > 2)) && jobs=2
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$jobs" >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
    for exe in build-fuzz/fuzz_*; do targets+=("${exe#build-fuzz/fuzz_}"); done
fi

failed=()
printf '%-10s %8s %12s %8s\n' target seconds executions crashes
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t crashes=build-fuzz/crashes/$t
    mkdir -p "$corpus" "$crashes"
    args=(-max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -print_final_stats=1
          -artifact_prefix="$crashes/")
    [ -f "fuzz/dict/$t.dict" ] && args+=(-dict="fuzz/dict/$t.dict")
    inputs=("$corpus" "fuzz/corpus/$t")
    [ -d "fuzz/regressions/$t" ] && inputs+=("fuzz/regressions/$t")
    log=build-fuzz/$t.log
    status=0
    "build-fuzz/fuzz_$t" "${args[@]}" "${inputs[@]}" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    time=$(sed -n 's/^stat::.*//; s/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
    found=$(find "$crashes" -type f | wc -l)
    printf '%-10s %8s %12s %8s\n' "$t" "${time:-$seconds}" "${runs:-?}" "$found"
    if ((status != 0)); then
        failed+=("$t")
        grep -m1 -A12 -E 'ERROR|property failed' "$log" >&2 || tail -20 "$log" >&2
    fi
done
if ((${#failed[@]})); then
    echo "fuzz: failures in ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
    exit 1
fi
