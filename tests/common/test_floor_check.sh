#!/usr/bin/env bash
# The floor check (test_ground_floor.sh) over small trees of its own, one
# fault at a time: a check that lets a fault through passes on the program's
# tree just the same, so only such trees show that it still sees.
set -euo pipefail

check="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/test_ground_floor.sh"
[ -f "$check" ] || { echo "FAIL: $check is missing" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree that passes: five floors, one of them a subfolder, the six folders
# of common each on those before it, and every include form that is allowed.
base="$work/base"
mkdir -p "$base/cmake"
cat >"$base/cmake/floors.txt" <<'EOF'
# name  how  folders
common     library  common
dialogs    library  dialogs
documents  library  documents/family
areas      library  documents/invoices fines
shell      library  shell
EOF
put() { mkdir -p "$(dirname "$base/src/$1")" && printf '%s\n' "${@:2}" >"$base/src/$1"; }
put common/text/Text.h '#pragma once' '#include <QString>'
put common/services/Services.h '#include "common/text/Text.h"'
put common/storage/RecordArchive.h '#include "common/services/Services.h"'
put common/widgets/Window.h '#include "common/storage/RecordArchive.h"' '#include <sys/types.h>'
put common/output/Report.h '#include "common/widgets/Window.h"'
put common/windows/EditorWindow.h '#include "common/output/Report.h"' '#include "EditorWindow.h"'
put dialogs/CodFisc.h '#include "common/windows/EditorWindow.h"'
put documents/family/DocumentKind.h '#include <dialogs/CodFisc.h>'
put documents/invoices/InvoiceKind.cpp '#include "documents/family/DocumentKind.h"'
put documents/invoices/InvoiceKind.h '#include "documents/family/DocumentKind.h"'
put fines/Multe.h '#include "dialogs/CodFisc.h"'
put shell/Avvio.h '#include "fines/Multe.h"'
put shell/Avvio.cpp '#include "shell/Avvio.h"' '  #  include "documents/invoices/InvoiceKind.h"'
put main.cpp '#include "shell/Avvio.h"'
put floor_alone.cpp '#include "common/text/Text.h"'

failures=0
# row EXPECTED FILE LINE...: a copy of the tree with FILE under src/ holding
# the LINEs; the check must pass, or fail naming FILE.
row() {
    local expected=$1 file=$2 tree output status=0
    tree=$(mktemp -d "$work/tree.XXXX")
    cp -r "$base/." "$tree"
    if [ -n "$file" ]; then
        mkdir -p "$(dirname "$tree/src/$file")"
        printf '%s\n' "${@:3}" >>"$tree/src/$file"
    fi
    output=$(NOLTRIX_SOURCE_DIR=$tree bash "$check" 2>&1) || status=$?
    case "$expected" in
    passes) [ "$status" -eq 0 ] && return ;;
    fails) [ "$status" -ne 0 ] && grep -qF "src/$file" <<<"$output" && return ;;
    esac
    [ "$expected" = passes ] && expected=pass || expected=fail
    echo "FAIL: the floor check should $expected with src/$file holding: ${*:3}" >&2
    printf '%s\n' "$output" | sed 's/^/    /' >&2
    failures=$((failures + 1))
}

row passes ""
row fails dialogs/Up.cpp '#include "shell/Avvio.h"'
row fails dialogs/Up.cpp '#include <shell/Avvio.h>'
row fails dialogs/Up.cpp '#include "dialogs/../shell/Avvio.h"'
row fails dialogs/Up.cpp '#include <dialogs/./../shell/Avvio.h>'
row fails dialogs/Up.cpp '#include "../shell/Avvio.h"'
row fails dialogs/Up.cpp '#include "dialogs/../../cmake/floors.h"'
row fails dialogs/Up.cpp '#include "dialogs/../main.cpp"'
row fails documents/family/Up.h '#include "documents/invoices/InvoiceKind.h"'
row fails documents/family/Up.h '#include "../invoices/InvoiceKind.h"'
row passes documents/invoices/Down.cpp '#include "dialogs/../documents/family/DocumentKind.h"' '#include <common/text/../widgets/Window.h>'
row passes shell/Down.cpp '#include "dialogs/CodFisc.h"' '#include <common/text/Text.h>' '#include "./Avvio.h"'
row fails common/text/Up.h '#include "common/widgets/Window.h"'
row fails common/text/Up.h '#include <common/widgets/Window.h>'
row fails common/text/Up.h '#include "common/text/../widgets/Window.h"'
row passes common/widgets/Down.h '#include "common/text/Text.h"' '#include "../text/Text.h"'
row fails common/Loose.h '#include "common/text/Text.h"'
row fails stray/Lost.cpp
row fails Beside.cpp '#include "shell/Avvio.h"'
row fails documents/Loose.h

if [ "$failures" -gt 0 ]; then
    echo "FAIL: $failures rows of the floor check's table" >&2
    exit 1
fi
echo "The floor check fails on every fault of its table and passes the rest."
