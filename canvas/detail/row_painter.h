#pragma once

#include <algorithm>
#include <cstdint>

#include "canvas/bitmap.h"
#include "canvas/detail/bounds.h"
#include "canvas/detail/mix.h"

namespace raster {

// Paints runs of one row, clipped to the bitmap's columns, and remembers
// the bounding rectangle of what it painted. Rows must already be visible.
class RowPainter {
 public:
  RowPainter(Bitmap& bitmap, TPenMode mode) : bitmap_(bitmap), mode_(mode) {}

  // Columns x0 .. x1 inclusive of row y, any 64-bit values.
  void Paint(std::int64_t y, std::int64_t x0, std::int64_t x1, TColor color) {
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, bitmap_.Width() - 1);
    if (x0 > x1) return;
    PaintSpan(bitmap_.Row(static_cast<std::int32_t>(y)) + x0, x1 - x0 + 1, color, mode_);
    bounds_.AddSpan(x0, x1, y);
  }

  // Columns x0 .. x1 of row y in outer, except x2 .. x3 in inner (none
  // when x2 > x3).
  void PaintBanded(std::int64_t y, std::int64_t x0, std::int64_t x1, std::int64_t x2, std::int64_t x3, TColor outer,
                   TColor inner) {
    const std::int64_t from = std::max<std::int64_t>(x0, 0);
    const std::int64_t to = std::min<std::int64_t>(x1, bitmap_.Width() - 1);
    if (from > to) return;
    // Clamped to just outside the run, the offsets fit in 32 bits.
    const std::int64_t innerFrom = std::clamp(x2, from - 1, to + 1) - from;
    const std::int64_t innerTo = std::clamp(x3, from - 1, to + 1) - from;
    raster::PaintBanded(bitmap_.Row(static_cast<std::int32_t>(y)) + from, to - from + 1, innerFrom, innerTo, outer,
                        inner, mode_);
    bounds_.AddSpan(from, to, y);
  }

  PixelRect Painted() const { return bounds_.Rect(); }

 private:
  Bitmap& bitmap_;
  TPenMode mode_;
  Bounds bounds_;
};

// The rows of a box that lie in a bitmap of the given height.
inline std::int64_t FirstVisibleRow(const WideRect& box) { return std::max<std::int64_t>(box.Top, 0); }
inline std::int64_t EndVisibleRow(const WideRect& box, std::int32_t height) {
  return std::min<std::int64_t>(box.Bottom, height);
}

}  // namespace raster
