#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what lands there: the
# program and its desktop files, nothing else (no tests, no benchmarks), icons
# of the size their folder names, and one version everywhere it is written.
#
#   installed_files_test.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
set -u
build=$1 source=$2 version=$3 id=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

if ! DESTDIR="$work" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  exit 1
fi

expected=(
  bin/spielfeld
  bin/spielfeld-daten
  share/man/man1/spielfeld-daten.1
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man1/spielfeld.1
  share/man/de/man1/spielfeld.1
  share/man/de/man1/spielfeld-daten.1
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/doc/spielfeld/LICENSE
  share/doc/spielfeld/CHANGELOG.md
  share/doc/spielfeld/README.md
  share/doc/spielfeld/user-guide.de.html
  share/doc/spielfeld/user-guide.en.html
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$work/usr" && find . -type f -printf '%P\n' | sort) >"$work/diff" ||
  fail "installed files differ from the expected ones (< missing, > unexpected):$(printf '\n'; cat "$work/diff")"

for png in "$work"/usr/share/icons/hicolor/*x*/apps/"$id".png; do
  [ -f "$png" ] || continue
  folder=$(basename "$(dirname "$(dirname "$png")")")
  # Width and height, big-endian, right after the PNG signature and IHDR's header.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "${width}x${height}" = "$folder" ] || fail "icon in $folder is ${width}x${height}"
done

for program in spielfeld spielfeld-daten; do
  [ -x "$work/usr/bin/$program" ] || fail "bin/$program is not executable"
done

# One version: project() against each place that names it.
check_version() {
  local where=$1 found=$2
  [ "$found" = "$version" ] || fail "$where names version '$found', CMakeLists.txt $version"
}
for page in spielfeld spielfeld-daten; do
  check_version "$page(1)" "$(sed -n 's/^\.TH [^ ]* 1 [^ ]* "Spielfeld \([^"]*\)".*/\1/p' "$work/usr/share/man/man1/$page.1")"
done
check_version "the metainfo's newest release" \
  "$(grep -o '<release version="[^"]*"' "$work/usr/share/metainfo/$id.metainfo.xml" | head -1 | cut -d'"' -f2)"
check_version "CHANGELOG.md" "$(sed -n 's/^## \([^ ]*\) .*/\1/p' "$source/CHANGELOG.md" | head -1)"
check_version "debian/changelog" "$(sed -n '1s/^spielfeld (\([^)]*\)).*/\1/p' "$source/debian/changelog")"

# One id: the desktop entry's icon, the metainfo's id and its launchable.
grep -qx "Icon=$id" "$work/usr/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$work/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$work/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

[ "$failed" -eq 0 ] && echo "installed files and versions as expected"
exit "$failed"
