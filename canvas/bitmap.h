#pragma once

#include <cstdint>
#include <vector>

#include "canvas/color.h"

// A raster of TColor pixels ($00BBGGRR), row after row, no padding. Every
// way out (the screen, PNG, the clipboard, the browser's canvas) converts
// the pixels it takes, through OpaqueArgb.
class Bitmap {
 public:
  Bitmap(std::int32_t width, std::int32_t height, TColor fill);

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }

  bool Contains(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Unchecked access; callers clip first.
  TColor& At(std::int32_t x, std::int32_t y) { return pixels_[Index(x, y)]; }
  TColor At(std::int32_t x, std::int32_t y) const { return pixels_[Index(x, y)]; }

  const TColor* Data() const { return pixels_.data(); }
  TColor* Row(std::int32_t y) { return pixels_.data() + Index(0, y); }

 private:
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  std::int32_t width_;
  std::int32_t height_;
  std::vector<TColor> pixels_;
};
