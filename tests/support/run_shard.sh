#!/usr/bin/env bash
# Runs one share of a test: every COUNT-th of its cases from INDEX (1-based),
# a case being a function without data or one data row of a function, so
# ctest can run the shares of a long test side by side, and a test of few
# functions with long tables splits as evenly as one of many functions.
#   run_shard.sh INDEX COUNT PROGRAM TEST
# Or lists the cases of a test, one a line, as its shares take them:
#   run_shard.sh cases PROGRAM TEST
# A case is asked for by its tag, and Qt Test runs only the first row of a
# tag: a test that lists a case twice fails here, for its second row would
# never run in a share.
set -euo pipefail

# "Class function" or "Class function tag words": the case as Qt Test takes
# it on its command line is "function" or "function:tag words".
cases() {
    local listing twice
    # A listing runs no test: the leaks are for the run to find.
    if ! listing=$(ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@" -datatags); then
        echo "run_shard.sh: $* -datatags failed" >&2
        return 1
    fi
    listing=$(sed -n 's/^[^ ]* \([^ ]*\)$/\1/p; s/^[^ ]* \([^ ]*\) \(.*\)$/\1:\2/p' <<<"$listing")
    twice=$(sort <<<"$listing" | uniq -d)
    if [ -n "$twice" ]; then
        while IFS= read -r case; do
            echo "run_shard.sh: $* lists the case \"$case\" twice: only the first of them can run" >&2
        done <<<"$twice"
        return 1
    fi
    [ -z "$listing" ] || printf '%s\n' "$listing"
}

if [ "$1" = cases ]; then
    shift
    cases "$@"
    exit
fi

index=$1 count=$2
shift 2
listing=$(cases "$@")
all=()
[ -z "$listing" ] || mapfile -t all <<<"$listing"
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
