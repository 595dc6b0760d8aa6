#pragma once

#include <cstdint>
#include <optional>

#include "canvas/bitmap.h"
#include "canvas/geometry.h"
#include "canvas/pen.h"

// Drawing operations on one bitmap. Coordinates are any 32-bit integers;
// whatever falls outside the bitmap is clipped. Figures take a bounding box
// (x1, y1, x2, y2) in either order and cover columns min .. max-1 and rows
// min .. max-1. The outline of a figure and its inside are disjoint pixel
// sets, so a figure touches each pixel once and pmNotXor drawing undoes itself.
//
// Every operation except MoveTo marks the pixels it may have changed; the
// display collects the mark with TakeDirty().
class TCanvas {
 public:
  explicit TCanvas(Bitmap& bitmap) : bitmap_(bitmap) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;

  void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
  void MoveTo(std::int32_t x, std::int32_t y);
  void LineTo(std::int32_t x, std::int32_t y);

  // A plain write of one pixel: pen, brush and mode play no part; a position
  // outside the bitmap writes nothing.
  void SetPixel(std::int32_t x, std::int32_t y, TColor color);
  // The pixel's colour, or nothing outside the bitmap.
  std::optional<TColor> Pixel(std::int32_t x, std::int32_t y) const;

  PixelPoint PenPos() const { return penPos_; }

  // The union of everything marked since the last call, clipped to the
  // bitmap; empty when nothing was drawn.
  PixelRect TakeDirty();

 private:
  Bitmap& bitmap_;
  PixelPoint penPos_{};
  PixelRect dirty_{};
};
