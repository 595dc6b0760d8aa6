#!/usr/bin/env bash
# Runs the built program under a private Xvfb and a window manager and checks,
# several times, that the screen shows exactly the pictures' bitmaps (xprobe
# compare): after ticks, after "NeuStart"s and, with --exposes, after the
# window was partly covered and uncovered, and minimised and restored; with
# --zoom-steps also at each step of Ctrl++ and Ctrl+- and back at Ctrl+0, with
# --full-screen full screen after F11 and back after Esc.
#
#   screen_test.sh SPIELFELD XPROBE OUTDIR [--scale S] [--screen-factors]
#                  [--zoom P] [--exposes] [--no-shm] [--depth D]
#                  [--zoom-steps] [--full-screen] [--screen WxH]
#
#   --scale S          QT_SCALE_FACTOR=S (default 1)
#   --zoom P           the program's --zoom P: the scale becomes S * P / 100
#   --screen-factors   QT_SCREEN_SCALE_FACTORS=S instead
#   --no-shm           an X server without MIT-SHM, as a remote one may be
#   --depth D          the server's colour depth (default 24)
#   --zoom-steps       the zoom steps and back, as above
#   --full-screen      full screen and back, as above
#   --screen WxH       the screen's size (default 3000x1800)
#
# SCREENSHOT=FILE in the environment keeps a screenshot of full screen.
# OUTDIR receives the logs and, when a comparison fails, its two grabs.
set -u

if [ $# -lt 3 ]; then
  sed -n '2,/^set -u/p' "$0" | sed '$d' >&2
  exit 2
fi
spielfeld=$1 xprobe=$2 out=$3
shift 3
scale=1 scale_variable=QT_SCALE_FACTOR zoom=100 zoom_args=() exposes=0 depth=24 server_args=()
zoom_steps=0 full_screen=0 screen_size=3000x1800
while [ $# -gt 0 ]; do
  case $1 in
    --scale) scale=$2; shift 2 ;;
    --screen-factors) scale_variable=QT_SCREEN_SCALE_FACTORS; shift ;;
    --zoom) zoom=$2 zoom_args=(--zoom "$2"); shift 2 ;;
    --exposes) exposes=1; shift ;;
    --no-shm) server_args+=(-extension MIT-SHM); shift ;;
    --depth) depth=$2; shift 2 ;;
    --zoom-steps) zoom_steps=1; shift ;;
    --full-screen) full_screen=1; shift ;;
    --screen) screen_size=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
