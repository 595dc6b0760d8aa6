#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "canvas/bitmap.h"
#include "canvas/color.h"
#include "canvas/geometry.h"

// Where a picture's pixels land on a scaled screen: nearest neighbour at the
// exact scale factor. Window column L (logical pixels, from the window's
// left edge) covers the device columns Edge(L) .. Edge(L + 1) - 1, rows
// alike. Qt rounds the edges of the rectangles it paints the same way, so
// what a view puts on the screen itself and what Qt paints around it meet
// without a gap or an overlap, at every scale factor.
namespace device_pixels {

using Rect = PixelRect;

// The first device pixel of window pixel `logical`: logical * scale rounded
// half up, as Qt rounds a painted rectangle's edges.
int Edge(int logical, double scale);

// The window pixel whose device pixels hold device pixel `device`.
int LogicalAt(int device, double scale);

// The device pixels of a rectangle of window pixels.
Rect FromLogical(int left, int top, int right, int bottom, double scale);

// Fills `out` with opaque pixels in `format`, `stride` words from one row
// to the next (area's width when 0): each device pixel of `area` shows the
// bitmap pixel beneath it. The bitmap's pixel (0, 0) is window pixel
// (originX, originY); `area` must lie within the bitmap's device pixels.
void Render(const Bitmap& bitmap, int originX, int originY, double scale, const Rect& area, std::uint32_t* out,
            std::size_t stride = 0, PixelFormat format = PixelFormat::Argb32);

// Hands `area` to `use` in strips of whole window rows, as many as fit in
// `targetBytes` of pixels but at least one, so that a screen that has taken
// some strips and not yet the rest never shows a window pixel half updated.
// Only a window row of more than `maxBytes` is split into device rows.
template <typename Use>
void ForEachStrip(const Rect& area, double scale, std::size_t targetBytes, std::size_t maxBytes, Use use) {
  if (area.Empty()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(area.Width()) * 4;
  // No window row has more device rows than this.
  const auto deviceRowsPerRow = static_cast<std::size_t>(std::ceil(scale));
  if (rowBytes * deviceRowsPerRow > maxBytes) {
    const int rows = static_cast<int>(std::max<std::size_t>(1, maxBytes / rowBytes));
    for (int top = area.Top; top < area.Bottom; top += rows)
      use(Rect{area.Left, top, area.Right, std::min(area.Bottom, top + rows)});
    return;
  }
  const int rows = static_cast<int>(std::max<std::size_t>(1, targetBytes / (rowBytes * deviceRowsPerRow)));
  int logical = LogicalAt(area.Top, scale);
  for (int top = area.Top; top < area.Bottom;) {
    logical += rows;
    const int bottom = std::min(area.Bottom, Edge(logical, scale));
    use(Rect{area.Left, top, area.Right, bottom});
    top = bottom;
  }
}

}  // namespace device_pixels
