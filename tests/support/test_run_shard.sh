#!/usr/bin/env bash
# run_shard.sh over a stand-in for a test program: for every count of shares,
# the shares together run each case the program lists exactly once, the
# functions without data and every data row alike. A program that lists a
# case twice, or cannot list its cases, fails every share and runs nothing.
set -euo pipefail

shard="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/run_shard.sh"
[ -f "$shard" ] || { echo "FAIL: $shard is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cases as Qt Test takes them on its command line, in the order the
# program lists them; the last is a function without data.
cases=(
    first
    rows:one
    rows:two
    "rows:a tag of words"
    middle
    table:only
    last
)
# The stand-in answers -datatags as a Qt Test program does ("Class function"
# or "Class function tag words") and runs a case by echoing it; a case it
# does not have is an error, as in Qt Test.
for case in "${cases[@]}"; do
    if [[ $case == *:* ]]; then
        echo "tst_Sample ${case%%:*} ${case#*:}"
    else
        echo "tst_Sample $case"
    fi
done >"$work/datatags"
# The same with one row's tag given twice, and one that breaks off listing.
sed '3p' "$work/datatags" >"$work/datatags.twice"
head -n 3 "$work/datatags" >"$work/datatags.broken"
printf '%s\n' "${cases[@]}" >"$work/cases"
program="$work/program"
cat >"$program" <<'EOF'
#!/usr/bin/env bash
here=$(dirname "$0")
test=$1
case $test in
    tst_sample | tst_twice | tst_broken) ;;
    *) echo "no test $test" >&2; exit 1 ;;
esac
shift
if [ "$*" = -datatags ]; then
    case $test in
        tst_sample) cat "$here/datatags" ;;
        tst_twice) cat "$here/datatags.twice" ;;
        tst_broken) cat "$here/datatags.broken"; exit 134 ;;
    esac
    exit 0
fi
for case in "$@"; do
    grep -qxF -- "$case" "$here/cases" || { echo "unknown case $case" >&2; exit 1; }
    echo "ran $case"
done
EOF
chmod +x "$program"

expected=$(printf 'ran %s\n' "${cases[@]}" | sort)
failures=0
for count in 1 2 3 4 ${#cases[@]} $((${#cases[@]} + 2)); do
    ran=""
    for index in $(seq 1 "$count"); do
        status=0
        output=$(bash "$shard" "$index" "$count" "$program" tst_sample 2>&1) || status=$?
        if [ "$index" -gt "${#cases[@]}" ]; then
            # A share with no case is a mistake in the list of shares: said.
            if [ "$status" -eq 0 ] || ! grep -q 'holds no test case' <<<"$output"; then
                echo "FAIL: share $index of $count should hold no case, and say so; it gave: $output" >&2
                failures=$((failures + 1))
            fi
        elif [ "$status" -ne 0 ]; then
            echo "FAIL: share $index of $count failed: $output" >&2
            failures=$((failures + 1))
        else
            ran+="$output"$'\n'
        fi
    done
    got=$(printf '%s' "$ran" | sort)
    if [ "$got" != "$expected" ]; then
        echo "FAIL: $count shares ran not each case once (< not run, > run more than once):" >&2
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$got") | sed 's/^/    /' >&2 || true
        failures=$((failures + 1))
    fi
done

# The cases as listed, for a check over the real programs.
listed=$(bash "$shard" cases "$program" tst_sample 2>&1) || listed="failed: $listed"
if [ "$listed" != "$(printf '%s\n' "${cases[@]}")" ]; then
    echo "FAIL: the cases listed are not those of the program: $listed" >&2
    failures=$((failures + 1))
fi

# A case listed twice, or a list broken off, fails every share, names what
# went wrong and runs nothing; and fails the list.
for test in tst_twice tst_broken; do
    if [ $test = tst_twice ]; then
        said='lists the case "rows:two" twice'
    else
        said='-datatags failed'
    fi
    for index in 1 2 3; do
        status=0
        output=$(bash "$shard" "$index" 3 "$program" $test 2>&1) || status=$?
        if [ "$status" -eq 0 ] || ! grep -qF -- "$said" <<<"$output" || grep -q '^ran ' <<<"$output"; then
            echo "FAIL: share $index of 3 of $test should fail, say \"$said\" and run nothing; it gave ($status): $output" >&2
            failures=$((failures + 1))
        fi
    done
    status=0
    output=$(bash "$shard" cases "$program" $test 2>&1) || status=$?
    if [ "$status" -eq 0 ] || ! grep -qF -- "$said" <<<"$output"; then
        echo "FAIL: the cases of $test should fail and say \"$said\"; it gave ($status): $output" >&2
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    echo "FAIL: $failures faults of the shares" >&2
    exit 1
fi
echo "The shares run every case once, for every count; a case listed twice fails them."
