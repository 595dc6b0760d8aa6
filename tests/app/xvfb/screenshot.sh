#!/usr/bin/env bash
# Takes a picture of the running program's window under a private Xvfb, a
# few seconds into its first run so that the trace and the diagram show.
#
#   screenshot.sh SPIELFELD XPROBE FILE.png [SECONDS]
set -u

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 SPIELFELD XPROBE FILE.png [SECONDS]" >&2
  exit 2
fi
spielfeld=$1 xprobe=$2 file=$3 seconds=${4:-8}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

work=$(mktemp -d)
XVFB_PID=
app_pid=
cleanup() {
  stop_session
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

xvfb_start "$work" || exit 1
QT_QPA_PLATFORM=xcb "$spielfeld" >"$work/spielfeld.log" 2>&1 &
app_pid=$!
"$xprobe" frame Spielfeld --timeout 30000 >/dev/null || { cat "$work/spielfeld.log" >&2; exit 1; }
sleep "$seconds"
"$xprobe" grab Spielfeld "$file" || exit 1
"$xprobe" close Spielfeld >/dev/null
wait_for_end "$app_pid" 10000
echo "$file"
