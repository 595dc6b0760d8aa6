#!/usr/bin/env bash
# Runs the libFuzzer targets for longer, all at once, one process each, and
# reports the executions and the coverage each reached (cov: edges, ft:
# features). Findings land in build/fuzz/findings.
#
#   bench/fuzz-long.sh [--minutes N] [--targets "canvas_fuzz ..."] [--update-corpus]
#
# The growing corpus lives in build/fuzz/corpus/TARGET, seeded from
# fuzz/corpus/TARGET; --update-corpus merges it back into fuzz/corpus as the
# fewest inputs that reach the same edges (hit counts left aside, so the
# committed corpus stays small).
set -euo pipefail
cd "$(dirname "$0")/.."

minutes=15
targets="canvas_fuzz spin_edit_text_fuzz ball_step_fuzz"
update=0
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --targets) targets=$2; shift 2 ;;
    --update-corpus) update=1; shift ;;
    *) echo "usage: $0 [--minutes N] [--targets \"T ...\"] [--update-corpus]" >&2; exit 2 ;;
  esac
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p build/fuzz/findings

pids=()
for target in $targets; do
  mkdir -p build/fuzz/corpus/"$target"
  build/fuzz/fuzz/"$target" -max_total_time=$((minutes * 60)) -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/"$target"- build/fuzz/corpus/"$target" fuzz/corpus/"$target" \
    >build/fuzz/"$target".long.log 2>&1 &
  pids+=($!)
done
trap 'kill "${pids[@]}" 2>/dev/null' INT TERM HUP

failed=0
set -- $targets
for pid in "${pids[@]}"; do
  target=$1
  shift
  if wait "$pid"; then
    done_line=$(grep -E '^#[0-9]+.*DONE' build/fuzz/"$target".long.log | tail -n 1)
    runs=$(awk '/stat::number_of_executed_units/ {print $2}' build/fuzz/"$target".long.log)
    echo "$target: $runs executions in $minutes min; $done_line"
  else
    echo "FAIL: $target found a fault; see build/fuzz/$target.long.log and build/fuzz/findings" >&2
    failed=1
  fi
done

if [ "$update" -eq 1 ] && [ "$failed" -eq 0 ]; then
  for target in $targets; do
    merged=$(mktemp -d)
    build/fuzz/fuzz/"$target" -merge=1 -use_counters=0 "$merged" fuzz/corpus/"$target" build/fuzz/corpus/"$target" \
      >/dev/null 2>&1
    rm -rf fuzz/corpus/"$target"
    mv "$merged" fuzz/corpus/"$target"
    echo "fuzz/corpus/$target: $(ls fuzz/corpus/"$target" | wc -l) inputs"
  done
fi
exit "$failed"
