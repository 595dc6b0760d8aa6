#!/usr/bin/env bash
# The long run of the software extended type against the x87 unit: for each
# operation, OPS operations drawn by the seeded sampler of core_tests, split
# into CHUNKS runs with seeds SEED, SEED+1, ... and run JOBS at a time. Prints
# per operation the operations checked, the mismatches and the time taken.
#
#   bench/extended_differential.sh [--build DIR] [--ops OPS] [--chunks CHUNKS] [--jobs JOBS] [--seed SEED]
#
# DIR is a configured and built x86-64 tree (default build/default) holding
# tests/core_tests. Defaults: 10^8 operations per operation in 10 chunks, 4 jobs,
# seed 1000. Exits non-zero when any operation differs.
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$root/build/default
ops=100000000
chunks=10
jobs=4
seed=1000

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --ops) ops=$2; shift 2 ;;
    --chunks) chunks=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) sed -n '2,/^set -u/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
case $ops$chunks$jobs$seed in *[!0-9]*) echo "--ops, --chunks, --jobs and --seed take whole numbers" >&2; exit 2 ;; esac
[ "$chunks" -ge 1 ] && [ "$jobs" -ge 1 ] || { echo "--chunks and --jobs must be at least 1" >&2; exit 2; }

tests=$build/tests/core_tests
[ -x "$tests" ] || { echo "missing $tests: configure and build $build first" >&2; exit 2; }

operations=$("$tests" --gtest_list_tests --gtest_filter='SoftExtended/AgainstX87.SeededSample/*' |
  sed -n 's/^  SeededSample\/\([A-Za-z0-9]*\).*/\1/p')
[ -n "$operations" ] || { echo "$tests has no differential test (not an x86-64 build?)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
per_chunk=$(( (ops + chunks - 1) / chunks ))

# One line per chunk: operation, seed. Each writes its result and seconds.
for op in $operations; do
  for ((c = 0; c < chunks; c++)); do echo "$op $((seed + c))"; done
done | xargs -P "$jobs" -L 1 sh -c '
  op=$1; s=$2; start=$(date +%s.%N)
  if SPIELFELD_DIFFERENTIAL_OPS='"$per_chunk"' SPIELFELD_DIFFERENTIAL_SEED=$s \
     "'"$tests"'" --gtest_filter="SoftExtended/AgainstX87.SeededSample/$op" >"'"$out"'/$op.$s.log" 2>&1; then r=ok; else r=FAIL; fi
  echo "$r $(echo "$(date +%s.%N) - $start" | bc)" >"'"$out"'/$op.$s.result"
' sh

status=0
printf '%-12s %14s %10s %12s %10s\n' operation operations mismatch "seconds" "ns / op"
for op in $operations; do
  failed=0
  seconds=0
  for ((c = 0; c < chunks; c++)); do
    read -r r t <"$out/$op.$((seed + c)).result"
    seconds=$(echo "$seconds + $t" | bc)
    if [ "$r" != ok ]; then
      failed=$((failed + 1))
      grep -m 5 'operation [0-9]*:' "$out/$op.$((seed + c)).log" | sed "s/^/  seed $((seed + c)): /"
    fi
  done
  [ "$failed" -eq 0 ] || status=1
  printf '%-12s %14d %10s %12.1f %10.1f\n' "$op" $((per_chunk * chunks)) "$([ $failed -eq 0 ] && echo none || echo "$failed chunks")" \
    "$seconds" "$(echo "$seconds * 1000000000 / ($per_chunk * $chunks)" | bc -l)"
done
exit $status
