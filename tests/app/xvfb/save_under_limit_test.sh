#!/usr/bin/env bash
# A save that fails never ends the window: the built program under its own
# Xvfb, with a file-size limit (ulimit -f) smaller than its CSV, saves
# through "Messwerte speichern…" as a user does. It must show its message,
# leave no file, keep running and ticking, and close with exit code 0.
#
#   save_under_limit_test.sh SPIELFELD XPROBE OUTDIR
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 SPIELFELD XPROBE OUTDIR" >&2
  exit 2
fi
spielfeld=$1 xprobe=$2 out=$3
bound_ms=30000
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

mkdir -p "$out"
rm -rf "$out/saved"
mkdir -p "$out/saved"
XVFB_PID=
app_pid=
WM_PID=
trap stop_session EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  echo "program output:" >&2
  cat "$out/spielfeld.log" >&2 2>/dev/null
  exit 1
}

# until_true MILLISECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds.
until_true() {
  local left=$(($1 / 50))
  shift
  until "$@" >/dev/null 2>&1; do
    left=$((left - 1))
    [ "$left" -le 0 ] && return 1
    sleep 0.05
  done
}
window_named() { xdotool search --onlyvisible --name "^$1\$"; }

xvfb_start "$out" || fail "no X server"
wm_start "$out" || fail "no window manager"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
# 1 block of 1 KiB: the CSV outgrows it within a second of ticks.
(ulimit -f 1 && exec env QT_QPA_PLATFORM=xcb "$spielfeld") >"$out/spielfeld.log" 2>&1 &
app_pid=$!

"$xprobe" frame Spielfeld --timeout "$bound_ms" >/dev/null || fail "the window did not show its pictures"
sleep 1.5
window=$(window_named Spielfeld | head -n 1)
[ -n "$window" ] || fail "no window \"Spielfeld\""

# The field's menu, its sixth entry (after "Anhalten", "Einzelschritt",
# "Zeitlupe", "Bild kopieren", "Bild speichern…"), the dialog's file name
# field.
xdotool mousemove --window "$window" 100 200 click 3
sleep 0.5
xdotool key Down Down Down Down Down Down Return
until_true 10000 window_named "Messwerte speichern" || fail "the save dialog did not open"
xdotool key ctrl+a
xdotool type --delay 5 "$out/saved/run.csv"
xdotool key Return
until_true 10000 window_named "Speichern fehlgeschlagen" || fail "no message after the failed save"

alive "$app_pid" || fail "the program ended on the failed save"
import -window root "$out/message.png" 2>/dev/null
remains=$(ls -A "$out/saved")
[ -z "$remains" ] || fail "the failed save left: $remains"

xdotool key Return
until_true 5000 sh -c "! xdotool search --onlyvisible --name '^Speichern fehlgeschlagen\$'" || fail "the message did not close"
# Still ticking: the pictures go on changing.
"$xprobe" grab Spielfeld "$out/after-1.png" || fail "could not grab the window"
sleep 0.5
"$xprobe" grab Spielfeld "$out/after-2.png" || fail "could not grab the window"
! cmp -s "$out/after-1.png" "$out/after-2.png" || fail "the pictures stood still after the failed save"
"$xprobe" close Spielfeld || fail "could not ask the window to close"
wait_for_end "$app_pid" "$bound_ms" || fail "the program still runs after its window was closed"
wait "$app_pid"
code=$?
app_pid=
[ "$code" -eq 0 ] || fail "exit code $code after closing, expected 0"
echo "the failed save showed its message; the program ran on and closed with exit code 0"
