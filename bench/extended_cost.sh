#!/usr/bin/env bash
# The software extended type next to the x87 unit: builds core_bench twice,
# with the native long double and with SPIELFELD_SOFT_EXTENDED, and prints the
# medians of one Bewegen, of one diagram row per quantity and of each
# arithmetic operation, with the ratio software / native.
#
#   bench/extended_cost.sh [--repetitions N]
#
# Builds under build/bench-native and build/bench-soft (no Qt, no tests).
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
repetitions=9

while [ $# -gt 0 ]; do
  case $1 in
    --repetitions) repetitions=$2; shift 2 ;;
    *) sed -n '2,/^set -u/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
case $repetitions in '' | *[!0-9]*) echo "--repetitions takes a whole number" >&2; exit 2 ;; esac

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for kind in native soft; do
  soft=OFF
  [ $kind = soft ] && soft=ON
  build=$root/build/bench-$kind
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPIELFELD_BUILD_APP=OFF \
    -DSPIELFELD_BUILD_TESTS=OFF -DSPIELFELD_SOFT_EXTENDED=$soft >/dev/null || exit 1
  cmake --build "$build" --target core_bench >/dev/null || exit 1
  "$build/bench/core_bench" --benchmark_filter='BM_Bewegen|BM_Tick|BM_DiagramRow|BM_Extended' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null | grep '_median"' | cut -d, -f1,3 | tr -d '"' | sed 's/_median//' >"$out/$kind.csv"
done

# The model's calls: the software build against the native one.
printf '%-28s %12s %12s %8s\n' benchmark "native ns" "software ns" ratio
join -t, <(grep -v '^BM_Extended' "$out/native.csv" | sort) <(grep -v '^BM_Extended' "$out/soft.csv" | sort) |
  awk -F, '{ printf "%-28s %12.1f %12.1f %8.2f\n", $1, $2, $3, $3 / $2 }'
# Each operation: the same build, long double against SoftExtended.
echo
printf '%-28s %12s %12s %8s\n' operation "x87 ns" "software ns" ratio
grep '^BM_Extended' "$out/native.csv" | sed 's|/x87,|,x87,|; s|/software,|,software,|' |
  awk -F, '{ t[$1, $2] = $3; names[$1] = 1 } END {
    for (n in names) printf "%-28s %12.1f %12.1f %8.2f\n", substr(n, 12), t[n, "x87"], t[n, "software"], t[n, "software"] / t[n, "x87"]
  }' | sort
