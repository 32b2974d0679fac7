#!/bin/sh
# Measures qv72 from process start to exit (shown once, then closed through the
# normal path with QV72_EXIT_AFTER_SHOW=1) without a display, and its peak memory.
# Usage: scripts/measure_startup.sh [path/to/qv72]   (default: build/bin/qv72)
# Targets: under 0.25 s and under 80 MB.
set -eu

program=${1:-build/bin/qv72}
[ -x "$program" ] || { echo "no program at $program (build the qv72 target first)" >&2; exit 1; }

# A private program folder, so the measurement neither reads nor writes the
# build's settings and start-up document, and a private runtime folder for the lock.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$(dirname "$program")
cp "$program" "$work/qv72"
[ -d "$bin/NewFile" ] && cp -r "$bin/NewFile" "$work/"
[ -f "$bin/default.Q72" ] && cp "$bin/default.Q72" "$work/"
mkdir -m 700 "$work/runtime"

export QT_QPA_PLATFORM=offscreen QV72_EXIT_AFTER_SHOW=1 XDG_RUNTIME_DIR="$work/runtime"
"$work/qv72" || { echo "qv72 did not exit cleanly" >&2; exit 1; }

echo "== start-up to exit"
if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 3 --runs 30 --export-json "$work/times.json" "$work/qv72"
    mean=$(sed -n 's/.*"mean": *\([0-9.e-]*\).*/\1/p' "$work/times.json" | head -n 1)
else
    start=$(date +%s.%N)
    for _ in 1 2 3 4 5 6 7 8 9 10; do "$work/qv72"; done
    mean=$(echo "($(date +%s.%N) - $start) / 10" | bc -l)
fi

echo "== peak memory"
peak_kb=$(/usr/bin/time -f '%M' "$work/qv72" 2>&1 >/dev/null | tail -n 1)

awk -v t="$mean" -v m="$peak_kb" 'BEGIN {
    printf "mean time %.3f s (target < 0.25 s): %s\n", t, (t < 0.25 ? "ok" : "OVER");
    printf "peak memory %.1f MB (target < 80 MB): %s\n", m / 1024, (m / 1024 < 80 ? "ok" : "OVER");
}'
