#!/usr/bin/env bash
# Starts the built program on a private Xvfb screen of 800 x 600, on which
# the layout's position (250, 107) would put the window's right part off the
# screen, and checks from outside that it opens inside the screen instead,
# moved left only. Leaves no process behind, whatever fails.
#
#   small_screen.sh SPIELFELD XPROBE OUTDIR
#
# OUTDIR receives small_screen.png (the whole screen), spielfeld.log and xvfb.log.
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 SPIELFELD XPROBE OUTDIR" >&2
  exit 2
fi
spielfeld=$1 xprobe=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

mkdir -p "$out"
XVFB_PID=
app_pid=
trap stop_session EXIT
trap 'exit 130' INT TERM HUP

XVFB_SCREEN=800x600x24 xvfb_start "$out" || exit 1
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=xcb "$spielfeld" >"$out/spielfeld.log" 2>&1 &
app_pid=$!

# Without a window manager the outer window is the client area: the right
# edge at 800 puts the left one at 800 - 688.
geometry=$("$xprobe" geometry Spielfeld --timeout 30000) || { cat "$out/spielfeld.log" >&2; exit 1; }
command -v import >/dev/null && import -window root "$out/small_screen.png" 2>/dev/null
expected="x=112 y=107 width=688 height=453 min=688x453 max=688x453"
echo "window: $geometry"
if [ "$geometry" != "$expected" ]; then
  echo "FAIL: window geometry is '$geometry', expected '$expected'" >&2
  exit 1
fi
