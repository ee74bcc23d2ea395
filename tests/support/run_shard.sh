#!/usr/bin/env bash
# Runs one share of a test program's functions: every COUNT-th function from
# INDEX (1-based), so ctest can run the shares of a long program side by side.
#   run_shard.sh PROGRAM INDEX COUNT
set -euo pipefail
program=$1 index=$2 count=$3
mapfile -t all < <("$program" -functions | sed -n 's/()$//p')
picked=()
for i in "${!all[@]}"; do
    if [ $((i % count + 1)) -eq "$index" ]; then
        picked+=("${all[$i]}")
    fi
done
if [ ${#picked[@]} -eq 0 ]; then
    echo "run_shard.sh: share $index of $count of $program holds no test function" >&2
    exit 1
fi
exec "$program" "${picked[@]}"
