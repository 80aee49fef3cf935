#!/usr/bin/env bash
# Runs tools/check-format.sh of the repository given in a scratch git repository holding one
# formatted file that git knows and one badly formatted file not yet added: the check must name
# the new file and fail, and --fix must leave both as clang-format makes them.
set -euo pipefail
repo=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tools" "$scratch/src"
cp "$repo/tools/check-format.sh" "$scratch/tools/"
cp "$repo/.clang-format" "$scratch/"
cd "$scratch"
git init -q .
printf 'int known() {\n    return 1;\n}\n' > src/known.cpp
git add src/known.cpp
printf 'int   added_later( ){return 2;}\n' > src/new.cpp
if out=$(tools/check-format.sh); then
    echo "the check passed a badly formatted file not yet added to git"
    exit 1
fi
echo "$out"
[ "$out" = $'not formatted with .clang-format: src/new.cpp\nrun tools/check-format.sh --fix' ] || {
    echo "the check did not name src/new.cpp alone"
    exit 1
}
tools/check-format.sh --fix
tools/check-format.sh
