#pragma once

// Vector paths for the processor the program runs on, chosen at run time:
// the build itself targets the plain instruction set.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SPIELFELD_AVX2 1

namespace raster {

inline bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

}  // namespace raster
#endif
