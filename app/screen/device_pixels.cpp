/*
 * Maps logical pixels to device pixels and draws a bitmap at that scale without blending. All
 * conversions go through Edge, so neighbouring areas meet without gap or overlap.
 */
#include "app/screen/device_pixels.h"

#include <cmath>

namespace device_pixels {

// Halves round up: at scale 1.5, edges 0, 1 and 2 fall on 0, 2 and 3, so pixel 0 is two device
// pixels wide and pixel 1 only one.
int Edge(int logical, double scale) { return static_cast<int>(std::floor(static_cast<double>(logical) * scale + 0.5)); }

// Inverse of Edge for a positive scale. Device pixel 1 at scale 1.5 is first estimated as 1, but
// Edge(1) = 2 lies beyond it, so the result is 0.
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

// The origin is in logical pixels, the area in device pixels. The area must lie within the placed
// bitmap, and out needs room for its width times height, filled row by row without padding.
void Render(const Bitmap& bitmap, int originX, int originY, double scale, const Rect& area, std::uint32_t* out) {
  if (area.Empty()) return;
  const std::size_t stride = static_cast<std::size_t>(bitmap.Width());
  if (scale == 1) {  // every tick on an unscaled screen: a plain conversion
    for (int y = area.Top; y < area.Bottom; ++y) {
      const TColor* from = bitmap.Data() + static_cast<std::size_t>(y - originY) * stride;
      for (int x = area.Left; x < area.Right; ++x) *out++ = OpaqueArgb(from[x - originX]);
    }
    return;
  }
  // Source column of each device column, found once for all rows.
  std::vector<std::int32_t> columns(static_cast<std::size_t>(area.Width()));
  int logical = LogicalAt(area.Left, scale);
  for (int x = area.Left; x < area.Right; ++x) {
    while (Edge(logical + 1, scale) <= x) ++logical;
    // At scale 2 with originX 10, device column 25 belongs to logical 12 and so reads bitmap
    // column 2.
    columns[static_cast<std::size_t>(x - area.Left)] = logical - originX;
  }
  int row = LogicalAt(area.Top, scale);
  for (int y = area.Top; y < area.Bottom; ++y) {
    while (Edge(row + 1, scale) <= y) ++row;
    const TColor* from = bitmap.Data() + static_cast<std::size_t>(row - originY) * stride;
    for (const std::int32_t column : columns) *out++ = OpaqueArgb(from[column]);
  }
}

}  // namespace device_pixels
