#pragma once

#include <cstdint>
#include <vector>

#include "canvas/bitmap.h"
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

// Fills `out` (area's width times height, row after row) with 0xFFRRGGBB:
// each device pixel of `area` shows the bitmap pixel beneath it. The
// bitmap's pixel (0, 0) is window pixel (originX, originY); `area` must lie
// within the bitmap's device pixels.
void Render(const Bitmap& bitmap, int originX, int originY, double scale, const Rect& area, std::uint32_t* out);

}  // namespace device_pixels
