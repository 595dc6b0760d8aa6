#include "canvas/detail/mix.h"

#include "canvas/detail/cpu.h"

namespace raster {

namespace {

// Not inlined, for the reason given at OpaquePixelRow's plain loop.
[[gnu::noinline]] void FlipBandedPlain(TColor* p, std::int32_t count, std::int32_t from, std::int32_t to,
                                       TColor outerFlip, TColor innerFlip) {
  for (std::int32_t i = 0; i < count; ++i) p[i] = (p[i] ^ (i >= from && i <= to ? innerFlip : outerFlip)) & kColorMask;
}

#ifdef SPIELFELD_AVX2
// The flips of the eight pixels from offset i on.
__attribute__((target("avx2"))) inline __m256i Flips(std::int32_t i, __m256i first, __m256i last, __m256i outer,
                                                     __m256i inner) {
  const __m256i at = _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(i));
  const __m256i outside = _mm256_or_si256(_mm256_cmpgt_epi32(first, at), _mm256_cmpgt_epi32(at, last));
  return _mm256_blendv_epi8(inner, outer, outside);
}

// Eight pixels a step, the last few through a lane mask, so a row of the
// ball costs a handful of steps instead of one per four pixels.
__attribute__((target("avx2"))) void FlipBandedAvx2(TColor* p, std::int32_t count, std::int32_t from, std::int32_t to,
                                                    TColor outerFlip, TColor innerFlip) {
  const __m256i first = _mm256_set1_epi32(from);
  const __m256i last = _mm256_set1_epi32(to);
  const __m256i outer = _mm256_set1_epi32(static_cast<int>(outerFlip));
  const __m256i inner = _mm256_set1_epi32(static_cast<int>(innerFlip));
  const __m256i mask = _mm256_set1_epi32(static_cast<int>(kColorMask));
  std::int32_t i = 0;
  for (; count - i >= 8; i += 8) {
    auto* at = reinterpret_cast<__m256i*>(p + i);
    const __m256i flipped = _mm256_xor_si256(_mm256_loadu_si256(at), Flips(i, first, last, outer, inner));
    _mm256_storeu_si256(at, _mm256_and_si256(flipped, mask));
  }
  if (i == count) return;
  const __m256i rest = FirstLanes(count - i);
  auto* at = reinterpret_cast<int*>(p + i);
  const __m256i flipped = _mm256_xor_si256(_mm256_maskload_epi32(at, rest), Flips(i, first, last, outer, inner));
  _mm256_maskstore_epi32(at, rest, _mm256_and_si256(flipped, mask));
}
#endif

}  // namespace

void FlipBanded(TColor* p, std::int32_t count, std::int32_t from, std::int32_t to, TColor outerFlip, TColor innerFlip) {
#ifdef SPIELFELD_AVX2
  if (kHasAvx2) return FlipBandedAvx2(p, count, from, to, outerFlip, innerFlip);
#endif
  FlipBandedPlain(p, count, from, to, outerFlip, innerFlip);
}

}  // namespace raster
