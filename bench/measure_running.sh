#!/usr/bin/env bash
# Measures the running program from outside, side by side with two reference
# floors built with it (bench/floors): a minimal Qt widget doing two small
# update()s per tick, and a minimal Xlib client doing two XPutImages per tick
# (the ball and the diagram's newest segment).
# The subjects run interleaved, program, Qt floor, Xlib floor, program, ...,
# each on its own Xvfb with its own window manager (openbox, if installed);
# with --wayland the program also runs on its own headless weston (pixman
# renderer, tests/app/wayland/weston_session.sh) as the subject "wayland".
# Per run:
#   first frame  ms from starting the process until the screen shows the white
#                field with the red ball (X11 only: "-" on Wayland)
#   cpu          user + system time of all its threads over the following
#                seconds, in % of one core
#   rss, anon    VmRSS and RssAnon (private memory) at the end, in MB
#   wakeups      context switches of all its threads per second
#   server cpu   the X server's or weston's own cpu over the same seconds, in
#                % of one core
# At the end, per subject: medians and min-max, and the ratios of the
# program's medians to each floor's, and of Wayland's to X11's; for the cpu
# also the median of the ratios within each round ("per round").
#
#   bench/measure_running.sh [--build DIR] [--program FILE] [--baseline FILE]
#                            [--runs N] [--seconds S] [--cpus A,B] [--no-wm]
#                            [--wayland]
#
# DIR is a configured and built tree (default build/default); FILE replaces
# its app/spielfeld. --baseline adds another build of the program to the
# interleaved runs, and the ratios program/baseline (with --wayland also on
# Wayland, as "baseline-wl"). --cpus pins each subject to core A and its
# server to core B with taskset, which steadies the figures on a busy
# machine. --wayland needs weston and qt6-wayland
# (scripts/install-deps --wayland).
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$root/build/default
program=
baseline=
runs=5
seconds=20
cpus=
use_wm=1
wayland=0

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --baseline) baseline=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --cpus) cpus=$2; shift 2 ;;
    --no-wm) use_wm=0; shift ;;
    --wayland) wayland=1; shift ;;
    *) sed -n '2,/^set -u/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
case $runs$seconds in *[!0-9]*) echo "--runs and --seconds take whole numbers" >&2; exit 2 ;; esac
[ "$runs" -ge 1 ] && [ "$seconds" -ge 1 ] || { echo "--runs and --seconds must be at least 1" >&2; exit 2; }
case $cpus in '' | [0-9]*,[0-9]*) ;; *) echo "--cpus takes two core numbers, A,B" >&2; exit 2 ;; esac

