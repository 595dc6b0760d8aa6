#!/usr/bin/env bash
# Measures the running program from outside, each run under its own Xvfb:
#   first frame  time from starting the process until the screen shows the
#                white field with the red ball
#   cpu          user + system time over the following seconds, as % of one core
#   startup cpu  user + system time used until the first frame
#   peak rss     VmHWM at the end of the run
# and prints the medians over all runs.
#
#   bench/measure_running.sh [--build DIR] [--runs N] [--seconds S]
#
# DIR is a configured and built tree (default build/default); it must hold
# app/spielfeld and tests/app/xvfb/xprobe.
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$root/build/default
runs=5
seconds=20

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) sed -n '2,/^set -u/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
case $runs$seconds in *[!0-9]*) echo "--runs and --seconds take whole numbers" >&2; exit 2 ;; esac
[ "$runs" -ge 1 ] && [ "$seconds" -ge 1 ] || { echo "--runs and --seconds must be at least 1" >&2; exit 2; }

program=$build/app/spielfeld
xprobe=$build/tests/app/xvfb/xprobe
for f in "$program" "$xprobe"; do
  [ -x "$f" ] || { echo "missing $f: configure and build $build first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 2; }

source "$root/tests/app/xvfb/xvfb_session.sh"

ticks_per_second=$(getconf CLK_TCK)
work=$(mktemp -d)
XVFB_PID=
app_pid=
probe_pid=
cleanup() {
  stop_session
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# cpu_ticks PID: user + system time so far, in clock ticks.
cpu_ticks() {
  local rest
  rest=$(sed -e 's/^.*) //' "/proc/$1/stat") || return 1
  set -- $rest
  echo $((${12} + ${13}))
}

# now_us: wall clock in microseconds, without starting a process.
now_us() { echo $((${EPOCHREALTIME/./})); }

# median: of the numbers on stdin, one per line.
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/results"
echo "run  first frame ms  cpu %  startup cpu ms  peak rss MB"
for ((run = 1; run <= runs; ++run)); do
  xvfb_start "$work" || exit 1

  start_us=$(now_us)
  QT_QPA_PLATFORM=xcb "$program" >"$work/spielfeld.log" 2>&1 &
  app_pid=$!
  "$xprobe" frame Spielfeld --field-only --print-time --timeout 30000 >"$work/first_frame" &
  probe_pid=$!
  if ! wait "$probe_pid"; then
    probe_pid=
    echo "run $run: no first frame within 30 s; program output:" >&2
    cat "$work/spielfeld.log" >&2
    exit 1
  fi
  probe_pid=
  first_ns=$(cat "$work/first_frame")
  first_ms=$(awk -v a="$first_ns" -v b="$start_us" 'BEGIN { printf "%.1f", (a / 1000 - b) / 1000 }')

  cpu_start=$(cpu_ticks "$app_pid")
  from_us=$(now_us)
  sleep "$seconds"
  cpu_end=$(cpu_ticks "$app_pid") || { echo "run $run: the program ended by itself" >&2; exit 1; }
  to_us=$(now_us)
  peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")

  cpu_pct=$(awk -v t="$((cpu_end - cpu_start))" -v hz="$ticks_per_second" -v us="$((to_us - from_us))" \
    'BEGIN { printf "%.2f", 100 * t / hz / (us / 1e6) }')
  startup_ms=$(awk -v t="$cpu_start" -v hz="$ticks_per_second" 'BEGIN { printf "%.0f", 1000 * t / hz }')
  peak_mb=$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')

  "$xprobe" close Spielfeld >/dev/null || echo "run $run: could not close the window" >&2
  if wait_for_end "$app_pid" 10000; then
    wait "$app_pid" || echo "run $run: exit code $? after closing" >&2
  fi
  stop_process "$app_pid"
  app_pid=
  stop_process "$XVFB_PID"
  XVFB_PID=

  printf "%3d  %14s  %5s  %14s  %11s\n" "$run" "$first_ms" "$cpu_pct" "$startup_ms" "$peak_mb"
  echo "$first_ms $cpu_pct $startup_ms $peak_mb" >>"$work/results"
done

printf "median of %d runs over %d s each:\n" "$runs" "$seconds"
printf "  first frame   %s ms   (aim: under 300 ms)\n" "$(cut -d' ' -f1 "$work/results" | median)"
printf "  cpu           %s %% of one core   (aim: under 1 %%)\n" "$(cut -d' ' -f2 "$work/results" | median)"
printf "  startup cpu   %s ms\n" "$(cut -d' ' -f3 "$work/results" | median)"
printf "  peak rss      %s MB   (aim: under 60 MB)\n" "$(cut -d' ' -f4 "$work/results" | median)"
