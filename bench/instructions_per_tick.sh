#!/usr/bin/env bash
# Counts the instructions the running window executes per tick, and those of
# the Xlib floor (bench/floors/xlib_floor.cpp), with callgrind on a private
# Xvfb: a figure that, unlike the CPU time, hardly depends on the machine's
# load. Each subject starts uncounted, is counted for the given seconds once
# it runs, and is closed; its ticks are the calls of its tick function.
# Prints per subject instructions per tick and ticks, the ratio to the
# floor, and, with --top N, the program's N costliest functions per tick
# (inclusive).
#
#   bench/instructions_per_tick.sh [--build DIR] [--program FILE]
#                                  [--seconds S] [--top N]
#
# Needs valgrind (callgrind_annotate, callgrind_control) and Xvfb.
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=$root/build/default
program=
seconds=10
top=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --top) top=$2; shift 2 ;;
    *) sed -n '2,/^set -u/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
case $seconds$top in *[!0-9]*) echo "--seconds and --top take whole numbers" >&2; exit 2 ;; esac
program=${program:-$build/app/spielfeld}
xprobe=$build/tests/app/xvfb/xprobe
xlib_floor=$build/bench/floors/xlib_floor
for f in "$program" "$xprobe" "$xlib_floor"; do
  [ -x "$f" ] || { echo "missing $f: configure and build $build first" >&2; exit 2; }
done
for c in valgrind callgrind_annotate callgrind_control Xvfb; do
  command -v "$c" >/dev/null || { echo "$c is not installed" >&2; exit 2; }
done

source "$root/tests/app/xvfb/xvfb_session.sh"
work=$(mktemp -d)
XVFB_PID=
WM_PID=
app_pid=
trap 'stop_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
xvfb_start "$work" || exit 1

# count NAME TITLE TICK_FUNCTION COMMAND...: prints "instructions ticks".
count() {
  local name=$1 title=$2 tick=$3
  shift 3
  QT_QPA_PLATFORM=xcb valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$name.out" "$@" \
    >"$work/$name.log" 2>&1 &
  app_pid=$!
  "$xprobe" frame "$title" --field-only --timeout 60000 >/dev/null || { echo "$name: no window; its output:" >&2; cat "$work/$name.log" >&2; exit 1; }
  sleep 1
  callgrind_control -i on "$app_pid" >/dev/null
  sleep "$seconds"
  callgrind_control -i off "$app_pid" >/dev/null
  "$xprobe" close "$title" >/dev/null || echo "$name: could not close the window" >&2
  wait_for_end "$app_pid" 30000 || { echo "$name: still running 30 s after the close" >&2; exit 1; }
  app_pid=
  # The calls of the tick function (its name, or its name and arguments):
  # on the line after each call to it.
  local ticks
  ticks=$(awk -v f="$tick" '
    /^c?fn=\(/ { id = $1; sub(/^c?fn=/, "", id); n = $0; sub(/^[^ ]* ?/, "", n); if (n != "") name[id] = n }
    /^cfn=\(/ { pending = name[id] == f || substr(name[id], 1, length(f) + 1) == f "("; next }
    pending && /^calls=/ { split($0, a, /[= ]/); ticks += a[2] }
    { pending = 0 }
    END { print ticks + 0 }' "$work/$name.out")
  local total
  total=$(callgrind_annotate "$work/$name.out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  echo "$total $ticks"
}

read -r program_total program_ticks < <(count program Spielfeld "TSpielfeldForm::FlugTimerTimer" "$program")
read -r floor_total floor_ticks < <(count xlib-floor "Xlib floor" "XFlush" "$xlib_floor")
[ "${program_ticks:-0}" -gt 0 ] && [ "${floor_ticks:-0}" -gt 0 ] || { echo "no ticks counted" >&2; exit 1; }
awk -v pt="$program_total" -v pn="$program_ticks" -v ft="$floor_total" -v fn="$floor_ticks" 'BEGIN {
  printf "%-11s %14s %6s\n", "subject", "instr/tick", "ticks"
  printf "%-11s %14.0f %6d\n", "program", pt / pn, pn
  printf "%-11s %14.0f %6d\n", "xlib-floor", ft / fn, fn
  printf "program/xlib %.2f\n", (pt / pn) / (ft / fn)
}'
if [ "$top" -gt 0 ]; then
  echo
  echo "the program's costliest functions per tick, inclusive:"
  callgrind_annotate --inclusive=yes "$work/program.out" 2>/dev/null |
    awk -v n="$program_ticks" -v top="$top" '/^ *[0-9,]+ \(/ && !/PROGRAM TOTALS/ {
      v = $1; gsub(",", "", v); $1 = ""; $2 = ""; sub(/^ +/, ""); printf "%9.0f  %s\n", v / n, substr($0, 1, 110)
      if (++shown == top) exit }'
fi
