/*
 * Holds the canvas's single-pixel access, the pen move and the handing over of the dirty
 * rectangle.
 */
#include "canvas/canvas.h"

#include "canvas/detail/bounds.h"
#include "canvas/detail/mix.h"

void TCanvas::MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
  if (!bitmap_.Contains(x, y)) return;
  bitmap_.At(x, y) = color & raster::kColorMask;
  // Right and bottom are exclusive: pixel (3, 4) marks {3, 4, 4, 5}.
  Mark({x, y, x + 1, y + 1});
}

std::optional<TColor> TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (!bitmap_.Contains(x, y)) return std::nullopt;
  return bitmap_.At(x, y);
}

PixelRect TCanvas::TakeDirty() {
  const PixelRect r = dirty_;
  dirty_ = {};
  return r;
}
