#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "canvas/geometry.h"

namespace raster {

// Grows to the bounding rectangle of the spans painted by one operation;
// the spans are already clipped, so the result fits in 32 bits.
class Bounds {
 public:
  // Columns x0 .. x1 (inclusive) of row y.
  void AddSpan(std::int64_t x0, std::int64_t x1, std::int64_t y) {
    left_ = std::min(left_, x0);
    right_ = std::max(right_, x1);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }
  void AddPoint(std::int64_t x, std::int64_t y) { AddSpan(x, x, y); }

  PixelRect Rect() const {
    if (left_ > right_) return {};
    return {static_cast<std::int32_t>(left_), static_cast<std::int32_t>(top_), static_cast<std::int32_t>(right_ + 1),
            static_cast<std::int32_t>(bottom_ + 1)};
  }

 private:
  std::int64_t left_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t top_ = std::numeric_limits<std::int64_t>::max();
  std::int64_t right_ = std::numeric_limits<std::int64_t>::min();
  std::int64_t bottom_ = std::numeric_limits<std::int64_t>::min();
};

// The union of two rectangles; an empty one adds nothing.
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace raster
