#!/usr/bin/env bash
# Installing puts the program, its libraries and its three documents into the program folder,
# adds the default password file only when there is none, and never touches
# the operator's data on a later install.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build=${NOLTRIX_BUILD_DIR:?NOLTRIX_BUILD_DIR is not set}
source=${NOLTRIX_SOURCE_DIR:?NOLTRIX_SOURCE_DIR is not set}
command -v pdftotext >/dev/null || fail "pdftotext is missing (Debian package poppler-utils)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A blank in the path, as in many a real folder.
folder="$work/Cartella Noltrix"
mkdir "$folder"

install_into() {
    if ! cmake --install "$build" --prefix "$folder" >"$work/install.log" 2>&1; then
        cat "$work/install.log" >&2
        fail "cmake --install into \"$folder\" failed"
    fi
}

# The names in the folder, one a line, sorted.
listing() {
    (cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
}

program_files="Avviso.mp3
Condizioni_Contrattuali_NSC.pdf
Guida.pdf
libnoltrix_chart.so
libnoltrix_sound.so
noltrix
unins000.dll"

# --- First install into an empty folder --------------------------------------
install_into
[ "$(listing)" = "$program_files" ] ||
    fail "a new folder should hold exactly the program files; it holds: $(listing | tr '\n' ' ')"
[ -x "$folder/noltrix" ] || fail "noltrix is not executable"

text_of() {
    pdftotext -enc UTF-8 "$folder/$1" - 2>/dev/null || fail "$1 is not a readable PDF"
}
guida=$(text_of Guida.pdf)
grep -q "chiaveiniziale" <<<"$guida" || fail "Guida.pdf does not name the first password"
grep -q "Pagina 1 di" <<<"$guida" || fail "Guida.pdf has no page numbers"
if grep -q "{{pagina:" <<<"$guida"; then fail "Guida.pdf has an unfilled page reference"; fi
condizioni=$(text_of Condizioni_Contrattuali_NSC.pdf)
grep -q "Art\. 1 " <<<"$condizioni" || fail "Condizioni_Contrattuali_NSC.pdf has no articles"
grep -q "1341" <<<"$condizioni" || fail "Condizioni_Contrattuali_NSC.pdf lacks the approval of the clauses"

cmp -s "$folder/Avviso.mp3" "$source/install/Avviso.mp3" || fail "Avviso.mp3 differs from install/Avviso.mp3"
magic=$(head -c 3 "$folder/Avviso.mp3" | od -An -tx1 | tr -d ' \n')
case $magic in
    494433* | fffb* | fff3* | fffa*) ;;
    *) fail "Avviso.mp3 does not start like an MP3 file ($magic)" ;;
esac

password=$(tr -d '\r' <"$folder/unins000.dll")
grep -qx '\[Accesso\]' <<<"$password" || fail "unins000.dll has no section [Accesso]"
grep -qx 'Valore=48801CD92797E6026EF05B89B849' <<<"$password" ||
    fail "unins000.dll does not hold the scrambled first password"

# --- The operator's data, and stale program files ----------------------------
printf '[Accesso]\r\nValore=5DBF1FCD2C80\r\n' >"$folder/unins000.dll"
printf 'Rossi Mario\0\0\0Via Roma, 1\xe8\0\0' >"$folder/Clienti.pro"
printf '\x0a0001/2026\x0a12/03/2026\0\0\0\xff' >"$folder/2026.fat"
printf '[Ditta Emittente]\nRagione Sociale=Autonoleggi Bianchi, S.r.l.\nIndirizzo=Via Garibaldi, 12\n\n[Numerazione Fatture]\nInizio=58\nIndicazione Anno Solare=S\xc3\xac\n' \
    >"$folder/Noltrix.ini"
printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0\0\0\0\0\x04\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xff\xff\xff\0' \
    >"$folder/Logo.bmp"
data_files=(unins000.dll Clienti.pro 2026.fat Noltrix.ini Logo.bmp)
mkdir "$work/kept"
for f in "${data_files[@]}"; do cp -p "$folder/$f" "$work/kept/$f"; done

# An older program: a reinstall must bring the current files back.
echo "vecchia guida" >"$folder/Guida.pdf"
echo "vecchio programma" >"$folder/noltrix"

# --- Second install over them ------------------------------------------------
install_into
for f in "${data_files[@]}"; do
    [ -f "$folder/$f" ] || fail "$f was removed by a reinstall"
    cmp -s "$folder/$f" "$work/kept/$f" || fail "$f was changed by a reinstall"
done
cmp -s "$folder/Guida.pdf" "$build/docs/Guida.pdf" || fail "a reinstall did not replace an old Guida.pdf"
[ "$(head -c 4 "$folder/noltrix" | od -An -c | tr -d ' ')" = '177ELF' ] ||
    fail "a reinstall did not replace an old program"
[ -x "$folder/noltrix" ] || fail "noltrix is not executable after a reinstall"
expected=$(printf '%s\n' "$program_files" Clienti.pro 2026.fat Noltrix.ini Logo.bmp | LC_ALL=C sort)
[ "$(listing)" = "$expected" ] || fail "a reinstall left unexpected files: $(listing | tr '\n' ' ')"

# --- A removed password file comes back with the first password --------------
rm "$folder/unins000.dll"
install_into
tr -d '\r' <"$folder/unins000.dll" | grep -qx 'Valore=48801CD92797E6026EF05B89B849' ||
    fail "a reinstall did not restore the first password after unins000.dll was removed"
for f in Clienti.pro 2026.fat Noltrix.ini Logo.bmp; do
    cmp -s "$folder/$f" "$work/kept/$f" || fail "$f was changed by a reinstall"
done

echo "install: program files installed and replaced, data files kept"
