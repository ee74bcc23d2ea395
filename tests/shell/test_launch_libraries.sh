#!/usr/bin/env bash
# The program's launch loads the Qt libraries the login needs: Qt Charts and
# Qt Multimedia come later, from the program's own libraries beside it, where
# the build puts them.
set -euo pipefail

build=${NOLTRIX_BUILD_DIR:?NOLTRIX_BUILD_DIR is not set}
program="$build/src/noltrix"
[ -x "$program" ] || { echo "FAIL: $program is missing (build the noltrix target)" >&2; exit 1; }
command -v readelf >/dev/null || { echo "FAIL: readelf is missing (Debian package binutils)" >&2; exit 1; }

needed=$(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
for library in libQt6Charts libQt6Multimedia; do
    if grep -q "^$library\." <<<"$needed"; then
        echo "FAIL: noltrix loads $library at launch" >&2
        exit 1
    fi
done

for module in noltrix_sound:noltrix_createSound noltrix_chart:noltrix_createTakingsChart; do
    file="$(dirname "$program")/lib${module%%:*}.so"
    [ -f "$file" ] || { echo "FAIL: $file is missing" >&2; exit 1; }
    # grep reads to the end: -q would stop early and readelf fail on the pipe.
    readelf --dyn-syms -W "$file" | grep -w "${module#*:}" >/dev/null ||
        { echo "FAIL: $file does not export ${module#*:}" >&2; exit 1; }
done
echo "launch: Qt Charts and Qt Multimedia load with the program's own libraries"
