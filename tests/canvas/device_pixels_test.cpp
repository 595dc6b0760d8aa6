#include "canvas/device_pixels.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Every window pixel its own colour, so that a device pixel taken from a
// neighbour shows.
Bitmap Speckled(std::int32_t width, std::int32_t height) {
  Bitmap bitmap(width, height, clWhite);
  std::mt19937 random(31);
  for (std::int32_t y = 0; y < height; ++y)
    for (std::int32_t x = 0; x < width; ++x) bitmap.At(x, y) = static_cast<TColor>(random() & 0xFFFFFFu);
  return bitmap;
}

// The rule itself, one device pixel at a time: the bitmap pixel of the
// window pixel that holds it.
std::uint32_t Beneath(const Bitmap& bitmap, int originX, int originY, double scale, int x, int y, PixelFormat format) {
  return OpaquePixel(
      bitmap.At(device_pixels::LogicalAt(x, scale) - originX, device_pixels::LogicalAt(y, scale) - originY), format);
}

TEST(DevicePixels, RenderShowsThePixelBeneathEveryDevicePixel) {
  constexpr int kOriginX = 7, kOriginY = 3;  // the bitmap's (0, 0) in window pixels
  const Bitmap bitmap = Speckled(23, 11);
  for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0, 5.0}) {
    const device_pixels::Rect all =
        device_pixels::FromLogical(kOriginX, kOriginY, kOriginX + bitmap.Width(), kOriginY + bitmap.Height(), scale);
    // Whole window pixels, and areas that begin and end inside one.
    const device_pixels::Rect areas[] = {
        all,
        {all.Left + 1, all.Top + 1, all.Right - 1, all.Bottom - 1},
        {all.Left + 5, all.Top + 2, all.Left + 6, all.Top + 9},     // one device column
        {all.Left + 3, all.Bottom - 1, all.Right - 2, all.Bottom},  // one device row
    };
    for (const PixelFormat format : {PixelFormat::Argb32, PixelFormat::Abgr32})
      for (const device_pixels::Rect& area : areas)
        for (const std::size_t extra : {std::size_t{0}, std::size_t{3}}) {  // rows packed, and a wider stride
          const auto width = static_cast<std::size_t>(area.Width());
          const std::size_t stride = extra == 0 ? 0 : width + extra;
          const std::size_t step = width + extra;
          constexpr std::uint32_t kUntouched = 0x5A5A5A5A;
          std::vector<std::uint32_t> out(step * static_cast<std::size_t>(area.Height()), kUntouched);
          device_pixels::Render(bitmap, kOriginX, kOriginY, scale, area, out.data(), stride, format);
          for (int y = area.Top; y < area.Bottom; ++y) {
            const std::uint32_t* row = out.data() + static_cast<std::size_t>(y - area.Top) * step;
            for (int x = area.Left; x < area.Right; ++x)
              ASSERT_EQ(row[x - area.Left], Beneath(bitmap, kOriginX, kOriginY, scale, x, y, format))
                  << "scale " << scale << ", format " << static_cast<int>(format) << ", area from (" << area.Left
                  << ", " << area.Top << "), stride " << stride << ", at (" << x << ", " << y << ")";
            for (std::size_t i = width; i < step; ++i) ASSERT_EQ(row[i], kUntouched) << "past the row, scale " << scale;
          }
        }
  }
}

}  // namespace
