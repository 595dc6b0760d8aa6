/*
 * Works out pixel by pixel, in wide integer arithmetic, which pixels a rectangle, ellipse or line
 * covers, and what a bitmap holds once they are painted. The shape functions give each pixel of a
 * RoleMap a role, and Paint then turns roles into colours and a dirty rectangle. Since a pixel has
 * just one role, overlapping parts of a shape are painted once, which matters for pen modes that
 * combine with the ground.
 */
#include "reference_raster.h"

#include <algorithm>
#include <cstdlib>

#include "common/wide_int.h"

namespace reference {

namespace {

using Box = WideRect;

Box Normalise(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return Box::Normalised(x1, y1, x2, y2);
}

// Tests the pixel's centre. Coordinates are doubled to keep the half pixel whole: in a 4 by 4 box,
// pixel (0, 0) gives x = y = -3, and 9 * 16 = 144 > 16 * (16 - 9) = 112, so the corner is out.
bool InEllipse(const Box& b, std::int64_t px, std::int64_t py) {
  if (b.Right <= b.Left || b.Bottom <= b.Top) return false;
  // Also keeps ay below dy, without which the unsigned dy * dy - ay * ay would wrap.
  if (px < b.Left || px >= b.Right || py < b.Top || py >= b.Bottom) return false;
  const Int128 x = 2 * static_cast<Int128>(px) + 1 - (b.Left + b.Right);
  const Int128 y = 2 * static_cast<Int128>(py) + 1 - (b.Top + b.Bottom);
  const UInt128 dx = static_cast<UInt128>(b.Right - b.Left);
  const UInt128 dy = static_cast<UInt128>(b.Bottom - b.Top);
  const UInt128 ax = static_cast<UInt128>(x < 0 ? -x : x);
  const UInt128 ay = static_cast<UInt128>(y < 0 ? -y : y);
  // x^2 dy^2 + y^2 dx^2 <= dx^2 dy^2, rearranged so nothing exceeds 2^128.
  return ax * ax * (dy * dy) <= dx * dx * (dy * dy - ay * ay);
}

}  // namespace

RoleMap RectangleRoles(std::int32_t width, std::int32_t height, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2, std::int64_t penWidth) {
  RoleMap map(width, height);
  const Box b = Normalise(x1, y1, x2, y2);
  const std::int64_t w = std::max<std::int64_t>(penWidth, 1);
  for (std::int64_t y = 0; y < height; ++y) {
    for (std::int64_t x = 0; x < width; ++x) {
      if (x < b.Left || x >= b.Right || y < b.Top || y >= b.Bottom) continue;
      // A box no wider or higher than 2 * w is all outline.
      const bool band = x < b.Left + w || x >= b.Right - w || y < b.Top + w || y >= b.Bottom - w;
      map.At(x, y) = band ? kOutline : kInside;
    }
  }
  return map;
}

RoleMap EllipseRoles(std::int32_t width, std::int32_t height, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                     std::int64_t y2, std::int64_t penWidth) {
  RoleMap map(width, height);
  const Box outer = Normalise(x1, y1, x2, y2);
  const std::int64_t w = std::max<std::int64_t>(penWidth, 1);
  // Not normalised: a thick pen turns this box inside out, InEllipse then rejects every pixel and
  // the whole ellipse is outline.
  const Box inner{outer.Left + w, outer.Top + w, outer.Right - w, outer.Bottom - w};
  for (std::int64_t y = 0; y < height; ++y) {
    for (std::int64_t x = 0; x < width; ++x) {
      if (!InEllipse(outer, x, y)) continue;
      map.At(x, y) = InEllipse(inner, x, y) ? kInside : kOutline;
    }
  }
  return map;
}

RoleMap LineRoles(std::int32_t width, std::int32_t height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1, std::int64_t penWidth, bool dotted) {
  RoleMap map(width, height);
  const std::int64_t w = std::max<std::int64_t>(penWidth, 1);
  const std::int64_t dx = std::abs(x1 - x0);
  const std::int64_t dy = std::abs(y1 - y0);
  const bool xMajor = dx >= dy;
  const std::int64_t n = std::max(dx, dy);
  const std::int64_t a = std::min(dx, dy);
  const std::int64_t sx = x1 < x0 ? -1 : 1;
  const std::int64_t sy = y1 < y0 ? -1 : 1;
  // Only pixels whose stamp can reach the bitmap along the major axis
  // matter; the rest of a huge line is skipped by index arithmetic.
  const std::int64_t start = xMajor ? x0 : y0;
  const std::int64_t step = xMajor ? sx : sy;
  const std::int64_t extent = xMajor ? width : height;
  // Solves start + step * i for the range -w to extent + w. From start 1000 going down, with
  // extent 100 and w 1, i begins at 899.
  std::int64_t iFrom = step > 0 ? -w - start : start - extent - w;
  std::int64_t iTo = step > 0 ? extent + w - start : start + w;
  iFrom = std::max<std::int64_t>(iFrom, 0);
  // The end point is left out. Equal end points give n = 0 and no pass, so the division by n is
  // never reached.
  iTo = std::min(iTo, n - 1);
  for (std::int64_t i = iFrom; i <= iTo; ++i) {
    // Parity counts from the line's start, so clipping doesn't shift the dots.
    if (dotted && w == 1 && i % 2 != 0) continue;
    // round(i * a / n), halves away from the start
    const std::int64_t q =
        static_cast<std::int64_t>((2 * static_cast<Int128>(i) * a + n) / (2 * static_cast<Int128>(n)));
    const std::int64_t px = xMajor ? x0 + sx * i : x0 + sx * q;
    const std::int64_t py = xMajor ? y0 + sy * q : y0 + sy * i;
    // An even width reaches one pixel further right and down: w = 4 covers -1 to 2.
    for (std::int64_t oy = -(w - 1) / 2; oy <= w / 2; ++oy) {
      for (std::int64_t ox = -(w - 1) / 2; ox <= w / 2; ++ox) {
        const std::int64_t x = px + ox;
        const std::int64_t y = py + oy;
        if (x >= 0 && y >= 0 && x < width && y < height) map.At(x, y) = kOutline;
      }
    }
  }
  return map;
}

// The ground must hold at least as many pixels as the map, row after row without gaps.
Expected Paint(const Bitmap& ground, const RoleMap& roles, const TPen& pen, const TBrush& brush) {
  Expected e;
  e.Pixels.assign(ground.Data(), ground.Data() + roles.Roles.size());
  std::int64_t left = roles.Width, top = roles.Height, right = -1, bottom = -1;
  for (std::int64_t y = 0; y < roles.Height; ++y) {
    for (std::int64_t x = 0; x < roles.Width; ++x) {
      const Role r = roles.Roles[static_cast<std::size_t>(y * roles.Width + x)];
      if (r == kNone || (r == kInside && brush.Style == bsClear)) continue;
      const TColor src = r == kOutline ? pen.Color : brush.Color;
      TColor& dst = e.Pixels[static_cast<std::size_t>(y * roles.Width + x)];
      // Only the low 24 bits of any colour are ever stored.
      dst = (pen.Mode == pmCopy ? src : ~(src ^ dst)) & 0xFFFFFF;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  // Right and bottom are exclusive: pixel (3, 5) alone gives 3, 5, 4, 6. With nothing painted,
  // Dirty keeps its initial value.
  if (right >= 0) {
    e.Dirty = {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top), static_cast<std::int32_t>(right + 1),
               static_cast<std::int32_t>(bottom + 1)};
  }
  return e;
}

}  // namespace reference
