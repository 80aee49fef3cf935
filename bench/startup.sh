#!/usr/bin/env bash
# Start-up against the toolkit's floor: the time from starting a program to its first window
# being mapped, for an empty Qt window and for the program, on one virtual X display.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/test}
runs=${2:-9}
body=$(mktemp)
trap 'rm -f "$body"' EXIT
cat >"$body" <<'INNER'
set -e
build=$1 runs=$2
# A first start warms the caches of the fonts and the disk for both.
"$build/bench/startup_watch" 1 -- "$build/bench/empty_window" >/dev/null
"$build/bench/startup_watch" 1 -- "$build/app/calvexa" >/dev/null
echo "empty Qt window:"; "$build/bench/startup_watch" "$runs" -- "$build/bench/empty_window" | tail -1
echo "program:";         "$build/bench/startup_watch" "$runs" -- "$build/app/calvexa" | tail -1
INNER
xvfb-run -a -s '-screen 0 1280x1024x24 -dpi 96' bash "$body" "$build" "$runs"
