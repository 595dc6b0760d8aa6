#!/usr/bin/env bash
# The built program and the D-Bus session bus, under a private Xvfb with a
# home and a runtime folder of its own:
#  - where no bus is named and the runtime folder holds none, it connects to
#    none and launches none: nothing under the home folder, no process left
#    (libdbus would launch one through dbus-x11's dbus-launch);
#  - where the runtime folder holds the user's bus, it connects to that one.
# Leaves no process behind, whatever fails. Skipped (77) without dbus-x11,
# where libdbus can launch no bus anyway.
#
#   session_bus_test.sh SPIELFELD XPROBE OUTDIR
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 SPIELFELD XPROBE OUTDIR" >&2
  exit 2
fi
spielfeld=$1 xprobe=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

if [ ! -x /usr/bin/dbus-launch ]; then
  echo "SKIP: dbus-x11 is not installed, so libdbus cannot launch a bus here (scripts/install-deps installs it)"
  exit 77
fi

rm -rf "$out"
mkdir -p "$out"
XVFB_PID=
app_pid=
bus_pid=
trap 'stop_session; stop_process "$bus_pid"' EXIT
trap 'exit 130' INT TERM HUP

xvfb_start "$out" || exit 1
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# run_once NAME: starts the program with the home and runtime folders
# $out/NAME/{home,runtime}, waits for its window and ends it.
run_once() {
  local dir=$out/$1
  mkdir -p "$dir/home" "$dir/runtime"
  chmod 700 "$dir/runtime"
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$dir/home" XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= \
    XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=xcb "$spielfeld" >"$dir/spielfeld.log" 2>&1 &
  app_pid=$!
  "$xprobe" geometry Spielfeld --timeout 30000 >/dev/null || {
    cat "$dir/spielfeld.log" >&2
    fail "$1: no window"
  }
}

# left_behind NAME: the processes that still run with the home folder of
# run NAME: what the program started and did not end.
left_behind() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    if grep -qzxF "HOME=$out/$1/home" "$environ" 2>/dev/null; then echo "$pid"; fi
  done
}

# check_left NAME: nothing under the home folder, no process left.
check_left() {
  local dir=$out/$1 written pids pid
  written=$(cd "$dir/home" && find . -mindepth 1 | head -20)
  [ -z "$written" ] || fail "$1: written under the home folder: $written"
  pids=$(left_behind "$1")
  if [ -n "$pids" ]; then
    fail "$1: left running: $(for pid in $pids; do ps -o args= -p "$pid"; done)"
    for pid in $pids; do
      kill -TERM "$pid" 2>/dev/null
      wait_for_end "$pid" 5000 || kill -KILL "$pid" 2>/dev/null
    done
  fi
}

run_once no_bus
stop_process "$app_pid"
app_pid=
check_left no_bus
[ "$failed" = 0 ] && echo "no bus: none launched, nothing written, nothing left"

# The user's bus in the runtime folder, as a systemd user session has it.
mkdir -p "$out/user_bus/runtime"
chmod 700 "$out/user_bus/runtime"
bus=unix:path=$out/user_bus/runtime/bus
dbus-daemon --session --address="$bus" --nofork --nopidfile >"$out/dbus-daemon.log" 2>&1 &
bus_pid=$!
await_start "$bus_pid" "$out/dbus-daemon.log" dbus-daemon test -S "$out/user_bus/runtime/bus" || exit 1
run_once user_bus
# connected: whether one of the bus's connections is the program's.
connected() {
  local name
  for name in $(dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | tr -s ' ' '\n' | grep '^:'); do
    dbus-send --bus="$bus" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | grep -qw "$app_pid" && return 0
  done
  return 1
}
await_start "$app_pid" "$out/user_bus/spielfeld.log" "the program's connection to the user's bus" connected ||
  fail "the program did not connect to the user's bus"
stop_process "$app_pid"
app_pid=
check_left user_bus
[ "$failed" = 0 ] && echo "the user's bus: connected"
exit "$failed"