bound_ms=30000

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null ||
    { echo "$tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done

mkdir -p "$out"
rm -f "$out"/*.png

XVFB_PID=
WM_PID=
app_pid=
trap stop_session EXIT
trap 'exit 130' INT TERM HUP

give_up() {
  echo "FAIL: $*" >&2
  echo "program output:" >&2
  cat "$out/spielfeld.log" >&2 2>/dev/null
  exit 1
}

# Room for the window at three times its size and position: a grab needs all
# of the window on the screen.
XVFB_SCREEN=${screen_size}x$depth xvfb_start "$out" "${server_args[@]}" || give_up "no X server"
wm_start "$out" || give_up "no window manager"

# Only read by a sanitizer build.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
env QT_QPA_PLATFORM=xcb "$scale_variable=$scale" "$spielfeld" "${zoom_args[@]}" >"$out/spielfeld.log" 2>&1 &
app_pid=$!
given_scale=$scale
scale=$(awk -v s="$scale" -v z="$zoom" 'BEGIN { printf "%.17g", s * z / 100 }')

"$xprobe" geometry Spielfeld --timeout "$bound_ms" >"$out/geometry.txt" || give_up "no window \"Spielfeld\" appeared"
window=$(xdotool search --onlyvisible --name '^Spielfeld$' | head -n 1)
[ -n "$window" ] || give_up "xdotool does not find the window"
echo "$scale_variable=$given_scale, --zoom $zoom, depth $depth${server_args[*]:+, ${server_args[*]}}: $(cat "$out/geometry.txt")"

checks=0 fitted=
check() {
  checks=$((checks + 1))
  local at=(--scale "$scale")
  [ -n "$fitted" ] && at=(--fit "$fitted")
  "$xprobe" compare Spielfeld "${at[@]}" --pid "$app_pid" --timeout "$bound_ms" --png "$out/check$checks" ||
    give_up "check $checks ($1): the screen is not the pictures; grabs in $out/check$checks-*.png"
  rm -f "$out/check$checks"-*.png
  echo "check $checks ($1): the screen shows the pictures"
}

# At the device pixels of the middle of "NeuStart"; full screen, near it (the
# window centred at about the plain fit).
neustart() {
  local at
  at=$(awk -v s="$scale" -v fitted="$fitted" 'BEGIN {
    x = 53 * s; y = 36 * s
    if (fitted != "") {
      split(fitted, d, "x"); f = d[1] / 688; if (d[2] / 453 < f) f = d[2] / 453
      x = d[1] / 2 + (53 - 344) * f; y = d[2] / 2 + (36 - 226.5) * f
    }
    printf "%d %d", x, y }')
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $at click 1
}

sleep 2
check "after 2 s of ticks"
neustart
sleep 1.5
check "after a NeuStart"
neustart
sleep 1
check "after another NeuStart"
if [ "$exposes" -eq 1 ]; then
  "$xprobe" cover Spielfeld --part || give_up "could not cover the window"
  sleep 1
  check "after covering and uncovering half of the window"
  xdotool windowminimize --sync "$window" || give_up "could not minimise the window"
  sleep 0.5
  xdotool windowactivate --sync "$window" || give_up "could not restore the window"
  sleep 1
  check "after minimising and restoring"
fi

# key KEY EXPECTED: presses KEY (xdotool's name) and waits for the window's
# client area to be EXPECTED ("WIDTHxHEIGHT" in device pixels).
key() {
  local left=100 now
  xdotool key --window "$window" "$1"
  while now=$("$xprobe" geometry Spielfeld --timeout "$bound_ms" | sed -E 's/.*width=([0-9]+) height=([0-9]+).*/\1x\2/'); do
    [ "$now" = "$2" ] && break
    [ "$left" -le 0 ] && give_up "after $1 the window is $now, not $2"
    left=$((left - 1))
    sleep 0.05
  done
  sleep 0.5
}
# The window's size at `percent`, in device pixels, as Qt rounds it.
size_at() { awk -v s="$given_scale" -v p="$1" 'BEGIN { f = s * p / 100; printf "%dx%d", int(688 * f + 0.5), int(453 * f + 0.5) }'; }

if [ "$zoom_steps" -eq 1 ]; then
  # Read now, when the window manager has framed and placed the window: the
  # first reading may come before.
  initial=$("$xprobe" geometry Spielfeld --timeout "$bound_ms")
  percent=$zoom
  for step in 125 150 200 250 300 250 200 150 125; do
    [ "$step" -gt "$percent" ] && press=ctrl+plus || press=ctrl+minus
    percent=$step
    key "$press" "$(size_at "$percent")"
    scale=$(awk -v s="$given_scale" -v p="$percent" 'BEGIN { printf "%.17g", s * p / 100 }')
    check "at $percent %"
  done
  key ctrl+0 "$(size_at 100)"
  scale=$given_scale
  now=$("$xprobe" geometry Spielfeld --timeout "$bound_ms")
  [ "$zoom" -ne 100 ] || [ "$now" = "$initial" ] ||
    give_up "after Ctrl+0 the window is $now, not as at the start: $initial"
  check "back at 100 % after Ctrl+0"
fi

if [ "$full_screen" -eq 1 ]; then
  before=$("$xprobe" geometry Spielfeld --timeout "$bound_ms")
  size_before=$(echo "$before" | sed -E 's/.*width=([0-9]+) height=([0-9]+).*/\1x\2/')
  key F11 "$screen_size"
  fitted=$screen_size
  check "full screen"
  neustart
  sleep 1
  check "full screen after a NeuStart"
  [ -n "${SCREENSHOT:-}" ] && import -window root "$SCREENSHOT"
  key Escape "$size_before"
  fitted=
  now=$("$xprobe" geometry Spielfeld --timeout "$bound_ms")
  [ "$now" = "$before" ] || give_up "after Esc the window is $now, not as before F11: $before"
  check "back from full screen after Esc"
fi

alive "$app_pid" || give_up "the program ended by itself"
"$xprobe" close Spielfeld >/dev/null || give_up "could not ask the window to close"
wait_for_end "$app_pid" "$bound_ms" || give_up "the program still runs after its window was closed"
wait "$app_pid"
code=$?
app_pid=
[ "$code" -eq 0 ] || give_up "exit code $code after closing, expected 0"
echo "closed with exit code 0"
