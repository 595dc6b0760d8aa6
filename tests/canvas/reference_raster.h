#pragma once

#include <cstdint>
#include <vector>

#include "canvas/bitmap.h"
#include "canvas/geometry.h"
#include "canvas/pen.h"

// Slow models of what each operation paints, evaluated pixel by pixel
// straight from the drawing rules, to hold the stepping rasteriser against.
namespace reference {

enum Role : std::uint8_t { kNone = 0, kOutline = 1, kInside = 2 };

// One role per bitmap pixel, row after row.
struct RoleMap {
  std::int32_t Width;
  std::int32_t Height;
  std::vector<Role> Roles;

  RoleMap(std::int32_t width, std::int32_t height)
      : Width(width),
        Height(height),
        Roles(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kNone) {}
  Role& At(std::int64_t x, std::int64_t y) { return Roles[static_cast<std::size_t>(y * Width + x)]; }
};

RoleMap RectangleRoles(std::int32_t width, std::int32_t height, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                       std::int64_t y2, std::int64_t penWidth);
RoleMap EllipseRoles(std::int32_t width, std::int32_t height, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                     std::int64_t y2, std::int64_t penWidth);
// Pixels of a line (as outline), dotted only for pen width 1.
RoleMap LineRoles(std::int32_t width, std::int32_t height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                  std::int64_t y1, std::int64_t penWidth, bool dotted);

// What the bitmap should hold after painting the roles once each, and the
// bounding rectangle of the pixels painted.
struct Expected {
  std::vector<TColor> Pixels;
  PixelRect Dirty;
};
Expected Paint(const Bitmap& ground, const RoleMap& roles, const TPen& pen, const TBrush& brush);

}  // namespace reference
