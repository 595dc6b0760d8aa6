#pragma once

#include <cstdint>
#include <optional>

#include "canvas/bitmap.h"
#include "canvas/detail/bounds.h"
#include "canvas/detail/ellipse_rows.h"
#include "canvas/geometry.h"
#include "canvas/pen.h"

// Drawing operations on one bitmap. Coordinates are any 32-bit integers;
// whatever falls outside the bitmap is clipped, and no input overflows.
//
// Figures (Rectangle, Ellipse) take a bounding box (x1, y1, x2, y2) in
// either order: it is normalised and covers columns min .. max-1 and rows
// min .. max-1. A box of zero width or height draws nothing. No figure
// paints outside its box.
//  - Pen width w (below 1 counts as 1) gives an outline band w pixels wide
//    lying inside the box. Outlines are always solid, whatever Pen.Style.
//  - Rectangle: the outline is every box pixel with x < L+w, x >= R-w,
//    y < T+w or y >= B-w; the inside is the rest.
//  - Ellipse: a pixel belongs to the ellipse of a box when its centre
//    (px + 0.5, py + 0.5) lies in the ellipse inscribed in the box, the
//    border included, decided in exact integer arithmetic. The inside is
//    the ellipse of the box shrunk by w on each side (none if that box is
//    empty); the outline is the rest of the ellipse.
//  - Outline and inside are disjoint and each pixel is painted at most once,
//    so a second identical pmNotXor call restores every pixel.
//  - The outline takes Pen.Color; the inside takes Brush.Color under
//    bsSolid and is left alone under bsClear.
//
// LineTo paints a line from the pen position to (x, y), leaving out (x, y),
// and moves the pen there; a line to the pen position paints nothing. Along
// the axis of the larger distance (x on a tie) the line has one pixel per
// step; pixel i sits round(i * a / b) steps along the other axis (a and b
// the smaller and larger distance), halves rounded away from the start.
//  - A pen of width w > 1 stamps a w x w square, offsets -(w-1)/2 .. w/2,
//    at every line pixel; the union of the stamps is painted, each pixel
//    once.
//  - psDot (width 1 only; a wider dotted pen draws solid) paints pixels
//    0, 2, 4, ... counted from the start and leaves the odd ones.
//
// Every painted pixel goes through Pen.Mode: pmCopy stores the colour,
// pmNotXor stores ~(colour ^ pixel). Only the low 24 bits of a colour are
// stored; the top byte of every pixel stays zero.
//
// Every operation except MoveTo marks the bounding rectangle of the pixels
// it painted, clipped to the bitmap; an operation that paints nothing marks
// nothing. The display collects the mark with TakeDirty().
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
  void Mark(const PixelRect& rect) { dirty_ = raster::Union(dirty_, rect); }

  Bitmap& bitmap_;
  PixelPoint penPos_{};
  PixelRect dirty_{};
  raster::EllipseSpans ellipseSpans_;
};
