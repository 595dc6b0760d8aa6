#pragma once

#include <algorithm>
#include <cstdint>

#include "canvas/color.h"
#include "canvas/pen.h"

namespace raster {

// Only the low 24 bits carry colour; the top byte of every stored pixel
// stays zero, whatever colour a pen or brush was given.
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

// NotXor of count pixels from p (count < 2^31): those at offsets from .. to
// (within -1 .. count) flipped by innerFlip, the rest by outerFlip, and the
// top byte cleared. One pass with no branch per pixel, so the short outline
// runs at either end cost no extra loop.
void FlipBanded(TColor* p, std::int32_t count, std::int32_t from, std::int32_t to, TColor outerFlip, TColor innerFlip);

// Paints count pixels from p, those at offsets innerFirst .. innerLast in
// inner and the rest in outer.
inline void PaintBanded(TColor* p, std::int64_t count, std::int64_t innerFirst, std::int64_t innerLast, TColor outer,
                        TColor inner, TPenMode mode) {
  // A row is shorter than 2^31 pixels and the callers keep the inner
  // offsets within -1 .. count, so 32-bit lanes suffice and the compiler can
  // use vector compares.
  const std::int32_t n = static_cast<std::int32_t>(count);
  const std::int32_t from = static_cast<std::int32_t>(innerFirst);
  const std::int32_t to = static_cast<std::int32_t>(innerLast);
  if (mode == pmCopy) {
    // Plain stores: three fills beat a select per pixel.
    const std::int32_t a = std::clamp(from, 0, n);
    const std::int32_t b = std::clamp(to + 1, a, n);
    std::fill_n(p, a, outer & kColorMask);
    std::fill_n(p + a, b - a, inner & kColorMask);
    std::fill_n(p + b, n - b, outer & kColorMask);
    return;
  }
  FlipBanded(p, n, from, to, ~outer & kColorMask, ~inner & kColorMask);
}

}  // namespace raster
