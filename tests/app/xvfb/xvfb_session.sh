# Sourced by the run under Xvfb and by the measuring script: a private X
# server on a free display, and bounded waits for processes started from here.

# alive PID: true while the process runs (a zombie counts as ended).
alive() {
  local state
  [ -r "/proc/$1/stat" ] || return 1
  state=$(sed -e 's/^.*) //' -e 's/ .*//' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# wait_for_end PID MILLISECONDS: true once the process has ended.
wait_for_end() {
  local pid=$1 left=$(($2 / 20))
  while alive "$pid"; do
    [ "$left" -le 0 ] && return 1
    left=$((left - 1))
    sleep 0.02
  done
}

# stop_process PID: asks it to end, kills it if it will not, and reaps it.
stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  if alive "$pid"; then
    kill -TERM "$pid" 2>/dev/null
    wait_for_end "$pid" 5000 || kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
  return 0
}

# stop_session: stops what a script started from here, newest first: the
# probe, the program, the window manager, the server (probe_pid, app_pid,
# WM_PID, XVFB_PID; unset ones are skipped).
stop_session() {
  stop_process "${probe_pid:-}"
  stop_process "${app_pid:-}"
  stop_process "${WM_PID:-}"
  stop_process "${XVFB_PID:-}"
}

# await_start PID LOG NAME COMMAND...: runs COMMAND every 20 ms until it
# succeeds; fails, showing LOG, once the process PID has ended or after 10 s.
await_start() {
  local pid=$1 log=$2 name=$3 left=500
  shift 3
  until "$@"; do
    if ! alive "$pid" || [ "$left" -le 0 ]; then
      echo "$name did not start; its log:" >&2
      cat "$log" >&2
      return 1
    fi
    left=$((left - 1))
    sleep 0.02
  done
}

# read_display DIR: sets the caller's `number` once Xvfb has written it.
read_display() {
  read -r number <"$1/xvfb.display" 2>/dev/null
  [ -n "$number" ]
}

manages_windows() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '(WINDOW)'; }

# accepts_connections NUMBER: true once a client can connect to :NUMBER.
accepts_connections() { DISPLAY=":$1" xprop -root >/dev/null 2>&1; }

# no_session_bus: what is started from here connects to no D-Bus session
# bus, neither the caller's nor one that libdbus launches where it finds
# none (with dbus-x11 installed, dbus-launch writes under the home folder
# and outlives the program). A script with a bus of its own, as the AT-SPI
# test has, sets OWN_SESSION_BUS=1 first.
no_session_bus() {
  [ "${OWN_SESSION_BUS:-0}" = 1 ] || export DBUS_SESSION_BUS_ADDRESS=disabled:
}

# xvfb_start DIR [ARGUMENT...]: starts Xvfb on a display it picks itself and
# exports DISPLAY, with no_session_bus. Sets XVFB_PID. The server's log goes to DIR/xvfb.log. The
# screen is XVFB_SCREEN (default 1280x1024x24); the arguments go to Xvfb.
# The server keeps running between clients: one that resets when its last
# client leaves refuses the next tool that connects at that moment. Set
# XVFB_RESETS=1 for the server's own default.
xvfb_start() {
  local dir=$1 number= try left
  shift
  [ "${XVFB_RESETS:-0}" = 1 ] || set -- -noreset "$@"
  # Nothing of the caller's desktop may leak into the private server.
  unset XAUTHORITY WAYLAND_DISPLAY
  no_session_bus
  : >"$dir/xvfb.log"
  for try in 1 2 3; do
    : >"$dir/xvfb.display"
    Xvfb -displayfd 9 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp "$@" 9>"$dir/xvfb.display" \
      >>"$dir/xvfb.log" 2>&1 &
    XVFB_PID=$!
    # The server writes its display number once it takes connections.
    await_start "$XVFB_PID" "$dir/xvfb.log" Xvfb read_display "$dir" || return 1
    # Now and then, with other servers starting on the machine, the number
    # written takes no client; another server is started then, and it says so.
    left=250
    until accepts_connections "$number"; do
      left=$((left - 1))
      [ "$left" -le 0 ] && break
      sleep 0.02
    done
    if [ "$left" -gt 0 ]; then
      export DISPLAY=":$number"
      return 0
    fi
    echo "Xvfb on :$number took no client within 5 s; starting another" | tee -a "$dir/xvfb.log" >&2
    stop_process "$XVFB_PID"
  done
  echo "no Xvfb took a client; its log:" >&2
  cat "$dir/xvfb.log" >&2
  return 1
}

# wm_start DIR: starts openbox on DISPLAY and waits until it manages windows,
# so that it frames the program's window from the start. Sets WM_PID. Its
# log goes to DIR/openbox.log.
wm_start() {
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  WM_PID=$!
  # The client list appears once it has taken over the screen.
  await_start "$WM_PID" "$1/openbox.log" openbox manages_windows
}

# Runs `bash SCRIPT ARGS... --inside-session` in a private D-Bus session and
# a process group of its own, so that the bus daemons the session starts on
# demand end with it, then exits with its status; fails after SECONDS. The
# caller has made XDG_RUNTIME_DIR a private folder, which goes with it. (A
# background job of a script leads no group, so setsid makes it the leader
# without forking.)
rerun_in_private_session() {
  local seconds=$1
  shift
  setsid dbus-run-session -- bash "$@" --inside-session &
  group=$!
  trap 'kill -TERM -- "-$group" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
  trap 'exit 130' INT TERM HUP
  wait_for_end "$group" $((seconds * 1000)) || echo "FAIL: the session did not end within $seconds s" >&2
  wait "$group"
  local code=$?
  kill -TERM -- "-$group" 2>/dev/null
  exit "$code"
}