program=${program:-$build/app/spielfeld}
xprobe=$build/tests/app/xvfb/xprobe
qt_floor=$build/bench/floors/qt_floor
xlib_floor=$build/bench/floors/xlib_floor
for f in "$program" ${baseline:+"$baseline"} "$xprobe" "$qt_floor" "$xlib_floor"; do
  [ -x "$f" ] || { echo "missing $f: configure and build $build first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 2; }
if [ "$use_wm" -eq 1 ] && ! command -v openbox >/dev/null; then
  echo "openbox is not installed (Debian package openbox): measuring without a window manager" >&2
  use_wm=0
fi

if [ "$wayland" -eq 1 ]; then
  command -v weston >/dev/null || { echo "weston is not installed (scripts/install-deps --wayland)" >&2; exit 2; }
fi

source "$root/tests/app/wayland/weston_session.sh"

subject_cpu=() x_cpu=()
if [ -n "$cpus" ] && command -v taskset >/dev/null; then
  subject_cpu=(taskset -c "${cpus%,*}")
  x_cpu=(taskset -c "${cpus#*,}")
fi

work=$(mktemp -d)
runtime_dir=${XDG_RUNTIME_DIR:-}
XVFB_PID=
WM_PID=
app_pid=
probe_pid=
cleanup() {
  stop_session
  weston_stop
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# cpu_ns PID: time on a cpu of all its threads so far, in ns.
cpu_ns() {
  [ -d "/proc/$1" ] || return 1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'
}

# switches PID: voluntary + involuntary context switches of all its threads.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# status_mb PID FIELD: a kB field of /proc/PID/status, in MB.
status_mb() { awk -v f="$2:" '$1 == f { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

now_us() { echo $((${EPOCHREALTIME/./})); }

# Three decimals: at 0.2 % a step of the second is 5 %, too coarse for a
# ratio.
percent() { awk -v ns="$1" -v us="$2" 'BEGIN { printf "%.3f", 100 * ns / 1000 / us }'; }

# start_x11 TITLE COMMAND...: the subject on a fresh Xvfb, once its first
# frame shows; sets app_pid, server_pid and first_ms.
start_x11() {
  local title=$1
  shift
  xvfb_start "$work" || exit 1
  server_pid=$XVFB_PID
  [ ${#x_cpu[@]} -gt 0 ] && taskset -cp "${cpus#*,}" "$XVFB_PID" >/dev/null
  if [ "$use_wm" -eq 1 ]; then
    wm_start "$work" || exit 1
  fi

  local start_us first_ns
  start_us=$(now_us)
  QT_QPA_PLATFORM=xcb "${subject_cpu[@]}" "$@" >"$work/subject.log" 2>&1 &
  app_pid=$!
  "$xprobe" frame "$title" --field-only --print-time --timeout 30000 >"$work/first_frame" &
  probe_pid=$!
  if ! wait "$probe_pid"; then
    probe_pid=
    echo "$title: no first frame within 30 s; its output:" >&2
    cat "$work/subject.log" >&2
    exit 1
  fi
  probe_pid=
  first_ns=$(cat "$work/first_frame")
  first_ms=$(awk -v a="$first_ns" -v b="$start_us" 'BEGIN { printf "%.1f", (a / 1000 - b) / 1000 }')
}

stop_x11() {
  "$xprobe" close "$1" >/dev/null || echo "$1: could not close the window" >&2
  wait_for_end "$app_pid" 10000 || echo "$1: still running 10 s after the close" >&2
  stop_process "$app_pid"
  app_pid=
  stop_process "$WM_PID"
  WM_PID=
  stop_process "$XVFB_PID"
  XVFB_PID=
}

# start_wayland TITLE COMMAND...: the subject on a fresh headless weston; no
# frame can be seen from outside, so it is given a second to show its window.
start_wayland() {
  shift
  weston_start "$work" || exit 1
  server_pid=$WESTON_PID
  [ ${#x_cpu[@]} -gt 0 ] && taskset -cp "${cpus#*,}" "$WESTON_PID" >/dev/null
  QT_QPA_PLATFORM=wayland "${subject_cpu[@]}" "$@" >"$work/subject.log" 2>&1 &
  app_pid=$!
  sleep 1
  alive "$app_pid" || { echo "the program ended on Wayland; its output:" >&2; cat "$work/subject.log" >&2; exit 1; }
  first_ms=-
}

stop_wayland() {
  stop_process "$app_pid"
  app_pid=
  weston_stop
  unset WAYLAND_DISPLAY
  if [ -n "$runtime_dir" ]; then export XDG_RUNTIME_DIR=$runtime_dir; else unset XDG_RUNTIME_DIR; fi
}

# measure NAME TITLE PLATFORM COMMAND...: one run of one subject on x11 or
# wayland; appends a result line.
measure() {
  local name=$1 title=$2 platform=$3
  shift 3
  "start_$platform" "$title" "$@"

  # Settle after start-up, then count.
  sleep 1
  local cpu0 x0 sw0 from_us cpu1 x1 sw1 to_us
  cpu0=$(cpu_ns "$app_pid") x0=$(cpu_ns "$server_pid") sw0=$(switches "$app_pid") from_us=$(now_us)
  sleep "$seconds"
  cpu1=$(cpu_ns "$app_pid") || { echo "$name ended by itself" >&2; exit 1; }
  x1=$(cpu_ns "$server_pid") sw1=$(switches "$app_pid") to_us=$(now_us)
  local rss anon
  rss=$(status_mb "$app_pid" VmRSS) anon=$(status_mb "$app_pid" RssAnon)
  "stop_$platform" "$title"

  local cpu xcpu wakeups
  cpu=$(percent $((cpu1 - cpu0)) $((to_us - from_us)))
  xcpu=$(percent $((x1 - x0)) $((to_us - from_us)))
  wakeups=$(awk -v n=$((sw1 - sw0)) -v us=$((to_us - from_us)) 'BEGIN { printf "%.1f", n / (us / 1e6) }')
  printf "%-11s %3d  %9s  %6s  %6s  %7s  %8s  %9s\n" "$name" "$run" "$first_ms" "$cpu" "$rss" "$anon" "$wakeups" "$xcpu"
  echo "$name $first_ms $cpu $rss $anon $wakeups $xcpu $run" >>"$work/results"
}

: >"$work/results"
echo "subject     run  first ms   cpu %  rss MB  anon MB  wakeup/s  server cpu %"
for ((run = 1; run <= runs; ++run)); do
  measure program Spielfeld x11 "$program"
  [ -n "$baseline" ] && measure baseline Spielfeld x11 "$baseline"
  measure qt-floor "Qt floor" x11 "$qt_floor"
  measure xlib-floor "Xlib floor" x11 "$xlib_floor"
  if [ "$wayland" -eq 1 ]; then
    measure wayland Spielfeld wayland "$program"
    [ -n "$baseline" ] && measure baseline-wl Spielfeld wayland "$baseline"
  fi
done

# stats NAME COLUMN: "median (min-max)" of one column for one subject.
stats() {
  awk -v s="$1" -v c="$2" '$1 == s && $c != "-" { print $c }' "$work/results" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) { print "-"; exit } m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s (%s-%s)", m, v[1], v[NR] }'
}
median_of() { stats "$1" "$2" | cut -d' ' -f1; }
# ratio COLUMN A/B: the median of subject A over subject B's.
ratio() {
  awk -v a="$(median_of "${2%/*}" "$1")" -v b="$(median_of "${2#*/}" "$1")" \
    'BEGIN { if (a != "-" && b > 0) printf "%.2f", a / b; else print "-" }'
}

# round_ratio COLUMN A/B: the median over the rounds of A's value over B's
# in the same round; the load of the machine changes less within a round
# than over the whole series.
round_ratio() {
  awk -v c="$1" -v a="${2%/*}" -v b="${2#*/}" '
    $1 == a { va[$8] = $c } $1 == b { vb[$8] = $c }
    END { for (r in va) if (r in vb && vb[r] > 0) print va[r] / vb[r] }' "$work/results" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR == 0) { print "-"; exit } printf "%.2f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
printf "medians (min-max) of %d runs, %d s each%s:\n" "$runs" "$seconds" "$([ "$use_wm" -eq 1 ] && echo ", X11 under openbox")"
subjects=(program ${baseline:+baseline} qt-floor xlib-floor)
ratios=(${baseline:+program/baseline} program/qt-floor program/xlib-floor)
if [ "$wayland" -eq 1 ]; then
  subjects+=(wayland ${baseline:+baseline-wl})
  ratios+=(wayland/program ${baseline:+wayland/baseline-wl})
fi
row() {
  printf "%-15s" "$1"
  shift
  printf " %-22s" "$@"
  printf "\n"
}
header=("")
for s in "${subjects[@]}"; do header+=("$s"); done
for r in "${ratios[@]}"; do header+=("${r//-floor/}"); done
row "${header[@]}"
column=2
for label in "first frame ms" "cpu %" "rss MB" "anon MB" "wakeups/s" "server cpu %"; do
  cells=("$label")
  for s in "${subjects[@]}"; do cells+=("$(stats "$s" $column)"); done
  for r in "${ratios[@]}"; do cells+=("$(ratio $column "$r")"); done
  row "${cells[@]}"
  if [ "$label" = "cpu %" ]; then
    cells=("  per round")
    for s in "${subjects[@]}"; do cells+=(""); done
    for r in "${ratios[@]}"; do cells+=("$(round_ratio $column "$r")"); done
    row "${cells[@]}"
  fi
  column=$((column + 1))
done
