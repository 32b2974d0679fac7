#!/bin/sh
# Measures qv72 beside an empty Qt main window of the same size and beside one that
# shows one line of text, each shown once and closed through the normal path at its
# first frame (QV72_EXIT_AFTER_SHOW=1): process start to the first frame on screen
# (each program prints that time) and process start to exit, medians of interleaved
# runs, and the median peak memory of each. Runs offscreen, and under Xvfb as well
# when it is installed.
# Usage: scripts/measure_startup.sh [path/to/qv72]   (default: build/bin/qv72)
#        RUNS=n sets the number of timed runs of each program (default 41).
# Targets: under 0.25 s and 80 MB; within 1.2x the empty window's time and 1.3x its memory.
# What qv72 does just after its first frame (the default printer's name, the lock
# indicators) is not part of either figure: a run closed at the first frame skips it.
set -eu

program=${1:-build/bin/qv72}
runs=${RUNS:-41}
[ -x "$program" ] || { echo "no program at $program (build the qv72 target first)" >&2; exit 1; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# A private program folder, so the measurement neither reads nor writes the
# build's settings and start-up document, and a private runtime folder for the
# lock. A desktop session's runtime folder is in memory (/run/user/UID), so the
# private one is too where /dev/shm allows: the lock's flush then costs what it
# costs at a desktop, not a disk's flush.
work=$(mktemp -d)
runtime=$(mktemp -d /dev/shm/qv72-runtime.XXXXXX 2>/dev/null) || { runtime=$work/runtime; mkdir "$runtime"; }
chmod 700 "$runtime"
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work" "$runtime"
}
trap cleanup EXIT
bin=$(dirname "$program")
cp "$program" "$work/qv72"
[ -d "$bin/NewFile" ] && cp -r "$bin/NewFile" "$work/"
[ -f "$bin/default.Q72" ] && cp "$bin/default.Q72" "$work/"

echo "== building the empty window and the one-line window"
compiler=${CXX:-c++}
command -v ccache >/dev/null 2>&1 && compiler="ccache $compiler"
for variant in empty_window:-UQV72_WITH_TEXT text_window:-DQV72_WITH_TEXT; do
    # shellcheck disable=SC2046 # pkg-config gives several words on purpose
    $compiler -std=c++17 -O2 -fPIC "${variant#*:}" -o "$work/${variant%%:*}" \
        -I"$source_dir/src" "$source_dir/bench/startup/empty_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)
done

export QV72_EXIT_AFTER_SHOW=1 XDG_RUNTIME_DIR="$runtime"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The lower quartile, median and upper quartile of the numbers read, one per line.
quartiles() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[int((NR + 3) / 4)], v[int((NR + 1) / 2)], v[int((3 * NR + 1) / 4)] }'; }

# Seconds from start to the first frame, and from start to exit, of one run of $1.
time_one() {
    start=$(date +%s%N)
    "$1" >"$work/out" 2>/dev/null || { echo "$1 did not exit cleanly" >&2; exit 1; }
    end=$(date +%s%N)
    frame=$(awk '$1 == "first" && $2 == "frame" { print $3 }' "$work/out")
    [ -n "$frame" ] || { echo "$1 printed no first frame time" >&2; exit 1; }
    echo "$start $frame $end" | awk '{ printf "%.4f %.4f\n", ($2 - $1) / 1e9, ($3 - $1) / 1e9 }'
}

peak_kb() { /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1; }

programs="qv72 empty_window text_window"

# One platform: warm-up, interleaved timed runs (the order rotates), then memory.
measure() {
    label=$1
    for p in $programs; do : >"$work/$p.t"; : >"$work/$p.m"; done
    for _ in 1 2 3; do for p in $programs; do time_one "$work/$p" >/dev/null; done; done
    i=0
    while [ "$i" -lt "$runs" ]; do
        case $((i % 3)) in
            0) order="qv72 empty_window text_window" ;;
            1) order="empty_window text_window qv72" ;;
            *) order="text_window qv72 empty_window" ;;
        esac
        for p in $order; do time_one "$work/$p" >>"$work/$p.t"; done
        i=$((i + 1))
    done
    for _ in 1 2 3 4 5; do for p in $programs; do peak_kb "$work/$p" >>"$work/$p.m"; done; done
    # Each round ran both programs side by side: the spread of their ratios shows
    # how far a single round's machine noise moves the figure.
    spread=$(paste "$work/qv72.t" "$work/empty_window.t" | awk '{ print $1 / $3 }' | quartiles)
    # column 1: start to first frame, column 2: start to exit
    col() { awk -v c="$1" '{ print $c }' "$work/$2.t" | median; }
    awk -v label="$label" -v runs="$runs" -v spread="$spread" \
        -v qf="$(col 1 qv72)" -v ef="$(col 1 empty_window)" -v tf="$(col 1 text_window)" \
        -v qx="$(col 2 qv72)" -v ex="$(col 2 empty_window)" -v tx="$(col 2 text_window)" \
        -v qm="$(median <"$work/qv72.m")" -v em="$(median <"$work/empty_window.m")" \
        -v tm="$(median <"$work/text_window.m")" 'BEGIN {
        printf "== %s: medians of %d interleaved runs; ratios to the empty window\n", label, runs;
        printf "%-22s %13s %7s %13s %7s %10s %7s\n", "", "first frame", "ratio", "exit", "ratio", "peak mem", "ratio";
        row = "%-22s %11.4f s %7.2f %11.4f s %7.2f %7.1f MB %7.2f\n";
        printf row, "qv72", qf, qf / ef, qx, qx / ex, qm / 1024, qm / em;
        printf row, "empty window", ef, 1, ex, 1, em / 1024, 1;
        printf row, "window with one line", tf, tf / ef, tx, tx / ex, tm / 1024, tm / em;
        split(spread, q, " ");
        printf "qv72 to the empty window round by round, first frame: median %s, middle half %s - %s\n", q[2], q[1], q[3];
        printf "targets 1.2 (first frame) and 1.3 (memory) of the empty window: %s, %s; qv72 to the one-line window: %.2f, %.2f\n",
            (qf / ef <= 1.2 ? "ok" : "OVER"), (qm / em <= 1.3 ? "ok" : "OVER"), qf / tf, qm / tm;
        printf "qv72 absolute (targets 0.25 s and 80 MB): %s, %s\n",
            (qf < 0.25 ? "ok" : "OVER"), (qm / 1024 < 80 ? "ok" : "OVER");
    }'
}

QT_QPA_PLATFORM=offscreen "$work/qv72" >/dev/null || { echo "qv72 did not exit cleanly" >&2; exit 1; }
QT_QPA_PLATFORM=offscreen measure offscreen

if command -v Xvfb >/dev/null 2>&1; then
    # One server for every run, so its own start is not measured.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    tries=0
    while [ ! -s "$work/display" ] && [ "$tries" -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
    if [ -s "$work/display" ]; then
        DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb measure Xvfb
    else
        echo "Xvfb did not start; measured offscreen only" >&2
    fi
else
    echo "no Xvfb; measured offscreen only"
fi
