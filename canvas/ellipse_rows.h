#pragma once

#include <cstdint>

namespace raster {

// The rows of the ellipse inscribed in a box dx wide and dy high (both at
// least 1). Work in doubled coordinates from the box centre: a pixel column
// px of a box from L to R sits at X = 2px + 1 - (L + R), a row likewise at Y.
// The pixel belongs to the ellipse when X^2 dy^2 + Y^2 dx^2 <= dx^2 dy^2,
// decided in exact integers so the shape is symmetric and the same however
// it is clipped.
class EllipseRows {
 public:
  EllipseRows(std::int64_t dx, std::int64_t dy);

  // The largest |X| of a pixel of the row at doubled distance ay = |Y| from
  // the centre, or a negative value when that row holds no pixel. The row's
  // pixels are then X = -result .. result in steps of 2. Successive calls
  // for neighbouring rows are cheap: each starts from the previous answer.
  std::int64_t HalfSpan(std::int64_t ay);

 private:
  template <class T>
  std::int64_t Solve(std::int64_t ay);
  std::int64_t Estimate(std::int64_t ay) const;

  std::int64_t dx_;
  std::int64_t dy_;
  std::int64_t parity_;  // X of every pixel has the parity of dx + 1
  bool narrow_;          // all products fit in 64 bits
  bool haveLast_ = false;
  std::int64_t last_ = 0;
};

}  // namespace raster
