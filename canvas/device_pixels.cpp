#include "canvas/device_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

// One device row at a whole factor: each window pixel's colour converted
// once and repeated for its device columns. `from` is the window pixel that
// holds the row's first device column, of which `skip` columns lie left of
// the row. kFactor, where not 0, is `factor` known to the compiler.
template <PixelFormat format, int kFactor>
void RepeatColumns(const TColor* from, int skip, int factor, std::size_t width, std::uint32_t* out) {
  const std::ptrdiff_t f = kFactor != 0 ? kFactor : factor;
  std::uint32_t* const end = out + width;
  const auto fill = [&](std::ptrdiff_t count) {
    const std::uint32_t pixel = OpaquePixel(*from++, format);
    for (std::ptrdiff_t i = 0; i < count; ++i) out[i] = pixel;
    out += count;
  };
  if (skip != 0) fill(std::min<std::ptrdiff_t>(f - skip, end - out));
  while (end - out >= f) fill(f);
  if (out < end) fill(end - out);
}

template <PixelFormat format>
void RepeatColumns(const TColor* from, int skip, int factor, std::size_t width, std::uint32_t* out) {
  // The common projector factors with their runs unrolled.
  if (factor == 2) return RepeatColumns<format, 2>(from, skip, factor, width, out);
  if (factor == 3) return RepeatColumns<format, 3>(from, skip, factor, width, out);
  RepeatColumns<format, 0>(from, skip, factor, width, out);
}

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
  const int firstColumn = LogicalAt(area.Left, scale);
  // At a whole factor every window pixel is `factor` device columns wide.
  const int factor = scale == std::floor(scale) ? static_cast<int>(scale) : 0;
  // Otherwise: the source column of each device column, found once for all rows.
  std::vector<std::int32_t> sourceColumns(factor != 0 ? 0 : width);
  for (int x = area.Left, logical = firstColumn; factor == 0 && x < area.Right; ++x) {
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
    if (factor != 0) {
      RepeatColumns<format>(from + (firstColumn - originX), area.Left - Edge(firstColumn, scale), factor, width, out);
    } else {
      for (std::size_t i = 0; i < width; ++i) out[i] = OpaquePixel(from[columns[i]], format);
    }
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
