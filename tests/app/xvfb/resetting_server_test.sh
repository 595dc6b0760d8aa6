#!/usr/bin/env bash
# Starts the built program again and again on an Xvfb that resets whenever
# its last client leaves, while a short-lived client keeps coming and going.
# A start that meets a reset must neither abort in the toolkit (exit code
# 134, a core dump) nor report a display that is there as missing: every
# start must bring the program up.
#
#   resetting_server_test.sh SPIELFELD [STARTS]
set -u
# On one core the server, the short-lived client and the program take turns,
# and a start meets a reset about one time in ten; spread over many cores it
# seldom does.
if [ -z "${RESETTING_SERVER_ON_ONE_CORE:-}" ]; then
  core=$(taskset -cp $$ | sed -e 's/.*: //' -e 's/[,-].*//')
  RESETTING_SERVER_ON_ONE_CORE=1 exec taskset -c "$core" bash "$0" "$@"
fi
spielfeld=$1
starts=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

out=$(mktemp -d)
flapper_pid=
cleanup() {
  stop_process "$flapper_pid"
  stop_session
  rm -rf "$out"
}
trap cleanup EXIT

XVFB_RESETS=1 xvfb_start "$out" || exit 1
# xprop connects, reads and leaves: each time it is the only client, the
# server resets.
(while :; do xprop -root >/dev/null 2>&1; done) &
flapper_pid=$!

failed=0
for i in $(seq 1 "$starts"); do
  QT_QPA_PLATFORM=xcb "$spielfeld" >"$out/app.log" 2>&1 &
  app_pid=$!
  sleep 0.7
  if alive "$app_pid"; then
    stop_process "$app_pid"
  else
    wait "$app_pid"
    echo "FAIL: start $i ended with exit code $?:" >&2
    head -n 5 "$out/app.log" >&2
    failed=1
  fi
  app_pid=
done
[ "$failed" -eq 0 ] && echo "ok: $starts starts on a resetting server, each came up"
exit "$failed"
