#!/usr/bin/env bash
# The software extended type next to the x87 unit: builds core_bench twice,
# with the native long double and with SPIELFELD_SOFT_EXTENDED, and prints the
# medians of one Bewegen, of one diagram row per quantity and of each
# arithmetic operation, with the ratio software / native.
#
#   bench/extended_cost.sh [--repetitions N] [--cpu i686]
#
# --cpu i686 measures 32-bit x86, whose native Store goes through memory:
# built with the i686 preset and run natively where the kernel runs 32-bit
# programs, else under qemu-i386 (whose figures say little). Google
# Benchmark for that CPU is unpacked from Debian's i386 packages into the
# build folder; apt needs the i386 architecture for that, which this adds.
#
# Builds under build/bench-CPU-native and build/bench-CPU-soft (no Qt, no
# tests), CPU being host or i686.
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
repetitions=9
cpu=host

while [ $# -gt 0 ]; do
  case $1 in
    --repetitions) repetitions=$2; shift 2 ;;
    --cpu) cpu=$2; shift 2 ;;
    *) sed -n '2,/^set -u/p' "$0" | sed '$d' >&2; exit 2 ;;
  esac
done
case $repetitions in '' | *[!0-9]*) echo "--repetitions takes a whole number" >&2; exit 2 ;; esac

preset=default
run=()
configure=()
case $cpu in
  host) ;;
  i686)
    "$root/scripts/install-deps" --other-cpus || exit 1
    lib=$root/build/bench-i686-benchmark
    if [ ! -d "$lib/usr/lib/i386-linux-gnu/cmake/benchmark" ]; then
      sudo=()
      [ "$(id -u)" -ne 0 ] && sudo=(sudo)
      if ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo[@]}" dpkg --add-architecture i386 && "${sudo[@]}" apt-get update -qq || exit 1
      fi
      mkdir -p "$lib/debs"
      (cd "$lib/debs" && apt-get download -qq libbenchmark-dev:i386 libbenchmark1debian:i386) || exit 1
      for deb in "$lib"/debs/*.deb; do dpkg -x "$deb" "$lib"; done
    fi
    preset=i686
    configure=(-Dbenchmark_DIR="$lib/usr/lib/i386-linux-gnu/cmake/benchmark")
    loader=/usr/i686-linux-gnu/lib/ld-linux.so.2
    libs=/usr/i686-linux-gnu/lib:$lib/usr/lib/i386-linux-gnu
    if "$loader" --version >/dev/null 2>&1; then
      run=("$loader" --library-path "$libs")
    else
      echo "note: this kernel runs no 32-bit programs; under qemu-i386 the figures say little" >&2
      run=(qemu-i386 -L /usr/i686-linux-gnu -E LD_LIBRARY_PATH="$libs")
    fi
    ;;
  *) echo "--cpu is host or i686" >&2; exit 2 ;;
esac

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for kind in native soft; do
  soft=OFF
  [ $kind = soft ] && soft=ON
  build=$root/build/bench-$cpu-$kind
  (cd "$root" && cmake --preset "$preset" -B "$build" -DSPIELFELD_BUILD_APP=OFF -DSPIELFELD_BUILD_TESTS=OFF \
    -DSPIELFELD_BUILD_CLI=OFF -DSPIELFELD_BUILD_BENCH=ON -DSPIELFELD_SOFT_EXTENDED=$soft "${configure[@]}") >/dev/null || exit 1
  cmake --build "$build" --target core_bench >/dev/null || exit 1
  "${run[@]}" "$build/bench/core_bench" --benchmark_filter='BM_Bewegen|BM_Tick|BM_DiagramRow|BM_Extended' \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true --benchmark_format=csv \
    2>/dev/null | grep '_median"' | cut -d, -f1,3 | tr -d '"' | sed 's/_median//' >"$out/$kind.csv"
done

# The model's calls: the software build against the native one.
printf '%-28s %12s %12s %8s\n' benchmark "native ns" "software ns" ratio
join -t, <(grep -v '^BM_Extended' "$out/native.csv" | sort) <(grep -v '^BM_Extended' "$out/soft.csv" | sort) |
  awk -F, '{ printf "%-28s %12.1f %12.1f %8.2f\n", $1, $2, $3, $3 / $2 }'
# Each operation: the same build, long double against SoftExtended.
echo
printf '%-28s %12s %12s %8s\n' operation "x87 ns" "software ns" ratio
grep '^BM_Extended' "$out/native.csv" | sed 's|/x87,|,x87,|; s|/software,|,software,|' |
  awk -F, '{ t[$1, $2] = $3; names[$1] = 1 } END {
    for (n in names) printf "%-28s %12.1f %12.1f %8.2f\n", substr(n, 12), t[n, "x87"], t[n, "software"], t[n, "software"] / t[n, "x87"]
  }' | sort
