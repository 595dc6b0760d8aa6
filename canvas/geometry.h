#pragma once

#include <algorithm>
#include <cstdint>

// The project's rectangles. Figures, marks and screen boxes are half-open;
// only the friction zone, whose rule includes its borders, is inclusive.

// Columns Left .. Right-1, rows Top .. Bottom-1.
template <typename Int>
struct HalfOpenRect {
  Int Left = 0;
  Int Top = 0;
  Int Right = 0;
  Int Bottom = 0;

  // A figure's box given by two corners in either order.
  static constexpr HalfOpenRect Normalised(Int x1, Int y1, Int x2, Int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }

  constexpr bool Empty() const { return Right <= Left || Bottom <= Top; }
  constexpr Int Width() const { return Right - Left; }
  constexpr Int Height() const { return Bottom - Top; }
  constexpr bool Contains(Int x, Int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  friend constexpr bool operator==(const HalfOpenRect&, const HalfOpenRect&) = default;
};

// A rectangle of the bitmap's 32-bit coordinates.
using PixelRect = HalfOpenRect<std::int32_t>;
// A figure's box widened, so that arithmetic on any 32-bit corners is exact.
using WideRect = HalfOpenRect<std::int64_t>;

// Left .. Right and Top .. Bottom, both borders included.
template <typename Int>
struct InclusiveRect {
  Int Left = 0;
  Int Top = 0;
  Int Right = 0;
  Int Bottom = 0;
  friend constexpr bool operator==(const InclusiveRect&, const InclusiveRect&) = default;
};

struct PixelPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};
