#!/usr/bin/env bash
# Starts the built program where no display can be reached and expects one
# line on stderr and exit code 1, not the toolkit's abort (134, a core dump).
# A platform that needs no display must still start.
#
#   without_display_test.sh SPIELFELD
set -u
spielfeld=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No server listens on this display, and the runtime folder holds no Wayland socket.
free_display=:$((5000 + RANDOM % 1000))
while [ -e "/tmp/.X11-unix/X${free_display#:}" ]; do free_display=:$((${free_display#:} + 1)); done

failed=0
# name | environment (VAR=value ...; "-" for none) | what stderr must mention
cases=(
  "nothing set|-|DISPLAY is not set"
  "X display without a server|DISPLAY=$free_display|cannot connect to X display \"$free_display\""
  "only X asked for, nothing set|QT_QPA_PLATFORM=xcb|DISPLAY is not set"
  "Wayland socket missing|WAYLAND_DISPLAY=wayland-spielfeld-test QT_QPA_PLATFORM=wayland|no Wayland compositor"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name settings mention <<<"$entry"
  vars=()
  [ "$settings" != - ] && read -r -a vars <<<"$settings"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work" \
    "${vars[@]}" "$spielfeld" >"$work/out" 2>"$work/err"
  code=$?
  lines=$(wc -l <"$work/err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] ||
    ! grep -qF "no display found ($mention)" "$work/err"; then
    echo "FAIL: $name: exit code $code, $lines lines on stderr:" >&2
    cat "$work/err" >&2
    failed=1
  else
    echo "ok: $name: $(cat "$work/err")"
  fi
done

# The offscreen platform needs no display: the program must be running after
# a second, not have stopped at the check.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
  timeout 1 "$spielfeld" >"$work/out" 2>"$work/err"
code=$?
if [ "$code" -ne 124 ]; then
  echo "FAIL: offscreen: ended with exit code $code instead of running on:" >&2
  cat "$work/err" >&2
  failed=1
else
  echo "ok: offscreen: still running after 1 s"
fi
exit "$failed"
