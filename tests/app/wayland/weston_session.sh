# Sourced by the window's tests on Wayland and by the measuring script: a
# private headless weston, and the bounded waits of the Xvfb sessions.
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb/xvfb_session.sh"

# weston_start DIR [ARGUMENT...]: starts weston without a screen, its pixman
# renderer compositing real pixels, and exports WAYLAND_DISPLAY and a private
# XDG_RUNTIME_DIR for its socket; DISPLAY is unset, so that nothing falls back
# to X, with no_session_bus. Sets WESTON_PID. The log goes to DIR/weston.log; the arguments go to
# weston (--width, --height, --scale, --debug for its screenshooter).
weston_start() {
  local dir=$1
  shift
  # Short, whatever DIR is: a socket's path has room for about 100 bytes.
  WESTON_RUNTIME=$(mktemp -d "${TMPDIR:-/tmp}/weston.XXXXXX") || return 1
  chmod 700 "$WESTON_RUNTIME"
  export XDG_RUNTIME_DIR=$WESTON_RUNTIME WAYLAND_DISPLAY=wayland-spielfeld
  unset DISPLAY
  no_session_bus
  weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 \
    --log="$dir/weston.log" "$@" >/dev/null 2>&1 &
  WESTON_PID=$!
  await_start "$WESTON_PID" "$dir/weston.log" weston test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
}

# weston_stop: stops weston and removes its runtime directory.
weston_stop() {
  stop_process "${WESTON_PID:-}"
  WESTON_PID=
  [ -n "${WESTON_RUNTIME:-}" ] && rm -rf "$WESTON_RUNTIME"
  WESTON_RUNTIME=
}
