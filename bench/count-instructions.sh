#!/bin/sh
# Instructions per crossword fill, counted by callgrind: unlike a time, the count barely
# moves on a busy machine. Usage: bench/count-instructions.sh [build dir] [words ...]
# (default: build, 200 words), with the main window told at the end and with no view.
# Needs valgrind and the built bench_fill_bench.
set -eu
build=${1:-build}
[ $# -gt 0 ] && shift
sizes=${*:-200}
bench="$build/bench_fill_bench"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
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

# Instructions per print of a crossword into a PDF file (the 20-word fill and 200 clues over
# several sheets, each with its word list and solution sheet), from bench_print_bench.
print_bench="$build/bench_print_bench"
[ -x "$print_bench" ] || { echo "no $print_bench: build the benchmarks first" >&2; exit 1; }
for n in 20 200; do
    # Only the timed prints are counted (not the warm-up); the report runs once per print.
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/print.$n" --compress-strings=no --compress-pos=no \
        --toggle-collect='*timedPrint*' \
        "$print_bench" --benchmark_filter="BM_PrintCrossword/$n\$" --benchmark_min_time=1 \
        >"$out/printlog.$n" 2>&1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p;s/^summary: *\([0-9]*\).*/\1/p' "$out/print.$n" | head -n 1)
    prints=$(awk '/^cfn=.*ReportTemplate::Run/ { want = 1; next } want && /^calls=/ { split($0, a, "[= ]"); s += a[2]; want = 0 } END { print s + 0 }' "$out/print.$n")
    [ "$prints" -gt 0 ] || { echo "no print counted for $n words" >&2; cat "$out/printlog.$n" >&2; exit 1; }
    echo "$n-word crossword print: $((total / prints)) instructions per print ($prints prints)"
done
