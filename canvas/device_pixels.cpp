#include "canvas/device_pixels.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "canvas/color.h"

namespace device_pixels {

int Edge(int logical, double scale) { return static_cast<int>(std::floor(static_cast<double>(logical) * scale + 0.5)); }

int LogicalAt(int device, double scale) {
  // The estimate is off by at most one; the edges decide.
  int logical = static_cast<int>(std::floor((device + 0.5) / scale));
  while (Edge(logical, scale) > device) --logical;
  while (Edge(logical + 1, scale) <= device) ++logical;
  return logical;
}

Rect FromLogical(int left, int top, int right, int bottom, double scale) {
  return {Edge(left, scale), Edge(top, scale), Edge(right, scale), Edge(bottom, scale)};
}

namespace {

template <PixelFormat format>
void RenderAs(const Bitmap& bitmap, int originX, int originY, double scale, const Rect& area, std::uint32_t* out,
              std::size_t stride) {
  if (area.Empty()) return;
  const std::size_t width = static_cast<std::size_t>(area.Width());
  const std::size_t skip = stride == 0 ? 0 : stride - width;
  const std::size_t bitmapStride = static_cast<std::size_t>(bitmap.Width());
  if (scale == 1) {  // every tick on an unscaled screen: a plain conversion
    for (int y = area.Top; y < area.Bottom; ++y, out += width + skip) {
      const TColor* from = bitmap.Data() + static_cast<std::size_t>(y - originY) * bitmapStride;
      OpaquePixelRow(from + (area.Left - originX), width, out, format);
    }
    return;
  }
  // Source column of each device column, found once for all rows.
  std::vector<std::int32_t> sourceColumns(width);
  int logical = LogicalAt(area.Left, scale);
  for (int x = area.Left; x < area.Right; ++x) {
    while (Edge(logical + 1, scale) <= x) ++logical;
    sourceColumns[static_cast<std::size_t>(x - area.Left)] = logical - originX;
  }
  const std::int32_t* const columns = sourceColumns.data();
  const std::uint32_t* previous = nullptr;
  int row = LogicalAt(area.Top, scale);
  for (int y = area.Top; y < area.Bottom; ++y, out += width + skip) {
    if (previous != nullptr && Edge(row + 1, scale) > y) {
      // Another device row of the same window row: the same pixels.
      std::memcpy(out, previous, width * sizeof *out);
      continue;
    }
    while (Edge(row + 1, scale) <= y) ++row;
    const TColor* from = bitmap.Data() + static_cast<std::size_t>(row - originY) * bitmapStride;
    for (std::size_t i = 0; i < width; ++i) out[i] = OpaquePixel(from[columns[i]], format);
    previous = out;
  }
}

}  // namespace

void Render(const Bitmap& bitmap, int originX, int originY, double scale, const Rect& area, std::uint32_t* out,
            std::size_t stride, PixelFormat format) {
  // The format is chosen once per call, not per pixel.
  if (format == PixelFormat::Abgr32)
    return RenderAs<PixelFormat::Abgr32>(bitmap, originX, originY, scale, area, out, stride);
  RenderAs<PixelFormat::Argb32>(bitmap, originX, originY, scale, area, out, stride);
}

}  // namespace device_pixels
