/*
 * Widens each source row once into a new bitmap, then copies the finished row downward.
 */
#include "canvas/enlarged.h"

#include <algorithm>
#include <cstdint>

Bitmap Enlarged(const Bitmap& bitmap, int factor) {
  Bitmap large(bitmap.Width() * factor, bitmap.Height() * factor, clWhite);
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    TColor* row = large.Row(y * factor);
    // At factor 2, source pixel x = 3 fills columns 6 and 7.
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) std::fill_n(row + x * factor, factor, bitmap.At(x, y));
    // The block's other rows repeat its first.
    for (int r = 1; r < factor; ++r) std::copy_n(row, large.Width(), large.Row(y * factor + r));
  }
  return large;
}
