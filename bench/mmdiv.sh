#!/usr/bin/env bash
# mmdiv on generated data of 20x100, 50x200, 200x200 and 2x32767 (samples x
# traits): the distance computation (both transformations, all pairs) per
# pair and trait beside a plain loop of the same arithmetic; the file report
# per line beside writing the same bytes; the peak memory per table cell.
# A benchmark, not a test: it prints numbers and checks nothing.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUM_BUILD_DIR:-$root/build}"
[ -f "$build/CMakeCache.txt" ] || { "$root/scripts/deps.sh"; cmake -S "$root" -B "$build" -G Ninja >/dev/null; }
cmake --build "$build" --target mmdiv_bench >/dev/null
bench="$build/bench/mmdiv_bench"

printf '%-9s | %-31s | %-34s | %s\n' "" "computation, us per pair-trait" "file report, us per line" "peak"
printf '%-9s | %9s %9s %9s | %9s %9s %6s %7s | %s\n' "S x T" "mmdiv" "plain" "ratio" "mmdiv" "write" "ratio" "lines" "bytes/cell"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
now() { date +%s%N; }

# Each figure is the best of LUM_BENCH_RUNS runs (5 unless set): on a
# shared machine the other work only ever adds time.
runs="${LUM_BENCH_RUNS:-5}"
min() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

for size in "20 100" "50 200" "200 200" "2 32767"; do
  set -- $size
  comp="" plain="" report="" write=""
  for _ in $(seq "$runs"); do
    read -r c p _ < <("$bench" compute "$1" "$2")
    read -r r lines _bytes percell < <("$bench" report "$1" "$2" "$work/report.txt")
    # The same bytes written again to a new file on the same disk.
    t0=$(now); cat "$work/report.txt" >"$work/copy.txt"; t1=$(now)
    w=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print (b - a) / 1e9 }')
    rm -f "$work/report.txt" "$work/copy.txt"
    comp=$(min "$comp" "$c") plain=$(min "$plain" "$p") report=$(min "$report" "$r") write=$(min "$write" "$w")
  done
  awk -v s="$1x$2" -v c="$comp" -v p="$plain" -v w="$write" -v r="$report" -v l="$lines" -v m="$percell" 'BEGIN {
    printf "%-9s | %9.4f %9.4f %9.1f | %9.4f %9.4f %6.1f %7d | %.1f\n", s, c, p, c / p, r / l * 1e6, w / l * 1e6, r / w, l, m }'
done
