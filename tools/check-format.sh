#!/usr/bin/env bash
# Fails, listing the files, when a C++ source of the repository differs from what clang-format
# makes of it with the repository's .clang-format.  tools/check-format.sh [--fix] rewrites them.
# The sources are those git knows of plus new ones not yet added (ignored files left out), or
# every one under app, src, tests and bench outside a git checkout; clang-format runs on several
# files at once, one process per processor.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
[ "${1:-}" = "--fix" ] && fix=1
command -v clang-format >/dev/null || {
    echo "clang-format is not installed (tools/install-deps.sh --tests installs it)"
    exit 1
}

list_sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        # A file deleted but not yet committed is still listed by git; only existing files count.
        git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
            while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done
    else
        find app src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}

jobs=$(nproc)
if [ $fix -eq 1 ]; then
    list_sources | xargs -0 -r -n 16 -P "$jobs" clang-format -i
    exit 0
fi
# Each worker prints the files of its share that differ.
mapfile -t differ < <(list_sources | xargs -0 -r -n 16 -P "$jobs" sh -c '
    for f; do clang-format "$f" | cmp -s - "$f" || echo "$f"; done' check-format | sort)
if [ ${#differ[@]} -gt 0 ]; then
    printf 'not formatted with .clang-format: %s\n' "${differ[@]}"
    echo "run tools/check-format.sh --fix"
    exit 1
fi
