#!/usr/bin/env bash
# One format for every tracked C++ file (the root .clang-format).
#   format.sh          rewrite the files that drift
#   format.sh --check  name them and fail, changing nothing
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" != --check ]; then
    exec clang-format -i "${files[@]}"
fi
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u |
        sed 's/^/format drift: /' >&2
    echo "Run ./build.sh format to mend it." >&2
    exit 1
fi
