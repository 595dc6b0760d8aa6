#!/usr/bin/env bash
# Runs a command as a client of its own headless weston, on Qt's wayland
# platform, and stops weston again. The screenshots the command takes with
# weston-screenshooter show exactly what weston composited.
#
#   run_on_weston.sh OUTDIR [--size WxH] [--scale N] COMMAND [ARG...]
#
#   --size WxH  the output's size in its own units (default 1024x768)
#   --scale N   the output's own scale factor, device pixels per unit (default 1)
#
# OUTDIR receives weston's log; the command finds it in SPIELFELD_TEST_OUTPUT.
set -u

if [ $# -lt 2 ]; then
  sed -n '2,/^set -u/p' "$0" | sed '$d' >&2
  exit 2
fi
out=$1
shift
weston_args=(--debug)
size=1024x768
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --scale) weston_args+=(--scale="$2"); shift 2 ;;
    *) break ;;
  esac
done
weston_args+=(--width="${size%x*}" --height="${size#*x}")

for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is not installed (scripts/install-deps --wayland installs it)" >&2; exit 1; }
done

source "$(dirname "$0")/weston_session.sh"
mkdir -p "$out"
trap weston_stop EXIT
trap 'exit 130' INT TERM HUP
weston_start "$out" "${weston_args[@]}" || exit 1

export QT_QPA_PLATFORM=wayland SPIELFELD_TEST_OUTPUT=$out
# Only read by a sanitizer build: the slow unwinder sees through libwayland,
# so that its leaks are told by who called it.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
"$@"
