#pragma once

#include <algorithm>
#include <cstdint>

#include "canvas/color.h"
#include "canvas/pen.h"

namespace raster {

// Only the low 24 bits carry colour; the top byte of every stored pixel
// stays zero so the display can take the raster as it is.
inline constexpr TColor kColorMask = 0xFFFFFF;

// Paints count pixels from p on through the mix mode. NotXor turns each
// pixel into ~(src ^ dest), which is dest ^ ~src: one xor with a constant,
// so painting the same span twice gives the old pixels back.
inline void PaintSpan(TColor* p, std::int64_t count, TColor color, TPenMode mode) {
  if (mode == pmCopy) {
    std::fill_n(p, count, color & kColorMask);
    return;
  }
  const TColor flip = ~color & kColorMask;
  for (std::int64_t i = 0; i < count; ++i) p[i] = (p[i] ^ flip) & kColorMask;
}

inline void PaintPixel(TColor& p, TColor color, TPenMode mode) {
  p = mode == pmCopy ? color & kColorMask : (~(color ^ p)) & kColorMask;
}

}  // namespace raster
