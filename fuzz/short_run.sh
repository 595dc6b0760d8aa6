#!/usr/bin/env bash
# One fuzz target for a short while from its committed seed corpus, as a
# CTest test: new inputs go to a scratch directory, so the corpus is only
# read; a finding fails the test and stays in FINDINGS.
#   fuzz/short_run.sh TARGET CORPUS SECONDS FINDINGS
set -euo pipefail
target=$1 corpus=$2 seconds=$3 findings=$4

mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$scratch/log
if "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$findings/$(basename "$target")-" "$scratch" "$corpus" >"$log" 2>&1; then
  grep -E '^#[0-9]+.*DONE' "$log" | tail -n 1
else
  echo "FAIL: $(basename "$target") found a fault; its output:" >&2
  grep -vE '^#[0-9]+.*(NEW|REDUCE|pulse)' "$log" | tail -n 40 >&2
  exit 1
fi
