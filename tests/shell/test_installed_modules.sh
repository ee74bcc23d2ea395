#!/usr/bin/env bash
# The installed program loads its own libraries (sound, chart) from its own
# folder only. With them removed the alert is silent, the chart window says
# it cannot show the chart, and no library of the program is looked for
# anywhere else; the program holds no path of the build that made it.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build=${NOLTRIX_BUILD_DIR:?NOLTRIX_BUILD_DIR is not set}
probe="$build/tests/noltrix_installedprobe"
[ -x "$probe" ] || fail "$probe is missing (build the noltrix_installedprobe target)"
command -v strace >/dev/null || fail "strace is missing (Debian package strace)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Cartella Noltrix"
elsewhere="$work/altrove"
mkdir "$folder" "$elsewhere"
if ! cmake --install "$build" --prefix "$folder" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install into \"$folder\" failed"
fi
# Run from the program folder, the probe's folder is the program's.
cp "$probe" "$folder/"

# The test build records where it compiled each source, generated ones of
# the build folder among them: in the debug information (left out here) and,
# as file names, for the address sanitizer. Any other mention of the build
# folder would be a place to read from.
command -v objcopy >/dev/null || fail "objcopy is missing (Debian package binutils)"
objcopy --strip-debug "$folder/noltrix" "$work/noltrix.nodebug"
# Qt's string literals are UTF-16: both encodings are read.
held=$({ strings -a "$work/noltrix.nodebug" && strings -a -e l "$work/noltrix.nodebug"; } |
    grep -F "$build" | grep -Ev '\.(cpp|cxx|h|hxx|moc)$' | LC_ALL=C sort -u || true)
[ -z "$held" ] || fail "the installed program holds paths of the build folder: $(tr '\n' ' ' <<<"$held")"

# The probe, started from another folder, under strace: what it printed goes
# to $work/out, the files it opened to $work/trace. LeakSanitizer cannot run
# under strace.
run_probe() {
    if ! (cd "$elsewhere" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" QT_QPA_PLATFORM=offscreen \
        strace -f -qq -e trace=openat,open -o "$work/trace" "$folder/noltrix_installedprobe" \
        >"$work/out" 2>"$work/err"); then
        cat "$work/err" >&2
        fail "the probe failed in the installed folder"
    fi
}

# The program's libraries the run tried to open, one a line.
opened_modules() {
    grep -o '"[^"]*libnoltrix_[^"]*"' "$work/trace" | tr -d '"' | LC_ALL=C sort -u || true
}

# --- With its libraries: the probe reaches both, from the folder -------------
run_probe
grep -qx "chart: shown" "$work/out" || fail "with its library the chart is not shown: $(cat "$work/out")"
for module in libnoltrix_chart.so libnoltrix_sound.so; do
    grep -qxF "loaded: $folder/$module" "$work/out" || fail "$module was not loaded from the folder: $(cat "$work/out")"
done

# --- Without them -------------------------------------------------------------
rm "$folder/libnoltrix_chart.so" "$folder/libnoltrix_sound.so"
run_probe
warning="message: Attenzione: non è stato possibile caricare la libreria dei grafici; le statistiche non possono essere visualizzate."
grep -qxF "$warning" "$work/out" || fail "the chart window does not say its library is missing: $(cat "$work/out")"
grep -qx "chart: none" "$work/out" || fail "a chart was shown without its library"
if grep -q "^loaded:" "$work/out"; then
    fail "without the program's libraries these were loaded: $(grep '^loaded:' "$work/out" | tr '\n' ' ')"
fi
opened=$(opened_modules)
for module in libnoltrix_chart.so libnoltrix_sound.so; do
    grep -qxF "$folder/$module" <<<"$opened" || fail "$module was never looked for in the folder (trace: $opened)"
done
outside=$(grep -vF "$folder/" <<<"$opened" || true)
[ -z "$outside" ] || fail "the program looked for its libraries outside its folder: $(tr '\n' ' ' <<<"$outside")"

echo "installed modules: loaded from the program folder only; silent and said so without them"
