#!/bin/sh
# Instructions per crossword fill, counted by callgrind: unlike a time, the count barely
# moves on a busy machine. Usage: bench/count-instructions.sh [build dir] [words ...]
# (default: build, 200 words), with the main window told at the end and with no view.
# Needs valgrind and the built bench_fill_bench and bench_print_bench. ONLY=fill or ONLY=print
# counts only those (the start-up is counted by bench/count-startup.sh, run last here and alone
# with ONLY=startup); PRINT_MIN_TIME sets the prints' --benchmark_min_time (default 1), which
# must not move their figures, and PRINT_CASES (an extended regular expression over the case
# names, e.g. 'Puzzle/1[13]') counts only the print cases it matches.
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
sizes=${*:-200}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if [ "${ONLY:-}" = startup ]; then exec "$(dirname "$0")/count-startup.sh" "$build"; fi
if [ "${ONLY:-}" != print ]; then
bench="$build/bench_fill_bench"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
for kind in BM_BuildCrossword BM_BuildCrosswordModel; do
for n in $sizes; do
    # Only the fill itself is counted; ClearWords runs once per fill, so its calls count the fills.
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg.$n" --compress-strings=no --compress-pos=no \
        --toggle-collect='Globals::resetwords2()' \
        "$bench" --benchmark_filter="$kind/$n\$" --benchmark_min_time=1 \
        >"$out/log.$n" 2>&1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p;s/^summary: *\([0-9]*\).*/\1/p' "$out/cg.$n" | head -n 1)
    fills=$(awk '/^cfn=.*ClearWords/ { want = 1; next } want && /^calls=/ { split($0, a, "[= ]"); s += a[2]; want = 0 } END { print s + 0 }' "$out/cg.$n")
    [ "$fills" -gt 0 ] || { echo "no fill counted for $n words" >&2; cat "$out/log.$n" >&2; exit 1; }
    case $kind in *Model) what="fill without a view" ;; *) what="fill with the window" ;; esac
    echo "$n-word $what: $((total / fills)) instructions per fill ($fills fills)"
done
done
# The find-a-word fill: 10 words on 10 x 10, 30 on 15 x 15 and on 20 x 20, all 8 directions.
# Each fill asks for the random source once, so its calls count the fills.
for args in 10/10 30/15 30/20; do
    tag=$(echo "$args" | tr / x)
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg.faw.$tag" --compress-strings=no --compress-pos=no \
        --toggle-collect='Globals::SetFwords()' \
        "$bench" --benchmark_filter="BM_FindAWord/$args\$" --benchmark_min_time=1 \
        >"$out/log.faw.$tag" 2>&1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p;s/^summary: *\([0-9]*\).*/\1/p' "$out/cg.faw.$tag" | head -n 1)
    fills=$(awk '/^cfn=.*platform::Random::instance/ { want = 1; next } want && /^calls=/ { split($0, a, "[= ]"); s += a[2]; want = 0 } END { print s + 0 }' "$out/cg.faw.$tag")
    [ "$fills" -gt 0 ] || { echo "no find-a-word fill counted for $args" >&2; cat "$out/log.faw.$tag" >&2; exit 1; }
    echo "find-a-word ${args%/*} words on ${args#*/} x ${args#*/}: $((total / fills)) instructions per fill ($fills fills)"
done
fi

[ "${ONLY:-}" = fill ] && exit 0
# Instructions per print into a PDF file, from bench_print_bench: each case's print through the
# whole program (the crosswords and the word puzzles of a 100-word list), and its floor, a bare printer job drawing the very texts, lines and boxes that
# print sent to the printer. Only the timed prints are counted (each case warms up with one
# print outside the count), and the count is divided by the calls of the timed function, which
# callgrind counts whether it collects or not (the benchmark's own iteration count is only
# that of its last round).
print_bench="$build/bench_print_bench"
[ -x "$print_bench" ] || { echo "no $print_bench: build the benchmarks first" >&2; exit 1; }
min_time=${PRINT_MIN_TIME:-1}
# Instructions per call of the function $2 in benchmark $1, and the calls.
per_print() {
    name=$1 fn=$2 tag=$(echo "$1" | tr / _)
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/print.$tag" --compress-strings=no --compress-pos=no \
        --toggle-collect="*$fn*" \
        "$print_bench" --benchmark_filter="^$name\$" --benchmark_min_time="$min_time" \
        >"$out/printlog.$tag" 2>&1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p;s/^summary: *\([0-9]*\).*/\1/p' "$out/print.$tag" | head -n 1)
    prints=$(awk -v fn="$fn" '/^cfn=/ { want = index($0, fn "(") > 0; next } want && /^calls=/ { split($0, a, "[= ]"); s += a[2]; want = 0 } END { print s + 0 }' "$out/print.$tag")
    [ "${prints:-0}" -gt 0 ] || { echo "no print counted for $name" >&2; cat "$out/printlog.$tag" >&2; exit 1; }
    echo "$((total / prints)) $prints"
}
for case in "BM_PrintCrossword/20:20-word crossword print (clues, word list, solution)" \
            "BM_PrintCrossword/200:200-clue crossword print (clues, word list, solution)" \
            "BM_PrintPuzzle/15:100-word scramble print (clues, answer key)" \
            "BM_PrintPuzzle/5:100-word find-a-word print on 25 x 20 (word list, solution)" \
            "BM_PrintPuzzle/11:100-word word match print (answer key)" \
            "BM_PrintPuzzle/13:100-word definitions print (answer key)"; do
    name=${case%%:*} what=${case#*:}
    echo "$name" | grep -Eq "${PRINT_CASES:-.}" || continue
    set -- $(per_print "$name" timedPrint)
    program=$1 program_prints=$2
    set -- $(per_print "${name%%/*}Floor/${name#*/}" timedFloor)
    floor=$1 floor_prints=$2
    ratio=$(awk -v a="$program" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
    echo "$what: $program instructions per print ($program_prints prints), floor $floor ($floor_prints prints), ${ratio}x"
done
[ -n "${ONLY:-}" ] || "$(dirname "$0")/count-startup.sh" "$build"
