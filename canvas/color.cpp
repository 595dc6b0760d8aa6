#include "canvas/color.h"

#include "canvas/detail/cpu.h"

namespace {

// One loop per format, so that each is a plain loop the compiler vectorises;
// not inlined, since its loop would make every call of the choice below save
// registers.
template <PixelFormat format>
[[gnu::noinline]] void RowAs(const TColor* __restrict from, std::size_t count, std::uint32_t* __restrict out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = OpaquePixel(from[i], format);
}

#ifdef SPIELFELD_AVX2
// The screens' word order in one byte shuffle per eight pixels, where the
// processor has it: the conversion of every picture row at scale 1.
__attribute__((target("avx2"))) void ArgbRowAvx2(const TColor* from, std::size_t count, std::uint32_t* out) {
  // Bytes R, G, B, 0 of each colour to B, G, R, and 0 where the alpha goes.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -128, 6, 5, 4, -128, 10, 9, 8, -128, 14, 13, 12, -128,  //
                                         2, 1, 0, -128, 6, 5, 4, -128, 10, 9, 8, -128, 14, 13, 12, -128);
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i colors = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_or_si256(_mm256_shuffle_epi8(colors, order), alpha));
  }
  if (i == count) return;
  const __m256i rest = raster::FirstLanes(static_cast<int>(count - i));
  const __m256i colors = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + i), rest);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(out + i), rest,
                         _mm256_or_si256(_mm256_shuffle_epi8(colors, order), alpha));
}
#endif

}  // namespace

void OpaquePixelRow(const TColor* from, std::size_t count, std::uint32_t* out, PixelFormat format) {
  if (format == PixelFormat::Abgr32) {
    RowAs<PixelFormat::Abgr32>(from, count, out);
    return;
  }
#ifdef SPIELFELD_AVX2
  if (raster::kHasAvx2) return ArgbRowAvx2(from, count, out);
#endif
  RowAs<PixelFormat::Argb32>(from, count, out);
}
