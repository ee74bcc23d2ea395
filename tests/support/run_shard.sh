#!/usr/bin/env bash
# Runs one share of a test's functions: every COUNT-th function from INDEX
# (1-based), so ctest can run the shares of a long test side by side.
#   run_shard.sh INDEX COUNT PROGRAM TEST
set -euo pipefail
index=$1 count=$2
shift 2
mapfile -t all < <("$@" -functions | sed -n 's/()$//p')
picked=()
for i in "${!all[@]}"; do
    if [ $((i % count + 1)) -eq "$index" ]; then
        picked+=("${all[$i]}")
    fi
done
if [ ${#picked[@]} -eq 0 ]; then
    echo "run_shard.sh: share $index of $count of $* holds no test function" >&2
    exit 1
fi
exec "$@" "${picked[@]}"
