#!/usr/bin/env bash
# Runs a command on a private Xvfb screen under openbox, with a home folder
# of its own, and fails when the command fails or leaves anything in that
# home folder (the program keeps no state, and nothing of its dialogs).
#
#   under_xvfb.sh OUTDIR COMMAND [ARG]...
#
# OUTDIR receives xvfb.log, openbox.log and home/ (empty afterwards).
set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 OUTDIR COMMAND [ARG]..." >&2
  exit 2
fi
out=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

rm -rf "$out"
mkdir -p "$out/home"
XVFB_PID=
WM_PID=
app_pid=
trap stop_session EXIT
trap 'exit 130' INT TERM HUP

xvfb_start "$out" || exit 1
wm_start "$out" || exit 1
# openbox may leave its own state behind; only what the command writes counts.
rm -rf "$out/home"
mkdir -p "$out/home"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
HOME="$out/home" XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= QT_QPA_PLATFORM=xcb "$@" &
app_pid=$!
wait "$app_pid"
status=$?
app_pid=
if [ "$status" -ne 0 ]; then
  echo "FAIL: $1 exited with $status" >&2
  exit "$status"
fi
left=$(cd "$out/home" && find . -mindepth 1 | head -20)
if [ -n "$left" ]; then
  echo "FAIL: written under the home folder:" >&2
  echo "$left" >&2
  exit 1
fi
echo "nothing written under the home folder"
