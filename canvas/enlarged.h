#pragma once

#include <array>

#include "canvas/bitmap.h"

// The factors a picture is saved at: on a worksheet or a projector a picture
// pixel is a block of factor x factor pixels, its colour unchanged.
inline constexpr std::array<int, 3> kPictureScales{1, 2, 4};

constexpr bool IsPictureScale(int factor) {
  for (const int scale : kPictureScales) {
    if (scale == factor) return true;
  }
  return false;
}

// The bitmap enlarged by a whole factor of 1 or more, nearest neighbour: every pixel
// becomes an exact block of its own colour, nothing blended.
Bitmap Enlarged(const Bitmap& bitmap, int factor);
