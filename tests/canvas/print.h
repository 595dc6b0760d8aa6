#pragma once

#include <ostream>

#include "canvas/geometry.h"

// Readable failure messages for rectangles and points.
inline void PrintTo(const PixelRect& r, std::ostream* os) {
  *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}
inline void PrintTo(const PixelPoint& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }
