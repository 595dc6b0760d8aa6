#!/usr/bin/env bash
# spielfeld LINK on a private Xvfb: the window opens paused ("Spielfeld –
# angehalten"), and its two pictures on the screen are spielfeld-daten
# --link's PNGs of the same link, pixel for pixel. Leaves no process behind.
#
#   link_test.sh SPIELFELD SPIELFELD_DATEN XPROBE OUTDIR
#
# OUTDIR receives the grab, the companion's pictures and the logs.
set -u

if [ $# -ne 4 ]; then
  echo "usage: $0 SPIELFELD SPIELFELD_DATEN XPROBE OUTDIR" >&2
  exit 2
fi
spielfeld=$1 companion=$2 xprobe=$3 out=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
command -v compare >/dev/null || { echo "compare is not installed (scripts/install-deps installs imagemagick)" >&2; exit 1; }

mkdir -p "$out"
rm -f "$out"/*.png
XVFB_PID=
app_pid=
trap stop_session EXIT
trap 'exit 130' INT TERM HUP

# Sliders and the switch changed on the way, the diagram restarted by the
# selector 40 ticks before the end.
link='file:///usr/share/spielfeld/spielfeld.html?start=100,50,4,-3&zone=50,60,300,200&gravitation=7&reibung=3'
link+='&reibungsrechteck=1&vorgabe=1&diagramm=vy&spalte=40&tick=350&verlauf=200.5.0.0,150.7.3.1'
"$companion" --link "$link" -o "$out/run.csv" --spielfeld-png "$out/field.png" --diagramm-png "$out/diagram.png" ||
  exit 1

xvfb_start "$out" || exit 1
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb "$spielfeld" --lang de "$link" >"$out/spielfeld.log" 2>&1 &
app_pid=$!

# Where the pictures lie in the client area. Column 432 is shared: the
# field lies over the diagram there, and the selector over the field.
read -r _ fx fy fw fh < <("$xprobe" layout | grep '^SpielfeldImage ')
read -r _ dx dy dw dh < <("$xprobe" layout | grep '^DiagrammImage ')
differs() {  # differs GRAB PICTURE CROP: prints the number of differing pixels
  convert "$1" -crop "$3" +repage "$out/cropped.png" && compare -metric AE "$out/cropped.png" "$2" null: 2>&1
}
convert "$out/field.png" -crop "$((fw - 1))x${fh}+0+0" +repage "$out/field_visible.png"
convert "$out/diagram.png" -crop "$((dw - 1))x${dh}+1+0" +repage "$out/diagram_visible.png"
# Until the window has painted, bounded.
for try in $(seq 100); do
  "$xprobe" grab 'Spielfeld – angehalten' "$out/grab.png" --timeout 30000 || {
    cat "$out/spielfeld.log" >&2
    exit 1
  }
  field=$(differs "$out/grab.png" "$out/field_visible.png" "$((fw - 1))x${fh}+${fx}+${fy}")
  diagram=$(differs "$out/grab.png" "$out/diagram_visible.png" "$((dw - 1))x${dh}+$((dx + 1))+${dy}")
  [ "$field" = 0 ] && [ "$diagram" = 0 ] && break
  sleep 0.1
done
if [ "$field" != 0 ] || [ "$diagram" != 0 ]; then
  echo "FAIL: the window's pictures differ from spielfeld-daten --link's: field $field, diagram $diagram pixels" >&2
  exit 1
fi
echo "spielfeld LINK shows the link's run, paused"
