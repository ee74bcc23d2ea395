#!/usr/bin/env bash
# The program stands on floors, and no file includes one of a floor above its
# own, by any path: src/common at the ground, then the shared dialogs, the
# registries, the areas, the modules loaded at run time, and the shell on top, which only the entry includes.
# What a lower floor needs from above reaches it through the hooks and the
# registrations made at start-up.
set -euo pipefail

source=${NOLTRIX_SOURCE_DIR:?NOLTRIX_SOURCE_DIR is not set}
src="$source/src"
[ -d "$src/common" ] || { echo "FAIL: $src/common is missing" >&2; exit 1; }

# The folders of each floor, from the ground up.
# The modules (the chart and the sound) are loaded by name at run time and
# included by nothing; they may include the floors below them.
floors=("common" "dialogs" "customers fleet ratecard" "bookings contracts documents fines maintenance" "modules" "shell")

declare -A level=()
for i in "${!floors[@]}"; do
    for dir in ${floors[$i]}; do
        [ -d "$src/$dir" ] || { echo "FAIL: $src/$dir is missing" >&2; exit 1; }
        level[$dir]=$i
    done
done
top=$((${#floors[@]} - 1))

bad=""
while IFS= read -r line; do
    rel=${line#"$src/"}
    rel=${rel%%:*}
    number=${line#*:}
    number=${number%%:*}
    target=${line#*\"}
    target=${target%%\"*}
    own=${rel%%/*}
    if [ "$own" = "$rel" ]; then
        mine=$top # the entry beside the floors
    elif [ -n "${level[$own]+set}" ]; then
        mine=${level[$own]}
    else
        bad+="src/$rel: in a folder of no floor"$'\n'
        continue
    fi
    case "$target" in
    */*)
        dir=${target%%/*}
        if [ -z "${level[$dir]+set}" ]; then
            bad+="src/$rel:$number: \"$target\" is not a file of a floor"$'\n'
        elif [ "${level[$dir]}" -gt "$mine" ]; then
            bad+="src/$rel:$number: \"$target\" is above its floor"$'\n'
        fi
        ;;
    esac
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" --include='*.h' --include='*.cpp' | sort)

if [ -n "$bad" ]; then
    echo "FAIL: includes that reach above their floor (common, dialogs, registries, areas, modules, shell):" >&2
    printf '%s' "$bad" >&2
    echo "Reach the floor above through common/ShellHooks.h, the services, or a registration at start-up." >&2
    exit 1
fi
echo "No include reaches above its floor."
