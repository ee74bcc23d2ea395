#!/usr/bin/env bash
# The program stands on floors, and no file includes one of a floor above its
# own, by any path. The floors are those of cmake/floors.txt, from the ground
# up, which the build reads too; main.cpp, beside them, stands on the top one.
# What a lower floor needs from above reaches it through the hooks and the
# registrations made at start-up. Inside the ground floor its folders stand
# the same way, each on those before it.
set -euo pipefail

source=${NOLTRIX_SOURCE_DIR:?NOLTRIX_SOURCE_DIR is not set}
src="$source/src"
list="$source/cmake/floors.txt"
[ -d "$src/common" ] || { echo "FAIL: $src/common is missing" >&2; exit 1; }
[ -f "$list" ] || { echo "FAIL: $list is missing" >&2; exit 1; }

# The folders of each floor, from the ground up: a line is the floor's name,
# how it is built, then its folders.
floors=()
names=()
while read -r name _ dirs; do
    case "$name" in '' | '#'*) continue ;; esac
    [ -n "$dirs" ] || { echo "FAIL: the floor $name of $list has no folder" >&2; exit 1; }
    names+=("$name")
    floors+=("$dirs")
done <"$list"
[ "${#floors[@]}" -gt 1 ] || { echo "FAIL: $list lists fewer than two floors" >&2; exit 1; }

declare -A level=()
for i in "${!floors[@]}"; do
    for dir in ${floors[$i]}; do
        [ -d "$src/$dir" ] || { echo "FAIL: $src/$dir is missing" >&2; exit 1; }
        level[$dir]=$i
    done
done
top=$((${#floors[@]} - 1))

# holder := the listed folder that holds a path: the longest one, since a
# floor may list a subfolder (documents/family). Empty for a path in no
# listed folder.
holder_of() {
    local path=$1
    holder=""
    while [[ $path == */* ]]; do
        path=${path%/*}
        if [ -n "${level[$path]+set}" ]; then
            holder=$path
            return
        fi
    done
}

# The ground floor is one library in folders by concern, and the same rule
# holds between them, from the ground up.
common_folders=(text services storage widgets output windows)
declare -A inner=()
for i in "${!common_folders[@]}"; do
    [ -d "$src/common/${common_folders[$i]}" ] || { echo "FAIL: $src/common/${common_folders[$i]} is missing" >&2; exit 1; }
    inner[${common_folders[$i]}]=$i
done

bad=""
while IFS= read -r line; do
    rel=${line#"$src/"}
    rel=${rel%%:*}
    number=${line#*:}
    number=${number%%:*}
    target=${line#*\"}
    target=${target%%\"*}
    holder_of "$rel"
    own=$holder
    if [[ $rel != */* ]]; then
        mine=$top # the entry beside the floors
    elif [ -n "$own" ]; then
        mine=${level[$own]}
    else
        bad+="src/$rel: in a folder of no floor"$'\n'
        continue
    fi
    case "$target" in
    */*)
        holder_of "$target"
        dir=$holder
        if [ -z "$dir" ]; then
            bad+="src/$rel:$number: \"$target\" is not a file of a floor"$'\n'
        elif [ "${level[$dir]}" -gt "$mine" ]; then
            bad+="src/$rel:$number: \"$target\" is above its floor"$'\n'
        fi
        ;;
    esac
    if [ "$own" = common ]; then
        folder=${rel#common/}
        folder=${folder%%/*}
        if [ -z "${inner[$folder]+set}" ]; then
            bad+="src/$rel: in no folder of common (${common_folders[*]})"$'\n'
        elif [ "${target%%/*}" = common ]; then
            wanted=${target#common/}
            wanted=${wanted%%/*}
            if [ -z "${inner[$wanted]+set}" ]; then
                bad+="src/$rel:$number: \"$target\" is in no folder of common"$'\n'
            elif [ "${inner[$wanted]}" -gt "${inner[$folder]}" ]; then
                bad+="src/$rel:$number: \"$target\" is above its folder of common (${common_folders[*]})"$'\n'
            fi
        fi
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src" --include='*.h' --include='*.cpp' | sort)

if [ -n "$bad" ]; then
    echo "FAIL: includes that reach above their floor (${names[*]}) or their folder of common:" >&2
    printf '%s' "$bad" >&2
    echo "Reach the floor above through common/services/ShellHooks.h, the services, or a registration at start-up." >&2
    exit 1
fi
echo "No include reaches above its floor."
