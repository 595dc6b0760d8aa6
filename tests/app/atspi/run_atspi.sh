#!/usr/bin/env bash
# Starts the built program under a private Xvfb with a private D-Bus session
# and the AT-SPI registry, and reads its window from outside as a screen
# reader does (read_tree.py). Leaves no process behind, whatever fails.
#
#   run_atspi.sh SPIELFELD OUTDIR
#
# OUTDIR receives atspi.txt (what was read), spielfeld.log and xvfb.log.
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 SPIELFELD OUTDIR" >&2
  exit 2
fi
spielfeld=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../xvfb/xvfb_session.sh"
# Debian's interpreter: pyatspi is a Debian package.
python=/usr/bin/python3

if [ "${3:-}" != --inside-session ]; then
  missing=()
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
  "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
  if [ ${#missing[@]} -ne 0 ]; then
    echo "missing Debian packages: ${missing[*]} (scripts/install-deps installs them)" >&2
    exit 1
  fi
  mkdir -p "$out"
  # The bus daemon and the services it starts on demand (the accessibility
  # bus launcher among them) keep their sockets in the runtime folder they
  # start with. A private one, made before the session, keeps two runs at
  # the same time from finding each other's buses; a short path keeps the
  # sockets' names within the length they may have.
  XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
  export XDG_RUNTIME_DIR
  rerun_in_private_session 60 "$0" "$spielfeld" "$out"
fi

# Inside the private D-Bus session.
# Only read by a sanitizer build.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../xvfb/lsan.supp:print_suppressions=0"
XVFB_PID=
app_pid=
trap 'stop_session' EXIT
trap 'exit 130' INT TERM HUP

OWN_SESSION_BUS=1 xvfb_start "$out" || exit 1
# Qt talks to AT-SPI only when asked to, or when the desktop says a screen
# reader runs; here no desktop says so.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$spielfeld" >"$out/spielfeld.log" 2>&1 &
app_pid=$!

"$python" "$here/read_tree.py" 15 >"$out/atspi.txt"
code=$?
cat "$out/atspi.txt"
alive "$app_pid" || { echo "FAIL: the program ended by itself" >&2; code=1; }
[ "$code" -eq 0 ] || cat "$out/spielfeld.log" >&2
exit "$code"
