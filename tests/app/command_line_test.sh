#!/usr/bin/env bash
# The window program's command line, with no display to be had: --help and
# --version answer on standard output with status 0, anything else gets one
# line on standard error and status 2; the manual page names the same options
# and exit statuses.
#
#   command_line_test.sh SPIELFELD MANPAGE VERSION
set -u
spielfeld=$1 manpage=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# locale # arguments # status # what the output must hold (stdout for 0, stderr
# otherwise). German without a locale, English for an English one or --lang en.
cases=(
  "#--help#0#Aufruf: spielfeld [--lang de|en] [--zoom N] [-h | --help | --version] [LINK]"
  "en_GB.UTF-8#-h#0#Usage: spielfeld [--lang de|en] [--zoom N] [-h | --help | --version] [LINK]"
  "de_DE.UTF-8#--lang en --help#0#Usage: spielfeld [--lang de|en] [--zoom N] [-h | --help | --version] [LINK]"
  "#--version#0#spielfeld $version"
  "#--hilfe#2#spielfeld: unbekannte Option '--hilfe' (siehe --help)"
  "en_US.UTF-8#--hilfe#2#spielfeld: unknown option '--hilfe' (see --help)"
  "#messwerte.csv#2#spielfeld: unerwartetes Argument 'messwerte.csv' (siehe --help)"
  "#--lang=en messwerte.csv#2#spielfeld: unexpected argument 'messwerte.csv' (see --help)"
  "#--help --version#2#spielfeld: --help verträgt kein weiteres Argument (siehe --help)"
  "en_US.UTF-8#--help --version#2#spielfeld: --help takes no other argument (see --help)"
  "#--lang fr#2#spielfeld: --lang: 'fr' ist keins von de, en"
  "#--lang#2#spielfeld: --lang braucht einen Wert"
  "#--zoom 99#2#spielfeld: --zoom: '99' ist keine ganze Zahl von 100 bis 400"
  "en_US.UTF-8#--zoom=401#2#spielfeld: --zoom: '401' is not a whole number from 100 to 400"
  "#--zoom 150% --help#2#spielfeld: --zoom: '150%' ist keine ganze Zahl von 100 bis 400"
  "#--zoom=#2#spielfeld: --zoom: '' ist keine ganze Zahl von 100 bis 400"
  "#--zoom#2#spielfeld: --zoom braucht einen Wert"
  "#--zoomen 150#2#spielfeld: unbekannte Option '--zoomen' (siehe --help)"
  "#--zoom 400 --version#0#spielfeld $version"
  "#--zoom=100 --help#0#Aufruf: spielfeld [--lang de|en] [--zoom N] [-h | --help | --version] [LINK]"
  "#?tick=5#2#spielfeld: Der Link gilt nicht: 'start' fehlt"
  "en_US.UTF-8#file:///usr/share/spielfeld/spielfeld.html?tick=5&tick=6#2#spielfeld: The link is not valid: 'tick' appears more than once"
)
for entry in "${cases[@]}"; do
  IFS='#' read -r locale args status text <<<"$entry"
  read -r -a argv <<<"$args"
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_MESSAGES -u LANG LC_ALL="$locale" QT_QPA_PLATFORM=xcb \
    "$spielfeld" "${argv[@]}" >"$work/out" 2>"$work/err"
  code=$?
  [ "$code" -eq "$status" ] || fail "$args: status $code, expected $status"
  if [ "$status" -eq 0 ]; then
    grep -qxF -- "$text" "$work/out" || fail "$args: stdout lacks '$text': $(head -3 "$work/out")"
    [ -s "$work/err" ] && fail "$args: stderr: $(cat "$work/err")"
  else
    [ "$(cat "$work/err")" = "$text" ] || fail "$args: stderr is '$(cat "$work/err")', expected '$text'"
    [ -s "$work/out" ] && fail "$args: stdout: $(cat "$work/out")"
  fi
  if [ "$status" -eq 0 ]; then
    wide=$(awk 'length($0) > 80' "$work/out")
    [ -z "$wide" ] || fail "$args: lines wider than 80 columns: $wide"
  fi
done

# An answer that cannot be written is a failure.
for arg in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$spielfeld" "$arg" >/dev/full 2>/dev/null
  code=$?
  [ "$code" -eq 1 ] || fail "$arg >/dev/full: status $code, expected 1"
done

# A value with a newline or an escape sequence is echoed escaped, on one line.
for arg in $'--a\nb' $'mess\033[2Jwerte'; do
  printf -v shown '%q' "$arg"
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$spielfeld" "$arg" >"$work/out" 2>"$work/err"
  code=$?
  [ "$code" -eq 2 ] || fail "$shown: status $code, expected 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$shown: stderr is not one line: $(cat "$work/err")"
  grep -q $'\033' "$work/err" && fail "$shown: stderr holds the escape character raw"
done

# The manual page: its options, and every exit status --help names.
for option in '\-\-help' '\-\-version' '\-\-lang' '\-\-zoom'; do
  grep -qxF ".B $option" "$manpage" || fail "the manual page lacks $option"
done
LC_ALL=en_US.UTF-8 "$spielfeld" --help >"$work/help"
for status in 0 1 2; do
  grep -q "^\.B $status\$" "$manpage" || fail "the manual page lacks exit status $status"
  grep -q "\b$status\b" <(sed -n '/^Exit status/,$p' "$work/help") || fail "--help lacks exit status $status"
done
[ "$failed" -eq 0 ] && echo "command line and manual page agree"
exit "$failed"
