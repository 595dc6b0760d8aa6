#pragma once

#include <cstdint>
#include <memory>

#include "canvas/bitmap.h"
#include "canvas/canvas.h"

// A picture of a given size. It has no bitmap until the first access to its
// canvas, which creates a white bitmap of the size at that moment; later
// accesses return the same canvas with its pen, brush and pen position as
// they were left.
class Picture {
 public:
  Picture(std::int32_t width, std::int32_t height);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Changes the size that the next bitmap creation uses; an existing bitmap
  // keeps its size.
  void SetSize(std::int32_t width, std::int32_t height);

  TCanvas& Canvas();

  bool HasBitmap() const { return bitmap_ != nullptr; }
  // Null before the first canvas access.
  const ::Bitmap* Bitmap() const { return bitmap_.get(); }

  // What the canvas marked since the last call (the whole bitmap right after
  // its creation); empty while there is no bitmap.
  PixelRect TakeDirty();

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::unique_ptr<::Bitmap> bitmap_;
  std::unique_ptr<TCanvas> canvas_;
  bool wholeDirty_ = false;
};
