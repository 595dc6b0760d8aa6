#!/usr/bin/env bash
# The long form of the kill test in CI: spielfeld-daten writing a long CSV
# is killed at random moments of its write (SIGINT, SIGTERM, SIGHUP
# and SIGKILL in turn), and after each kill the target must hold the
# old file or the whole new one, with nothing beside it.
#
#   bench/kill_during_save.sh [--trials N] [--ticks N] [--seed S]
#
# Default: 100 trials of a day's run (1 728 000 ticks, a 105 MB CSV, about
# 10 s each). Runs the test of the default build (cmake --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."

trials=100
ticks=1728000
seed=
while [ $# -gt 0 ]; do
  case $1 in
    --trials) trials=$2; shift 2 ;;
    --ticks) ticks=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done

cmake --preset default >/dev/null
cmake --build --preset default --target cli_tests
SPIELFELD_KILL_TRIALS=$trials SPIELFELD_KILL_TICKS=$ticks ${seed:+SPIELFELD_KILL_SEED=$seed} \
  build/default/tests/cli/cli_tests --gtest_filter='Companion.AKillAtAnyMoment*'
