#!/usr/bin/env bash
# Starts the built program where no platform would work (no display, a stale
# Wayland socket, a Wayland session without Qt's Wayland plugin, a platform
# plugin that is not installed or finds no screen, no thread to be had) and
# expects one line on stderr, with every value in it escaped, and exit code
# 1, not the toolkit's abort (134, a core dump) or a wait without end. A platform that needs no display must still start.
#
#   without_display_test.sh SPIELFELD
set -u
spielfeld=$1

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
platforms=${plugins:-$(compgen -G '/usr/lib/*/qt6/plugins' | head -n 1)}/platforms
# Where Qt's Wayland plugin is installed (the Wayland tests need it), root
# runs every case in a private mount namespace whose platform folder lacks
# it; the machine's own folder is never touched.
if [ -z "${SPIELFELD_WAYLAND_HIDDEN:-}" ] && compgen -G "$platforms/libqwayland*" >/dev/null &&
  [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then
  copy=$(mktemp -d)
  for plugin in "$platforms"/*; do
    case ${plugin##*/} in libqwayland*) ;; *) cp -a "$plugin" "$copy/" ;; esac
  done
  SPIELFELD_WAYLAND_HIDDEN=1 unshare -m bash -c 'mount --bind "$1" "$2" && bash "$3" "$4"' - \
    "$copy" "$platforms" "$0" "$spielfeld"
  status=$?
  rm -rf "$copy"
  exit "$status"
fi

work=$(mktemp -d)
listener=
trap '[ -n "$listener" ] && kill "$listener" 2>/dev/null; rm -rf "$work"' EXIT
# No server listens on this display, and the runtime folder holds no Wayland socket.
free_display=:$((5000 + RANDOM % 1000))
while [ -e "/tmp/.X11-unix/X${free_display#:}" ]; do free_display=:$((${free_display#:} + 1)); done

# A socket that a compositor left behind: the file is there, nobody answers.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/wayland-stale"
# A socket that answers, as a running compositor's does.
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(120)' "$work/wayland-live" &
listener=$!
for _ in $(seq 100); do [ -S "$work/wayland-live" ] && break; sleep 0.02; done

wayland_plugin=no
compgen -G "$platforms/libqwayland*" >/dev/null && wayland_plugin=yes

failed=0
# name | environment (VAR=value ..., values with printf %b escapes; "-" for none) | what stderr must say,
# in English unless the case's locale says otherwise
cases=(
  "nothing set, in German|LC_ALL=de_DE.UTF-8|kein Bildschirm gefunden (DISPLAY ist nicht gesetzt); in einer grafischen Sitzung starten"
  "nothing set|-|no display found (DISPLAY is not set)"
  "X display without a server|DISPLAY=$free_display|no display found (cannot connect to X display \"$free_display\")"
  "only X asked for, nothing set|QT_QPA_PLATFORM=xcb|no display found (DISPLAY is not set)"
  "Wayland socket missing|WAYLAND_DISPLAY=wayland-spielfeld-test QT_QPA_PLATFORM=wayland|no display found (no Wayland compositor at \"$work/wayland-spielfeld-test\")"
  "stale Wayland socket and no DISPLAY|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-stale|no display found (no Wayland compositor answers at \"$work/wayland-stale\" (a stale socket); DISPLAY is not set)"
  'a newline in DISPLAY|DISPLAY=\n:1|no display found (cannot connect to X display "\n:1")'
  "a platform plugin that is not installed|QT_QPA_PLATFORM=bogus|spielfeld: Qt has no platform plugin \"bogus\" (installed: "
  'an escape sequence in the platform name|QT_QPA_PLATFORM=bo\033[2Jgus|Qt has no platform plugin "bo\x1b[2Jgus"'
  'a platform that finds no screen|QT_QPA_PLATFORM=linuxfb:fb=/dev/spielfeld-none|spielfeld: the Qt platform "linuxfb" cannot go on: '
)
if [ "$wayland_plugin" = no ]; then
  cases+=("Wayland session without Qt's Wayland plugin|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-live|no display found (Qt's Wayland plugin is not installed (Debian package qt6-wayland); DISPLAY is not set)")
else
  echo "skipped: Wayland session without Qt's Wayland plugin: qt6-wayland is installed here, and hiding it needs root"
fi
for entry in "${cases[@]}"; do
  IFS='|' read -r name settings mention <<<"$entry"
  vars=()
  if [ "$settings" != - ]; then
    read -r -a encoded <<<"$settings"
    for setting in "${encoded[@]}"; do
      printf -v decoded '%b' "$setting"
      vars+=("$decoded")
    done
  fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work" \
    LANGUAGE= LC_ALL=en_US.UTF-8 "${vars[@]}" "$spielfeld" >"$work/out" 2>"$work/err"
  code=$?
  lines=$(wc -l <"$work/err")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] || ! grep -qF -- "$mention" "$work/err"; then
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
# No thread can be started (as under a small ulimit -v): strace makes every
# clone fail. One line and exit code 1, not a window that never paints.
if strace -f -o /dev/null -e trace=none true 2>/dev/null; then
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    timeout 20 strace -f -o /dev/null -e trace=clone,clone3 -e inject=clone3:error=EAGAIN \
    -e inject=clone:error=EAGAIN "$spielfeld" >"$work/out" 2>"$work/err"
  code=$?
  if [ "$code" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF "spielfeld: cannot start a thread" "$work/err"; then
    echo "FAIL: no thread: exit code $code, stderr:" >&2
    cat "$work/err" >&2
    failed=1
  else
    echo "ok: no thread: $(cat "$work/err")"
  fi
else
  echo "skipped: no thread: strace cannot trace here"
fi
exit "$failed"
