#pragma once

#include <algorithm>
#include <cstdint>

#include "canvas/bitmap.h"
#include "canvas/bounds.h"
#include "canvas/mix.h"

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

// A bounding box normalised to left <= right, top <= bottom, half-open.
struct Box {
  std::int64_t Left;
  std::int64_t Top;
  std::int64_t Right;
  std::int64_t Bottom;

  static Box Normalised(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  bool Empty() const { return Left == Right || Top == Bottom; }
  // The box's rows that lie in a bitmap of the given height.
  std::int64_t FirstVisibleRow() const { return std::max<std::int64_t>(Top, 0); }
  std::int64_t EndVisibleRow(std::int32_t height) const { return std::min<std::int64_t>(Bottom, height); }
};

}  // namespace raster
