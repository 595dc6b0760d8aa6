#!/usr/bin/env bash
# Opens the companion's CSV in a real LibreOffice Calc (headless) as a
# teacher would: with German settings the spreadsheet form, with English ones
# the plain form, each once with the separators the import dialog offers at
# first (comma, semicolon and tab at once, as a double click opens it) and
# once with the form's separator alone. Every cell must read as the number
# the CSV holds. Exit 77 when LibreOffice is not installed.
#
#   csv_in_calc.sh SPIELFELD_DATEN WORK_DIR
set -euo pipefail
companion=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)
command -v soffice >/dev/null || {
  echo "LibreOffice (libreoffice-calc-nogui) is not installed: skipped"
  exit 77
}
rm -rf "$work"
mkdir -p "$work"

# Runs with what a spreadsheet may stumble on: whole and fractional numbers,
# velocities decaying through tiny values in exponent form to zero, a zone.
runs=(
  "decay|--start 100,50,7,-3 --gravitation 0 --reibung 10 --ticks 6000"
  "zone|--zufall --seed 42 --reibungsrechteck --reibung 3 --ticks 3000"
)
for form in plain spreadsheet; do
  for run in "${runs[@]}"; do
    read -r -a args <<<"${run#*|}"
    "$companion" "${args[@]}" --csv-form "$form" -o "$work/${run%%|*}-$form.csv"
  done
done

failed=0
# locale, form, separators (ASCII codes), decimal mark
cases=(
  "de_DE.UTF-8 spreadsheet 44/59/9 ,"
  "de_DE.UTF-8 spreadsheet 59 ,"
  "en_US.UTF-8 plain 44/59/9 ."
  "en_US.UTF-8 plain 44 ."
)
for c in "${cases[@]}"; do
  read -r locale form separators mark <<<"$c"
  out="$work/$locale-${separators//\//_}"
  echo "== LibreOffice Calc in $locale, $form form, separators $separators"
  # Filter options: separators, text delimiter ", UTF-8 (the byte order
  # mark's, and the plain form's ASCII), from line 1; the language is the
  # locale's. A profile of its own, so that no setting of an earlier run
  # carries over.
  LC_ALL=$locale LANG=$locale soffice --headless -env:UserInstallation="file://$work/profile-$locale" \
    --infilter="CSV:$separators,34,76,1" --convert-to xlsx --outdir "$out" \
    "$work"/*-"$form".csv >"$out.log" 2>&1 || {
    cat "$out.log" >&2
    failed=1
    continue
  }
  pairs=()
  for csv in "$work"/*-"$form".csv; do pairs+=("$csv" "$out/$(basename "${csv%.csv}").xlsx"); done
  separator=,
  [ "$form" = spreadsheet ] && separator=';'
  python3 "$here/cells_read_as_numbers.py" "$separator" "$mark" "${pairs[@]}" || failed=1
done
exit "$failed"
