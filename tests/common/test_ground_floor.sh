#!/usr/bin/env bash
# src/common is the ground floor: none of its files includes a file of the
# shell or of an area folder, by any path. What common needs from above it
# reaches through the hooks the program registers at start-up.
set -euo pipefail

source=${NOLTRIX_SOURCE_DIR:?NOLTRIX_SOURCE_DIR is not set}
common="$source/src/common"
[ -d "$common" ] || { echo "FAIL: $common is missing" >&2; exit 1; }

# Every quoted include of common must name common/ or a file beside it.
bad=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$common" --include='*.h' --include='*.cpp' |
    grep -vE '#[[:space:]]*include[[:space:]]*"(common/[^"/]+|[^"/]+)"' || true)
if [ -n "$bad" ]; then
    echo "FAIL: src/common includes files from above it (the shell or an area):" >&2
    sed "s|^$source/||" <<<"$bad" >&2
    echo "Reach the shell through common/ShellHooks.h or the services instead." >&2
    exit 1
fi
echo "src/common includes nothing from the shell or the areas."
