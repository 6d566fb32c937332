#!/bin/sh
# The start-up of the program against two floors, plain Qt programs ended the same way: the
# furnished window (bench/furnished_window.cpp: the main window's menus, toolbar and controls
# and what they show at start, the empty grid with its logo and frames included, at the places
# and sizes the window shows them) and the trivial window (bench/trivial_window.cpp: a menu bar
# and a label). Each runs with a new user until its whole window has been painted, the grid
# canvas included, and the process has then been quiet for a second (VPX_QUIT_WHEN_IDLE,
# src/app/startupprobe.h; the text cursor does not blink meanwhile), offscreen and under X (a
# private Xvfb, 1280 x 1024).
#
# Counted for each program and platform:
# - the instructions (callgrind), to the quiet end; and, a second way, those inside main();
# - the wall time from the launch to the first wait with the whole window painted, and to the
#   quiet end with the waits after that left out (the program's own clock against the
#   script's, so the quiet second itself is not timed); and, a second way, the CPU time of
#   the process to the quiet end. Medians over the timed runs, taken in turns (program,
#   furnished, trivial), so that a busy machine slows the three alike.
#
# Usage: bench/count-startup.sh [build dir] [timed runs]   (default: build, 20 runs)
#   PLATFORMS="offscreen xcb" (default both)   PROGRAM=<another vorpalix> (default build/vorpalix)
#   COUNT=0 leaves out the instruction counts, RUNS via the second argument (0: no timing).
# Needs valgrind, Xvfb for xcb, the built vorpalix, bench_furnished_window and bench_trivial_window.
set -eu
build=${1:-build}
runs=${2:-20}
program=${PROGRAM:-$build/vorpalix}
furnished="$build/bench_furnished_window"
trivial="$build/bench_trivial_window"
platforms=${PLATFORMS:-offscreen xcb}
for f in "$program" "$furnished" "$trivial"; do
    [ -x "$f" ] || { echo "no $f: build vorpalix, bench_furnished_window and bench_trivial_window first" >&2; exit 1; }
done
out=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$out"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
# A new user each time: no preferences, no stored window, no cache, nothing from an earlier run.
fresh() {
    rm -rf "$out/home"
    mkdir -p "$out/home/.config" "$out/home/.cache" "$out/home/.local/share" "$out/home/run"
    chmod 700 "$out/home/run"
}
launch() {
    env HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_CACHE_HOME="$out/home/.cache" \
        XDG_DATA_HOME="$out/home/.local/share" XDG_RUNTIME_DIR="$out/home/run" \
        QT_QPA_PLATFORM="$platform" VPX_QUIT_WHEN_IDLE=1 "$@"
}
total() { sed -n 's/^totals: *\([0-9]*\).*/\1/p;s/^summary: *\([0-9]*\).*/\1/p' "$1" | head -n 1; }
inmain() { callgrind_annotate --inclusive=yes "$1" 2>/dev/null | awk '$NF == "main" || $0 ~ / \*\*\*:main( |$)/ || $0 ~ /:main \[/ { gsub(",", "", $1); print $1; exit }'; }
probe() { sed -n "s/^startup-probe: painted-idle-ns=\([0-9]*\) busy-after-ns=\([0-9]*\) cpu-ns=\([0-9]*\).*/\\$2/p" "$1" | tail -n 1; }
median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
least() { sort -n "$1" | head -n 1; }
start_x() {
    n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    xvfb=$!
    i=0
    while [ ! -e "/tmp/.X11-unix/X$n" ] && [ "$i" -lt 100 ]; do sleep 0.05; i=$((i + 1)); done
    [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb did not start" >&2; cat "$out/xvfb.log" >&2; exit 1; }
    DISPLAY=":$n"
    export DISPLAY
}
stop_x() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
    xvfb=
}

for platform in $platforms; do
    [ "$platform" = xcb ] && start_x
    if [ "${COUNT:-1}" != 0 ]; then
        for who in program furnished trivial; do
            eval bin=\$$who
            fresh
            launch valgrind --tool=callgrind --callgrind-out-file="$out/cg.$who" "$bin" >"$out/log.$who" 2>&1 \
                || { echo "$who did not end by itself" >&2; cat "$out/log.$who" >&2; exit 1; }
        done
        awk -v pl="$platform" -v p="$(total "$out/cg.program")" -v f="$(total "$out/cg.furnished")" \
            -v t="$(total "$out/cg.trivial")" -v pm="$(inmain "$out/cg.program")" \
            -v fm="$(inmain "$out/cg.furnished")" -v tm="$(inmain "$out/cg.trivial")" 'BEGIN {
            printf "%s, instructions to the whole window painted and quiet: program %.1f M, furnished %.1f M, trivial %.1f M; ratios %.2f furnished, %.2f trivial\n",
                pl, p / 1e6, f / 1e6, t / 1e6, p / f, p / t
            if (pm > 0 && fm > 0 && tm > 0)
                printf "%s, of which inside main():                          program %.1f M, furnished %.1f M, trivial %.1f M; ratios %.2f furnished, %.2f trivial\n",
                    pl, pm / 1e6, fm / 1e6, tm / 1e6, pm / fm, pm / tm
        }'
    fi
    if [ "$runs" -gt 0 ]; then
        for who in program furnished trivial; do
            : >"$out/idle.$who"
            : >"$out/quiet.$who"
            : >"$out/cpu.$who"
        done
        i=0
        while [ "$i" -lt "$runs" ]; do
            for who in program furnished trivial; do
                eval bin=\$$who
                # The new user is made before the clock starts: only the program's run is timed.
                fresh
                t0=$(date +%s%N)
                launch "$bin" >/dev/null 2>"$out/err.$who" || { echo "$who failed" >&2; cat "$out/err.$who" >&2; exit 1; }
                idle=$(probe "$out/err.$who" 1)
                busy=$(probe "$out/err.$who" 2)
                cpu=$(probe "$out/err.$who" 3)
                [ -n "$idle" ] || { echo "$who gave no times" >&2; cat "$out/err.$who" >&2; exit 1; }
                echo $(((idle - t0) / 1000)) >>"$out/idle.$who"
                echo $(((idle - t0 + busy) / 1000)) >>"$out/quiet.$who"
                echo $((cpu / 1000)) >>"$out/cpu.$who"
            done
            i=$((i + 1))
        done
        for what in idle quiet cpu; do
            case $what in
            idle) label="wall time to the first wait, whole window painted" ;;
            quiet) label="wall time to quiet, the waits after that left out" ;;
            cpu) label="CPU time of the process to quiet               " ;;
            esac
            awk -v pl="$platform" -v n="$runs" -v label="$label" \
                -v p="$(median "$out/$what.program")" -v f="$(median "$out/$what.furnished")" -v t="$(median "$out/$what.trivial")" \
                -v lp="$(least "$out/$what.program")" -v lf="$(least "$out/$what.furnished")" -v lt="$(least "$out/$what.trivial")" 'BEGIN {
                printf "%s, %s, median of %d runs in turns: program %.1f ms, furnished %.1f ms, trivial %.1f ms; ratios %.2f furnished, %.2f trivial (least: %.1f / %.1f / %.1f ms)\n",
                    pl, label, n, p / 1000, f / 1000, t / 1000, p / f, p / t, lp / 1000, lf / 1000, lt / 1000
            }'
        done
    fi
    [ "$platform" = xcb ] && stop_x
done
