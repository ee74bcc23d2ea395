#!/usr/bin/env bash
# Each test of each test program lists each of its cases once: a case is
# asked for by its tag, and Qt Test runs only the first row of a tag, so a
# row that shares its tag would never run in a share (run_shard.sh).
#   every_case_once.sh PROGRAM TEST [PROGRAM TEST ...]
set -euo pipefail

shard="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/run_shard.sh"
[ -f "$shard" ] || { echo "FAIL: $shard is missing" >&2; exit 1; }
if [ $# -eq 0 ] || [ $(($# % 2)) -ne 0 ]; then
    echo "usage: every_case_once.sh PROGRAM TEST [PROGRAM TEST ...]" >&2
    exit 2
fi
args=("$@")
for ((i = 0; i < $#; i += 2)); do
    [ -x "${args[i]}" ] || { echo "FAIL: ${args[i]} is missing" >&2; exit 1; }
done
# Four at a time: each listing starts a program.
if ! printf '%s\0' "$@" | xargs -0 -n 2 -P 4 bash "$shard" cases >/dev/null; then
    echo "FAIL: a test lists a case twice, or cannot list its cases (above)" >&2
    exit 1
fi
echo "Each of $(($# / 2)) tests lists each of its cases once."
