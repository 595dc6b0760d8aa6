#!/usr/bin/env bash
# The long form of the race test in CI: while spielfeld-daten saves again
# and again, a racer renames other names of a second file, and plain files,
# over its target; the second file must never be written into, and nothing
# may be left beside the target.
#
#   bench/race_during_save.sh [--trials N]
#
# Default: 5000 trials (CI runs 200). Runs the test of the default build
# (cmake --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."

trials=5000
while [ $# -gt 0 ]; do
  case $1 in
    --trials) trials=$2; shift 2 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done

cmake --preset default >/dev/null
cmake --build --preset default --target cli_tests
SPIELFELD_RACE_TRIALS=$trials build/default/tests/cli/cli_tests --gtest_filter='Companion.ARacer*'
