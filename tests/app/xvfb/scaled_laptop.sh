#!/usr/bin/env bash
# The built program on a laptop's screen of 1366 x 768 at 150 % (Xft.dpi 144),
# under openbox, looked at from outside: the window scaled by exactly 1.5,
# wholly on the screen frame included, fixed in size, with no maximise
# asked for, and its own icon. Leaves no process behind.
#
#   scaled_laptop.sh SPIELFELD XPROBE OUTDIR
#
# OUTDIR receives scaled_laptop.png (the whole screen) and the logs.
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
WM_PID=
app_pid=
trap stop_session EXIT
trap 'exit 130' INT TERM HUP
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

XVFB_SCREEN=1366x768x24 xvfb_start "$out" || exit 1
# What a desktop set to 150 % tells its programs.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144
" || exit 1
wm_start "$out" || exit 1
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=xcb "$spielfeld" >"$out/spielfeld.log" 2>&1 &
app_pid=$!

geometry=$("$xprobe" geometry Spielfeld --timeout 30000) || {
  cat "$out/spielfeld.log" >&2
  exit 1
}
echo "window: $geometry"
read -r x y width height min max <<<"$(sed 's/[a-z]*=//g' <<<"$geometry")"
[ "$width $height $min $max" = "1032 680 1032x680 1032x680" ] ||
  fail "the client area is not 688 x 453 at exactly 1.5, fixed: $geometry"

window=$(xdotool search --onlyvisible --name '^Spielfeld$' | head -1)
# left, right, top, bottom
read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + width + right)) -gt 1366 ] ||
  [ $((y + height + bottom)) -gt 768 ]; then
  fail "the frame ($((x - left)), $((y - top)) to $((x + width + right)), $((y + height + bottom))) leaves the screen"
fi

# Motif hints: flags, functions, decorations; maximise is 0x10 and 0x40.
read -r _ functions decorations _ <<<"$(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
[ $((functions & 0x10)) -eq 0 ] && [ $((decorations & 0x40)) -eq 0 ] ||
  fail "the window asks for maximising: functions $functions, decorations $decorations"
xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "the window manager allows maximising"

# The program's own icon, in the sizes the toolkit offers at this scale, not
# its single 48 x 48 stand-in.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[ "$(wc -w <<<"$icons")" -ge 16 ] || fail "the window's icon comes in too few sizes: $icons"

command -v import >/dev/null && import -window root "$out/scaled_laptop.png" 2>/dev/null
"$xprobe" close Spielfeld
wait_for_end "$app_pid" 10000 || fail "the program did not end after closing its window"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$failed" -eq 0 ] && echo "scaled by 1.5, on the screen, fixed, no maximise, own icon"
exit "$failed"
