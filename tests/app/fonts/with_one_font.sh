#!/usr/bin/env bash
# Runs a command with fontconfig limited to the regular face of one family,
# as on a machine where that is the only font installed. Exits 77 (a skip
# for ctest) when the family is not installed here.
#
#   with_one_font.sh FAMILY COMMAND [ARG...]
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 FAMILY COMMAND [ARG...]" >&2
  exit 2
fi
family=$1
shift

file=$(fc-match -f '%{file}' "$family" 2>/dev/null)
found=$(fc-query -f '%{family[0]}' "$file" 2>/dev/null)
if [ -z "$file" ] || [ "$found" != "$family" ]; then
  echo "font family \"$family\" is not installed; skipped" >&2
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/cache"
ln -s "$file" "$work/fonts/"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"
"$@"
