/*
 * Holds one drawing as a value that can be both painted and predicted. Draw sends a Call to the
 * canvas, ReferenceRoles hands the same corners to the pixel model. Pen and brush are not part of
 * a Call, so set them before Draw and pass the same pen to ReferenceRoles.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "canvas/canvas.h"
#include "reference_raster.h"

namespace canvas_test {

enum class Shape { kRectangle, kEllipse, kLine };

inline const char* ShapeName(Shape s) {
  switch (s) {
    case Shape::kRectangle:
      return "Rectangle";
    case Shape::kEllipse:
      return "Ellipse";
    case Shape::kLine:
      return "Line";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}
inline void PrintTo(Shape s, std::ostream* os) { *os << ShapeName(s); }

// One drawing call: a figure's box, or a line from (X1, Y1) to (X2, Y2).
struct Call {
  Shape What;
  std::int32_t X1, Y1, X2, Y2;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c) {
  return os << ShapeName(c.What) << "(" << c.X1 << ", " << c.Y1 << ", " << c.X2 << ", " << c.Y2 << ")";
}

inline void Draw(TCanvas& canvas, const Call& c) {
  switch (c.What) {
    case Shape::kRectangle:
      canvas.Rectangle(c.X1, c.Y1, c.X2, c.Y2);
      break;
    case Shape::kEllipse:
      canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2);
      break;
    case Shape::kLine:
      // LineTo starts at the pen position, so it must be set first.
      canvas.MoveTo(c.X1, c.Y1);
      canvas.LineTo(c.X2, c.Y2);
      break;
  }
}

inline reference::RoleMap ReferenceRoles(std::int32_t width, std::int32_t height, const Call& c, const TPen& pen) {
  switch (c.What) {
    case Shape::kRectangle:
      return reference::RectangleRoles(width, height, c.X1, c.Y1, c.X2, c.Y2, pen.Width);
    case Shape::kEllipse:
      return reference::EllipseRoles(width, height, c.X1, c.Y1, c.X2, c.Y2, pen.Width);
    case Shape::kLine:
      break;
  }
  // Only lines pass on the dotted style; box outlines stay solid.
  return reference::LineRoles(width, height, c.X1, c.Y1, c.X2, c.Y2, pen.Width, pen.Style == psDot);
}

}  // namespace canvas_test
