/*
 * Clamps negative sizes to zero, so such a bitmap holds no pixels.
 */
#include "canvas/bitmap.h"

Bitmap::Bitmap(std::int32_t width, std::int32_t height, TColor fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}
