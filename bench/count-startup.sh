#!/bin/sh
# Instructions of the start-up, from the program's start to its painted, idle main window,
# counted by callgrind for the program and for a trivial main window (a menu bar and a
# label, bench/trivial_window.cpp) in one run, with their ratio; then the wall times of both,
# taken in turns, side by side, from the launch to the end of the process. Both end
# themselves once painted and idle (VPX_QUIT_WHEN_IDLE).
# Usage: bench/count-startup.sh [build dir] [timed runs] (default: build, 20 runs).
# Needs valgrind, the built vorpalix and bench_trivial_window.
set -eu
build=${1:-build}
runs=${2:-20}
program="$build/vorpalix"
floor="$build/bench_trivial_window"
for f in "$program" "$floor"; do
    [ -x "$f" ] || { echo "no $f: build vorpalix and bench_trivial_window first" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A new user each time: no preferences, no stored window, nothing from an earlier run.
fresh() {
    rm -rf "$out/home"
    mkdir -p "$out/home/.config" "$out/home/run"
    chmod 700 "$out/home/run"
}
launch() {
    env HOME="$out/home" XDG_CONFIG_HOME="$out/home/.config" XDG_RUNTIME_DIR="$out/home/run" \
        QT_QPA_PLATFORM=offscreen VPX_QUIT_WHEN_IDLE=1 "$@"
}
run() {
    fresh
    launch "$@"
}
total() { sed -n 's/^totals: *\([0-9]*\).*/\1/p;s/^summary: *\([0-9]*\).*/\1/p' "$1" | head -n 1; }
# The instructions inside main() alone (the loader and the libraries' own start-up left out):
# the same start-up counted a second way.
inmain() { callgrind_annotate --inclusive=yes "$1" 2>/dev/null | awk '$NF == "main" || $0 ~ / \*\*\*:main( |$)/ || $0 ~ /:main \[/ { gsub(",", "", $1); print $1; exit }'; }

for who in program floor; do
    eval bin=\$$who
    run valgrind --tool=callgrind --callgrind-out-file="$out/cg.$who" "$bin" >"$out/log.$who" 2>&1 \
        || { echo "$who did not end by itself" >&2; cat "$out/log.$who" >&2; exit 1; }
done
p=$(total "$out/cg.program")
f=$(total "$out/cg.floor")
pm=$(inmain "$out/cg.program")
fm=$(inmain "$out/cg.floor")
awk -v p="$p" -v f="$f" -v pm="$pm" -v fm="$fm" 'BEGIN {
    printf "instructions to the painted, idle window: program %.1f M, trivial window %.1f M, ratio %.2f\n", p / 1e6, f / 1e6, p / f
    if (pm > 0 && fm > 0)
        printf "of which inside main():                 program %.1f M, trivial window %.1f M, ratio %.2f\n", pm / 1e6, fm / 1e6, pm / fm
}'

# Wall times: the two started in turns, so that a busy machine slows both alike.
: >"$out/t.program"
: >"$out/t.floor"
i=0
while [ "$i" -lt "$runs" ]; do
    for who in program floor; do
        eval bin=\$$who
        # The new user is made before the clock starts: only the program's run is timed.
        fresh
        t0=$(date +%s%N)
        launch "$bin" >/dev/null 2>&1
        t1=$(date +%s%N)
        echo $(((t1 - t0) / 1000)) >>"$out/t.$who"
    done
    i=$((i + 1))
done
median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
least() { sort -n "$1" | head -n 1; }
awk -v pm="$(median "$out/t.program")" -v fm="$(median "$out/t.floor")" \
    -v pl="$(least "$out/t.program")" -v fl="$(least "$out/t.floor")" -v n="$runs" 'BEGIN {
    printf "wall time over %d runs each, in turns: program median %.1f ms (least %.1f), trivial window median %.1f ms (least %.1f), ratio of medians %.2f\n",
        n, pm / 1000, pl / 1000, fm / 1000, fl / 1000, pm / fm
}'
