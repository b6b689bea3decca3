#!/usr/bin/env bash
# Runs lintian on the package deb-package.sh built and fails on any error (E:)
# or warning (W:); the other tags are printed for the record.
#   deb-lintian.sh LINTIAN SCRATCH
set -euo pipefail
lintian=$1 scratch=$2
deb=$(ls "$scratch"/varnock_*.deb)
set +e
out=$("$lintian" --no-cfg --display-level '>=pedantic' "$deb" 2>&1)
set -e
echo "${out:-(no tags)}"
if grep -E '^(E|W): ' <<<"$out"; then
    echo "FAIL: lintian reports errors or warnings" >&2
    exit 1
fi
echo "lintian: no error, no warning in $(basename "$deb")"
