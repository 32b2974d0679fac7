#!/bin/sh
# Measures qv72 beside an empty Qt main window of the same size and beside one that
# shows one line of text, each shown once and closed through the normal path at its
# first frame (QV72_EXIT_AFTER_SHOW=1). Medians of interleaved runs of:
#   mapped       process start to the window mapped, read off the display server
#                by a watcher (under Xvfb only; needs the xcb headers)
#   first frame  process start to the first frame painted (each program prints it)
#   exit         process start to exit
# and the median peak memory of each. Runs offscreen, and under Xvfb as well when
# it is installed.
# Usage: scripts/measure_startup.sh [path/to/qv72]   (default: build/bin/qv72)
#        RUNS=n sets the number of timed runs of each program (default 41).
#        BEFORE=path/to/another/qv72 measures that build in the same rounds too
#        (an older one prints no first frame time; its other figures still count).
# Targets: under 0.25 s and 80 MB; start to window mapped within 1.2x the empty
# window's, memory within 1.3x.
# What qv72 does just after its first frame (the default printer's name, the lock
# indicators) is not part of any figure: a run closed at the first frame skips it.
set -eu

program=${1:-build/bin/qv72}
runs=${RUNS:-41}
before=${BEFORE:-}
[ -x "$program" ] || { echo "no program at $program (build the qv72 target first)" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "no program at $before" >&2; exit 1; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# Private program folders, so the measurement neither reads nor writes the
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

# Copies a qv72 and the files it reads at start-up into its own folder.
install_copy() { # program folder
    mkdir -p "$2"
    cp "$1" "$2/qv72"
    [ -d "$(dirname "$1")/NewFile" ] && cp -r "$(dirname "$1")/NewFile" "$2/"
    [ -f "$(dirname "$1")/default.Q72" ] && cp "$(dirname "$1")/default.Q72" "$2/"
    return 0
}
install_copy "$program" "$work/now"
programs="qv72 empty_window text_window"
if [ -n "$before" ]; then
    install_copy "$before" "$work/before"
    programs="qv72 before empty_window text_window"
fi
path_of() {
    case $1 in
        qv72) echo "$work/now/qv72" ;;
        before) echo "$work/before/qv72" ;;
        *) echo "$work/$1" ;;
    esac
}
label_of() {
    case $1 in
        qv72) echo "qv72" ;;
        before) echo "qv72 before" ;;
        empty_window) echo "empty window" ;;
        *) echo "window with one line" ;;
    esac
}

echo "== building the empty window, the one-line window and the map watcher"
compiler=${CXX:-c++}
command -v ccache >/dev/null 2>&1 && compiler="ccache $compiler"
for variant in empty_window:-UQV72_WITH_TEXT text_window:-DQV72_WITH_TEXT; do
    # shellcheck disable=SC2046 # pkg-config gives several words on purpose
    $compiler -std=c++17 -O2 -fPIC "${variant#*:}" -o "$work/${variant%%:*}" \
        -I"$source_dir/src" "$source_dir/bench/startup/empty_window.cpp" $(pkg-config --cflags --libs Qt6Widgets)
done
watcher=
# shellcheck disable=SC2046
if pkg-config --exists xcb && ${CC:-cc} -O2 -o "$work/map_watch" "$source_dir/bench/startup/map_watch.c" \
    $(pkg-config --cflags --libs xcb); then
    watcher=$work/map_watch
else
    echo "no xcb headers: start to window mapped is not measured" >&2
fi

export QV72_EXIT_AFTER_SHOW=1 XDG_RUNTIME_DIR="$runtime"

