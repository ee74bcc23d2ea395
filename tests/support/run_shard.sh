#!/usr/bin/env bash
# Runs one share of a test: every COUNT-th of its cases from INDEX (1-based),
# a case being a function without data or one data row of a function, so
# ctest can run the shares of a long test side by side, and a test of few
# functions with long tables splits as evenly as one of many functions.
#   run_shard.sh INDEX COUNT PROGRAM TEST
set -euo pipefail
index=$1 count=$2
shift 2
# "Class function" or "Class function tag words": the case as Qt Test takes
# it on its command line is "function" or "function:tag words".
mapfile -t all < <("$@" -datatags | sed -n 's/^[^ ]* \([^ ]*\)$/\1/p; s/^[^ ]* \([^ ]*\) \(.*\)$/\1:\2/p')
picked=()
for i in "${!all[@]}"; do
    if [ $((i % count + 1)) -eq "$index" ]; then
        picked+=("${all[$i]}")
    fi
done
if [ ${#picked[@]} -eq 0 ]; then
    echo "run_shard.sh: share $index of $count of $* holds no test case" >&2
    exit 1
fi
exec "$@" "${picked[@]}"
