#!/usr/bin/env bash
# Start-up against the toolkit's floor: the time from starting a program to its first window
# being mapped, for an empty Qt window and for the program, on one virtual X display. The two
# start in turns, so that both see the same load on a shared machine; the figure that counts
# is the median of the paired differences. The processor time each had used when its window
# appeared is shown too: it moves far less with the load than the wall time.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/test}
runs=${2:-15}
body=$(mktemp)
trap 'rm -f "$body"' EXIT
cat >"$body" <<'INNER'
set -e
build=$1 runs=$2
once() { "$build/bench/startup_watch" 1 -- "$@" 2>/dev/null | sed -n 's/^run 1: \([0-9.]*\) ms cpu \([0-9.]*\) ms/\1 \2/p'; }
# A first start of each warms the caches of the fonts and the disk.
once "$build/bench/empty_window" >/dev/null
once "$build/app/calvexa" >/dev/null
for i in $(seq "$runs"); do
    echo "$(once "$build/bench/empty_window") $(once "$build/app/calvexa")"
done | awk '
    { e[NR] = $1; ec[NR] = $2; p[NR] = $3; pc[NR] = $4; d[NR] = $3 - $1; dc[NR] = $4 - $2 }
    function median(a, n,   i, j, t) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return a[int((n + 1) / 2)]
    }
    END {
        printf "empty Qt window: median %.1f ms (cpu %.1f ms)\n", median(e, NR), median(ec, NR)
        printf "program:         median %.1f ms (cpu %.1f ms)\n", median(p, NR), median(pc, NR)
        printf "difference:      median %.1f ms (cpu %.1f ms) over %d pairs\n", median(d, NR), median(dc, NR), NR
    }'
INNER
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} xvfb-run -a -s '-screen 0 1280x1024x24 -dpi 96' bash "$body" "$build" "$runs"