# The median of the numbers read, one per line; "-" when there are none.
median() { grep -v '^-$' | sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The lower quartile, median and upper quartile of the numbers read, one per line.
quartiles() { sort -n | awk '{ v[NR] = $1 } END { printf "%.2f %.2f %.2f", v[int((NR + 3) / 4)], v[int((NR + 1) / 2)], v[int((3 * NR + 1) / 4)] }'; }

# One run of program $1: seconds from start to the window mapped, to the first
# frame and to exit, "-" for what was not measured.
time_one() {
    mapped=-
    watch_pid=
    if [ -n "$watcher" ] && [ "${QT_QPA_PLATFORM:-}" = xcb ]; then
        : >"$work/map"
        "$watcher" >"$work/map" &
        watch_pid=$!
        while ! grep -q ready "$work/map"; do
            kill -0 "$watch_pid" 2>/dev/null || { echo "the map watcher did not start" >&2; exit 1; }
            sleep 0.005
        done
    fi
    start=$(date +%s%N)
    "$1" >"$work/out" 2>/dev/null || { echo "$1 did not exit cleanly" >&2; exit 1; }
    end=$(date +%s%N)
    if [ -n "$watch_pid" ]; then
        # The watcher has the map by now; one that never came leaves it waiting.
        tries=0
        while ! grep -q mapped "$work/map" && [ "$tries" -lt 100 ]; do sleep 0.005; tries=$((tries + 1)); done
        kill "$watch_pid" 2>/dev/null || true
        wait "$watch_pid" 2>/dev/null || true
        mapped=$(awk '$1 == "mapped" { print $2 }' "$work/map")
        [ -n "$mapped" ] || { echo "$1 mapped no window" >&2; exit 1; }
    fi
    frame=$(awk '$1 == "first" && $2 == "frame" { print $3 }' "$work/out")
    echo "$start ${mapped:--} ${frame:--} $end" | awk '
        function since(t) { return t == "-" ? "-" : sprintf("%.4f", (t - $1) / 1e9) }
        { print since($2), since($3), since($4) }'
}

peak_kb() { /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1; }

# One platform: warm-up, interleaved timed runs (the order rotates), then memory.
measure() {
    label=$1
    for p in $programs; do : >"$work/$p.t"; : >"$work/$p.m"; done
    for _ in 1 2 3; do for p in $programs; do time_one "$(path_of "$p")" >/dev/null; done; done
    i=0
    while [ "$i" -lt "$runs" ]; do
        # Each program goes first in turn.
        order=$programs
        r=0
        while [ "$r" -lt $((i % $(echo "$programs" | wc -w))) ]; do
            order="${order#* } ${order%% *}"
            r=$((r + 1))
        done
        for p in $order; do time_one "$(path_of "$p")" >>"$work/$p.t"; done
        i=$((i + 1))
    done
    for _ in 1 2 3 4 5; do for p in $programs; do peak_kb "$(path_of "$p")" >>"$work/$p.m"; done; done

    # The figure the target is set on: the window mapped where a display server
    # maps it, else the first frame.
    main=2
    [ "$(awk '{ print $1 }' "$work/qv72.t" | head -n 1)" != - ] && main=1
    col() { awk -v c="$1" '{ print $c }' "$work/$2.t" | median; }
    # Each round ran the programs side by side: the spread of qv72's ratio to the
    # empty window round by round shows how far a round's machine noise moves it.
    spread=$(paste "$work/qv72.t" "$work/empty_window.t" | awk -v c="$main" '{ print $c / $(c + 3) }' | quartiles)
    text_spread=$(paste "$work/qv72.t" "$work/text_window.t" | awk -v c="$main" '{ print $c / $(c + 3) }' | quartiles)

    echo "== $label: medians of $runs interleaved runs; ratios to the empty window"
    printf "%-22s %19s %19s %19s %17s\n" "" "window mapped" "first frame" "exit" "peak memory"
    em1=$(col 1 empty_window) ef=$(col 2 empty_window) ex=$(col 3 empty_window) em=$(median <"$work/empty_window.m")
    for p in $programs; do
        awk -v name="$(label_of "$p")" -v a="$(col 1 "$p")" -v b="$(col 2 "$p")" -v c="$(col 3 "$p")" \
            -v m="$(median <"$work/$p.m")" -v ea="$em1" -v eb="$ef" -v ec="$ex" -v em="$em" 'BEGIN {
            printf "%-22s", name;
            cell(a, ea); cell(b, eb); cell(c, ec);
            printf " %7.1f MB (%4.2f)\n", m / 1024, m / em;
        }
        function cell(v, e) {
            if (v == "-" || e == "-") printf " %19s", "-";
            else printf " %9.4f s (%4.2f)", v, v / e;
        }'
    done
    split_label=$([ "$main" = 1 ] && echo "window mapped" || echo "first frame")
    awk -v spread="$spread" -v text_spread="$text_spread" -v what="$split_label" \
        -v q="$(col "$main" qv72)" -v e="$(col "$main" empty_window)" -v t="$(col "$main" text_window)" \
        -v qm="$(median <"$work/qv72.m")" -v em="$em" -v tm="$(median <"$work/text_window.m")" 'BEGIN {
        split(spread, s, " ");
        printf "qv72 to the empty window round by round, %s: median %s, middle half %s - %s\n", what, s[2], s[1], s[3];
        split(text_spread, s, " ");
        printf "qv72 to the one-line window round by round, %s: median %s, middle half %s - %s\n", what, s[2], s[1], s[3];
        printf "targets 1.2 (%s) and 1.3 (memory) of the empty window: %s, %s; qv72 to the one-line window: %.2f, %.2f\n",
            what, (q / e <= 1.2 ? "ok" : "OVER"), (qm / em <= 1.3 ? "ok" : "OVER"), q / t, qm / tm;
        printf "qv72 absolute (targets 0.25 s and 80 MB): %s, %s\n", (q < 0.25 ? "ok" : "OVER"), (qm / 1024 < 80 ? "ok" : "OVER");
    }'
}

QT_QPA_PLATFORM=offscreen "$(path_of qv72)" >/dev/null || { echo "qv72 did not exit cleanly" >&2; exit 1; }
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
