#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the repository differs from what clang-format
# makes of it with the repository's .clang-format.  tools/check-format.sh [--fix] rewrites them.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1
differ=()
while IFS= read -r -d '' f; do
    if [ $fix -eq 1 ]; then
        clang-format -i "$f"
    elif ! clang-format "$f" | cmp -s - "$f"; then
        differ+=("$f")
    fi
done < <(git ls-files -z '*.cpp' '*.h' 2>/dev/null || find app src tests bench -name '*.cpp' -print0 -o -name '*.h' -print0)
if [ ${#differ[@]} -gt 0 ]; then
    printf 'not formatted with .clang-format: %s\n' "${differ[@]}"
    echo "run tools/check-format.sh --fix"
    exit 1
fi
