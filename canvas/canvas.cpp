// Placeholder until the rasteriser lands.
#include "canvas/canvas.h"

void TCanvas::Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void TCanvas::Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void TCanvas::MoveTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
void TCanvas::LineTo(std::int32_t x, std::int32_t y) { penPos_ = {x, y}; }
void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
  if (bitmap_.Contains(x, y)) bitmap_.At(x, y) = color;
}
std::optional<TColor> TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (!bitmap_.Contains(x, y)) return std::nullopt;
  return bitmap_.At(x, y);
}
PixelRect TCanvas::TakeDirty() {
  PixelRect r = dirty_;
  dirty_ = {};
  return r;
}
