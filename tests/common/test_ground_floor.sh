#!/usr/bin/env bash
# The program stands on floors, and no file includes one of a floor above its
# own, by any path, quoted or in angle brackets. The floors are those of
# cmake/floors.txt, from the ground up, which the build reads too; every
# source of src/ stands in a folder of one, but main.cpp and floor_alone.cpp,
# beside them, which stand on the top one.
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

# landed := the path under src/ that an include really reaches, its "." and
# ".." resolved: from the including file's folder for a quoted include found
# there, as the compiler looks there first, else from src/, the build's
# include path. Empty for one that climbs out of src/.
landing_of() {
    local rest=$1/ from=$2 part IFS=/
    local -a parts=()
    if [ -n "$from" ] && [ -f "$src/$from/$1" ]; then
        rest=$from/$rest
    fi
    while [ -n "$rest" ]; do
        part=${rest%%/*}
        rest=${rest#*/}
        case "$part" in
        '' | .) ;;
        ..)
            [ "${#parts[@]}" -gt 0 ] || { landed=""; return; }
            unset 'parts[-1]'
            ;;
        *) parts+=("$part") ;;
        esac
    done
    landed="${parts[*]}"
}

# The ground floor is one library in folders by concern, and the same rule
# holds between them, from the ground up.
common_folders=(text services storage widgets output windows)
declare -A inner=()
for i in "${!common_folders[@]}"; do
    [ -d "$src/common/${common_folders[$i]}" ] || { echo "FAIL: $src/common/${common_folders[$i]} is missing" >&2; exit 1; }
    inner[${common_folders[$i]}]=$i
done

# The files beside the floors' folders, which the build names one by one.
beside=(main.cpp floor_alone.cpp)
# What the build reads as a source, and what would be one.
source_names=(-name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.c')

# mine := the floor of src/$1, or empty (and the fault in bad) when it stands
# on none: the build leaves such a source out without a word.
bad=""
floor_of() {
    local rel=$1
    mine=""
    own=""
    if [[ $rel != */* ]]; then
        local b
        for b in "${beside[@]}"; do
            [ "$rel" = "$b" ] && mine=$top
        done
        [ -n "$mine" ] || bad+="src/$rel: beside the floors' folders, where only ${beside[*]} stand"$'\n'
        return
    fi
    holder_of "$rel"
    own=$holder
    if [ -z "$own" ]; then
        bad+="src/$rel: in a folder of no floor"$'\n'
        return
    fi
    mine=${level[$own]}
    if [ "$own" = common ]; then
        local folder=${rel#common/}
        folder=${folder%%/*}
        [ -n "${inner[$folder]+set}" ] || bad+="src/$rel: in no folder of common (${common_folders[*]})"$'\n'
    fi
}

# Every source first: one with no include at all still stands on a floor.
declare -A floor_of_file=() own_of_file=()
while IFS= read -r -d '' file; do
    rel=${file#"$src/"}
    floor_of "$rel"
    floor_of_file[$rel]=$mine
    own_of_file[$rel]=$own
done < <(find "$src" -type f \( "${source_names[@]}" \) -print0 | sort -z)

# Then every include, in both forms: a quoted include and one in angle
# brackets reach the same files through the build's include path.
grep_names=()
for word in "${source_names[@]}"; do
    case "$word" in -name | -o) ;; *) grep_names+=(--include="$word") ;; esac
done
while IFS= read -r line; do
    rel=${line#"$src/"}
    rel=${rel%%:*}
    mine=${floor_of_file[$rel]-}
    own=${own_of_file[$rel]-}
    [ -n "$mine" ] || continue
    number=${line#"$src/$rel:"}
    text=${number#*:}
    number=${number%%:*}
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
        target=${BASH_REMATCH[1]}
        from=""
        [[ $rel != */* ]] || from=${rel%/*}
    elif [[ $text =~ \#[[:space:]]*include[[:space:]]*\<([^\>]*)\> ]]; then
        target=${BASH_REMATCH[1]}
        # A header of the system or of Qt (<QString>, <sys/types.h>):
        # nothing of the program's folders.
        [[ $target == */* && -e "$src/${target%%/*}" ]] || continue
        from=""
    else
        continue
    fi
    # Judged by the file it lands on: "dialogs/../shell/Avvio.h" is of shell.
    landing_of "$target" "$from"
    if [ -z "$landed" ]; then
        bad+="src/$rel:$number: \"$target\" climbs out of src/"$'\n'
        continue
    fi
    case "$target" in
    */*)
        holder_of "$landed"
        dir=$holder
        if [ -z "$dir" ]; then
            bad+="src/$rel:$number: \"$target\" is not a file of a floor"$'\n'
        elif [ "${level[$dir]}" -gt "$mine" ]; then
            bad+="src/$rel:$number: \"$target\" is above its floor"$'\n'
        fi
        ;;
    esac
    if [ "$own" = common ] && [ "${landed%%/*}" = common ]; then
        folder=${rel#common/}
        folder=${folder%%/*}
        wanted=${landed#common/}
        wanted=${wanted%%/*}
        if [ -z "${inner[$wanted]+set}" ]; then
            bad+="src/$rel:$number: \"$target\" is in no folder of common"$'\n'
        elif [ -n "${inner[$folder]+set}" ] && [ "${inner[$wanted]}" -gt "${inner[$folder]}" ]; then
            bad+="src/$rel:$number: \"$target\" is above its folder of common (${common_folders[*]})"$'\n'
        fi
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$src" "${grep_names[@]}" | sort)

if [ -n "$bad" ]; then
    echo "FAIL: sources on no floor, or includes that reach above their floor (${names[*]}) or their folder of common:" >&2
    printf '%s' "$bad" >&2
    echo "Reach the floor above through common/services/ShellHooks.h, the services, or a registration at start-up." >&2
    exit 1
fi
echo "No include reaches above its floor."
