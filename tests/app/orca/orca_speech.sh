#!/usr/bin/env bash
# What Debian's screen reader Orca says to a blind pupil using the window:
# the program and Orca run under a private Xvfb, in a private D-Bus and
# AT-SPI session with a home folder of their own, so that nothing of the
# user's desktop, settings or running screen reader is touched. Orca's
# speech is read from its debug log; a customisation file in that home gives
# it no speech server, so it never waits for audio. The keys go to the
# window through the X server (xdotool), as a keyboard's would.
#
#   orca_speech.sh SPIELFELD OUTDIR
#
# OUTDIR receives orca.log (Orca's debug log), spoken.txt (what it said),
# spielfeld.log and xvfb.log. Exit code 77: Orca is not installed
# (scripts/install-deps --orca), or another Orca of this user runs, which
# this one would have to replace.
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 SPIELFELD OUTDIR" >&2
  exit 2
fi
spielfeld=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../xvfb/xvfb_session.sh"

if [ "${3:-}" != --inside-session ]; then
  if ! command -v orca >/dev/null; then
    echo "SKIP: Orca is not installed (scripts/install-deps --orca)" >&2
    exit 77
  fi
  # Orca refuses to start beside another of the same user, unless told to
  # end it; that one may be the user's own.
  if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "SKIP: another Orca of this user runs" >&2
    exit 77
  fi
  missing=()
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v openbox >/dev/null || missing+=(openbox)
  command -v xdotool >/dev/null || missing+=(xdotool)
  command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
  if [ ${#missing[@]} -ne 0 ]; then
    echo "missing Debian packages: ${missing[*]} (scripts/install-deps installs them)" >&2
    exit 1
  fi
  rm -rf "$out"
  mkdir -p "$out/home"
  # The bus daemon and what it starts on demand take this environment: a
  # private runtime folder (see ../atspi/run_atspi.sh), a private home, and
  # settings kept in memory, so that neither Orca nor the accessibility bus
  # writes any of the user's.
  XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
  export XDG_RUNTIME_DIR HOME=$out/home XDG_CONFIG_HOME=$out/home/.config XDG_DATA_HOME=$out/home/.local/share
  export XDG_CACHE_HOME=$out/home/.cache GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_DATA_HOME/orca"
  cp "$here/orca-customizations.py" "$XDG_DATA_HOME/orca/"
  rerun_in_private_session 100 "$0" "$spielfeld" "$out"
fi

# Inside the private D-Bus session.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/../xvfb/lsan.supp:print_suppressions=0"
XVFB_PID= WM_PID= app_pid= probe_pid=
trap 'stop_session' EXIT
trap 'exit 130' INT TERM HUP
log=$out/orca.log
failures=0

# What Orca has said since line $1 of its log, one utterance a line.
spoken_since() {
  # The voice follows the text: "SPEECH OUTPUT: 'angehalten.'{'established': False}".
  tail -n "+$(($1 + 1))" "$log" 2>/dev/null | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{[^{}]*}$/\1/p"
}

# expect LINE TEXT: waits up to 15 s until Orca has said TEXT (the start of
# an utterance) since line LINE of its log.
expect() {
  local since=$1 text=$2 left=750
  until spoken_since "$since" | grep -qF -- "$text"; do
    left=$((left - 1))
    if [ "$left" -le 0 ] || ! alive "$probe_pid"; then
      echo "FAIL: Orca did not say \"$text\"; it said:" >&2
      spoken_since "$since" | sed 's/^/  /' >&2
      failures=$((failures + 1))
      return 1
    fi
    sleep 0.02
  done
}

# press KEY TEXT...: presses KEY and expects Orca to say each TEXT after it.
press() {
  local since key=$1 text
  shift
  since=$(wc -l <"$log")
  xdotool key "$key"
  for text; do expect "$since" "$text"; done
}

OWN_SESSION_BUS=1 xvfb_start "$out" || exit 1
wm_start "$out" || exit 1
# Qt talks to AT-SPI only when asked to, or when the desktop says a screen
# reader runs; here no desktop says so.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$spielfeld" >"$out/spielfeld.log" 2>&1 &
app_pid=$!
window=$(timeout 15 xdotool search --sync --name '^Spielfeld$' | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window named Spielfeld" >&2; exit 1; }

# Orca's own words in English, whatever the user's language: only the
# program's words are checked, and they are German.
: >"$log"
LC_ALL=C.UTF-8 LANGUAGE= orca --debug-file="$log" >"$out/orca.out" 2>&1 &
probe_pid=$!
expect 0 "Screen reader on" || exit 1
# openbox gives the new window the focus; this only makes sure. (--sync
# would wait for a change of the active window, which may not come.)
xdotool windowactivate "$window"

# The focus starts at "NeuStart", where a sighted user starts reading.
expect 0 "NeuStart"
press space "neuer Lauf"
press alt+k "angehalten"
press alt+k "weiter"
# The slider before "NeuStart": its level, then each move's meaning.
press shift+Tab "Reibung 0: v × 1 je Tick"
press Right "Reibung 1: v × 0,998 je Tick"
press shift+Tab "Gravitation 5: +0,15 px/Tick²"
# Then, backwards, the pictures: their descriptions with the numbers of now.
press shift+Tab "Tick "
press shift+Tab "Ball bei x = "
# Paused, the key on the field says where the ball is and how fast.
press space "angehalten"
press Return "Ball bei x = "
# Back into the group: its name without the caption's blanks, each spin
# edit's name once, not after its label "Y:".
press shift+Tab "y(t)"
press shift+Tab "Startposition und Geschwindigkeit" "Geschwindigkeit Y"

spoken_since 0 >"$out/spoken.txt"
cat "$out/spoken.txt"
if grep -E ': (Startposition|Geschwindigkeit) [XY]|Startposition  +Geschwindigkeit' "$out/spoken.txt"; then
  echo "FAIL: a name read with its label or the caption's blanks (above)" >&2
  failures=$((failures + 1))
fi
alive "$app_pid" || { echo "FAIL: the program ended by itself" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] || cat "$out/spielfeld.log" >&2
[ "$failures" -eq 0 ]
