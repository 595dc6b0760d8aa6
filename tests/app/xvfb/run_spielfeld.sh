#!/usr/bin/env bash
# Starts the built program under a private Xvfb, checks its window from
# outside (geometry, field, ball, diagram), closes it as a user would and
# expects exit code 0. Leaves no process behind, whatever fails.
#
#   run_spielfeld.sh SPIELFELD XPROBE OUTDIR [DESKTOP_FILE]
#
# OUTDIR receives spielfeld_xvfb.png (the last grab), spielfeld.log and xvfb.log.
# With DESKTOP_FILE the window's class must be the entry's StartupWMClass.
set -u

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 SPIELFELD XPROBE OUTDIR [DESKTOP_FILE]" >&2
  exit 2
fi
spielfeld=$1 xprobe=$2 out=$3 desktop=${4:-}
# Generous bounds: under a sanitizer and a parallel test run start-up is slow.
bound_ms=30000

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (Debian package xvfb; scripts/install-deps installs it)" >&2
  exit 1
fi

mkdir -p "$out"
rm -f "$out/spielfeld_xvfb.png"

XVFB_PID=
app_pid=
probe_pid=
cleanup() {
  stop_session
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
# xprobe runs in the background so that a signal reaches the traps at once
# instead of after the probe's own bound.
probe() {
  "$xprobe" "$@" &
  probe_pid=$!
  wait "$probe_pid"
  local code=$?
  probe_pid=
  return "$code"
}
give_up() {
  fail "$@"
  echo "program output:" >&2
  cat "$out/spielfeld.log" >&2 2>/dev/null
  exit 1
}

xvfb_start "$out" || give_up "no X server"
echo "Xvfb on $DISPLAY"

# Only read by a sanitizer build.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=xcb "$spielfeld" >"$out/spielfeld.log" 2>&1 &
app_pid=$!

# Without a window manager the client area is the outer window, so it must
# open exactly at the position the window asks for.
probe geometry Spielfeld --timeout "$bound_ms" >"$out/geometry.txt" || give_up "no window \"Spielfeld\" appeared"
geometry=$(cat "$out/geometry.txt")
expected="x=250 y=107 width=688 height=453 min=688x453 max=688x453"
echo "window: $geometry"
[ "$geometry" = "$expected" ] || fail "window geometry is '$geometry', expected '$expected'"

# The desktop ties its entry to the window by the class, the second word of WM_CLASS.
if [ -n "$desktop" ]; then
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  actual=$(xprop -name Spielfeld WM_CLASS)
  echo "$actual"
  case $actual in
    *", \"$wm_class\"") ;;
    *) fail "WM_CLASS is '$actual', expected the class '$wm_class' of $desktop" ;;
  esac
fi

# Passes only after ticks have run: the first clears the diagram, later ones
# draw its curve.
if probe frame Spielfeld --timeout "$bound_ms" --png "$out/spielfeld_xvfb.png"; then
  echo "window content as expected; screenshot $out/spielfeld_xvfb.png"
else
  fail "window content wrong; last grab in $out/spielfeld_xvfb.png"
fi

alive "$app_pid" || give_up "the program ended by itself"
probe close Spielfeld || give_up "could not ask the window to close"
wait_for_end "$app_pid" "$bound_ms" || give_up "the program still runs $((bound_ms / 1000)) s after its window was closed"
wait "$app_pid"
code=$?
app_pid=
[ "$code" -eq 0 ] || fail "exit code $code after closing, expected 0"

if [ "$failed" -ne 0 ]; then
  echo "program output:" >&2
  cat "$out/spielfeld.log" >&2
  exit 1
fi
echo "closed with exit code 0"
