#!/usr/bin/env bash
# Runs the program under a private Xvfb for a given time while the monkey
# clicks "NeuStart" now and then, and samples its resident memory and CPU.
# Prints the least-squares slope of the resident memory after the first
# minute and fails when the growth it implies over the run reaches 100 kB.
#
#   bench/soak.sh [--minutes N] [--program SPIELFELD] [--interval SECONDS] [--out DIR]
#
# --program   default build/default/app/spielfeld
# --out       receives samples.csv (seconds, VmRSS kB, RssAnon kB, CPU %)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/app/xvfb/xvfb_session.sh"

minutes=30
program=$root/build/default/app/spielfeld
interval=5
out=
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --interval) interval=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: $0 [--minutes N] [--program SPIELFELD] [--interval SECONDS] [--out DIR]" >&2; exit 2 ;;
  esac
done
xprobe=$(dirname "$program")/../tests/app/xvfb/xprobe
[ -x "$program" ] && [ -x "$xprobe" ] || { echo "build first: no $program or $xprobe" >&2; exit 1; }
[ -n "$out" ] || out=$(mktemp -d)
mkdir -p "$out"

XVFB_PID=
app_pid=
probe_pid=
monkey_pid=
cleanup() {
  stop_process "$monkey_pid"
  stop_session
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

xvfb_start "$out" || exit 1
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/app/xvfb/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=xcb "$program" >"$out/spielfeld.log" 2>&1 &
app_pid=$!
"$xprobe" frame Spielfeld --timeout 60000 >/dev/null || { echo "the window did not come up" >&2; exit 1; }

total=$((minutes * 60))
"$root/scripts/monkey" --attach "$app_pid" --program "$program" --actions neustart --seconds "$total" --out "$out/monkey" \
  >"$out/monkey.log" 2>&1 &
monkey_pid=$!

clock_ticks=$(getconf CLK_TCK)
# cpu_ticks: user + system time of the program so far, in clock ticks.
cpu_ticks() { sed -e 's/^.*) //' "/proc/$app_pid/stat" | awk '{print $12 + $13}'; }
status_kb() { awk -v key="$1:" '$1 == key {print $2}' "/proc/$app_pid/status"; }

echo "seconds,vmrss_kb,rssanon_kb,cpu_percent" >"$out/samples.csv"
start=$(date +%s%N)
last_ns=$start
last_cpu=$(cpu_ticks)
while :; do
  sleep "$interval"
  alive "$app_pid" || { echo "the program ended during the soak" >&2; cat "$out/spielfeld.log" >&2; exit 1; }
  now=$(date +%s%N)
  cpu=$(cpu_ticks)
  awk -v t="$(((now - start) / 1000000))" -v rss="$(status_kb VmRSS)" -v anon="$(status_kb RssAnon)" \
    -v dc="$((cpu - last_cpu))" -v dt="$((now - last_ns))" -v hz="$clock_ticks" \
    'BEGIN { printf "%.1f,%d,%d,%.2f\n", t / 1000, rss, anon, 100 * dc / hz / (dt / 1e9) }' >>"$out/samples.csv"
  last_ns=$now
  last_cpu=$cpu
  [ $(((now - start) / 1000000000)) -ge "$total" ] && break
done

# The monkey may be between two clicks; it is stopped before the window closes.
stop_process "$monkey_pid"
monkey_pid=
"$xprobe" close Spielfeld >/dev/null
wait_for_end "$app_pid" 30000
echo "$(head -n 1 "$out/monkey.log"): $(grep -c '^neustart' "$out/monkey/actions.log") clicks on \"NeuStart\""

# Least squares over the samples after the first minute.
awk -F, 'NR > 1 && $1 >= 60 {
    n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2; sa += $3; saa += $1 * $3
    if (n == 1 || $2 < lo) lo = $2; if ($2 > hi) hi = $2; t0 = (n == 1 ? $1 : t0); t1 = $1
  }
  END {
    if (n < 3) { print "too few samples after the first minute"; exit 1 }
    d = n * sxx - sx * sx
    slope = (n * sxy - sx * sy) / d
    slope_anon = (n * saa - sx * sa) / d
    growth = slope * (t1 - t0)
    printf "samples %d from %.0f s to %.0f s\n", n, t0, t1
    printf "VmRSS slope %.3f kB/min (RssAnon %.3f kB/min), fitted growth %.1f kB, min %d kB, max %d kB\n",
           slope * 60, slope_anon * 60, growth, lo, hi
    if (growth >= 100) { print "FAIL: resident memory grows by 100 kB or more"; exit 1 }
  }' "$out/samples.csv"
status=$?

# CPU over the whole run, as the median of the samples.
median_cpu=$(tail -n +2 "$out/samples.csv" | cut -d, -f4 | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "CPU median $median_cpu %"
exit "$status"
