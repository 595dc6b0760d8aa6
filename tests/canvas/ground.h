#pragma once

#include <cstdint>
#include <vector>

#include "canvas/bitmap.h"
#include "canvas/color.h"

namespace canvas_test {

// A deterministic mix of colours, so that a pixel painted twice or painted
// with the wrong colour shows against its neighbours.
inline void FillMixed(Bitmap& bitmap, std::uint32_t seed = 12345) {
  std::uint32_t s = seed;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
      s = s * 1664525u + 1013904223u;
      bitmap.At(x, y) = (s >> 8) & 0xFFFFFF;
    }
  }
}

inline std::vector<TColor> Snapshot(const Bitmap& bitmap) {
  const std::size_t n = static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height());
  return std::vector<TColor>(bitmap.Data(), bitmap.Data() + n);
}

}  // namespace canvas_test
