#pragma once

// Vector paths for the processor the program runs on, chosen at run time:
// the build itself targets the plain instruction set.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SPIELFELD_AVX2 1

#include <immintrin.h>

namespace raster {

// Read once at start, so a row's choice costs one test. A static
// constructor elsewhere that draws before this is set finds false and takes
// the plain path, which gives the same pixels.
inline const bool kHasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

// The first n of eight 32-bit lanes, 0 <= n <= 8: how a row's last few
// pixels are read and written without touching what lies past the row.
__attribute__((target("avx2"))) inline __m256i FirstLanes(int n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

}  // namespace raster
#endif
