#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace raster {

// The rows of the ellipse inscribed in a box dx wide and dy high (both at
// least 1). Work in doubled coordinates from the box centre: a pixel column
// px of a box from L to R sits at X = 2px + 1 - (L + R), a row likewise at Y.
// The pixel belongs to the ellipse when X^2 dy^2 + Y^2 dx^2 <= dx^2 dy^2,
// decided in exact integers so the shape is symmetric and the same however
// it is clipped. (Equality never occurs: X and Y have the parities of
// dx + 1 and dy + 1, which rules it out.)
class EllipseRows {
 public:
  EllipseRows(std::int64_t dx, std::int64_t dy);

  // The largest |X| of a pixel of the row at doubled distance ay = |Y| from
  // the centre, or a negative value when that row holds no pixel. The row's
  // pixels are then X = -result .. result in steps of 2.
  std::int64_t HalfSpan(std::int64_t ay) const {
    if (ay < 0 || ay >= dy_) return -1;
    return narrow_ ? NarrowHalfSpan(ay) : WideHalfSpan(ay);
  }

 private:
  // A floating-point guess, off by less than one unit, with the parity of
  // the answer; -1 or -2 when it is below every candidate.
  std::int64_t Estimate(std::int64_t ay) const {
    const double e = std::sqrt(static_cast<double>(dy_ - ay) * static_cast<double>(dy_ + ay)) * ratio_;
    std::int64_t x = e >= static_cast<double>(dx_) ? dx_ - 1 : static_cast<std::int64_t>(e);
    return x - ((x - parity_) & 1);
  }

  // Small boxes, the ball's among them: every product fits in 64 bits and
  // the estimate needs at most one step either way, taken without a loop.
  std::int64_t NarrowHalfSpan(std::int64_t ay) const {
    const std::uint64_t y = static_cast<std::uint64_t>(ay);
    const std::uint64_t limit = dx2_ * (dy2_ - y * y);
    const auto inside = [&](std::int64_t x) {
      const std::uint64_t t = static_cast<std::uint64_t>(x);
      return t * t * dy2_ <= limit;
    };
    std::int64_t x = Estimate(ay);
    if (inside(x + 2)) x += 2;
    if (x >= parity_ && !inside(x)) x -= 2;
    return x;
  }

  std::int64_t WideHalfSpan(std::int64_t ay) const;

  std::int64_t dx_;
  std::int64_t dy_;
  std::int64_t parity_;  // X of every pixel has the parity of dx + 1
  bool narrow_;
  std::uint64_t dx2_ = 0;  // dx^2 and dy^2, for narrow boxes only
  std::uint64_t dy2_ = 0;
  double ratio_;  // dx / dy
};

// The half spans of every row of an ellipse and of its inside (the ellipse
// of the box shrunk by the pen width), row 0 at the box's top, for the last
// box size asked for: the ball's ellipse, drawn twice a tick, is worked out
// once for the run.
class EllipseSpanCache {
 public:
  // Boxes up to this height are kept.
  static constexpr std::int64_t kMaxRows = 1024;

  // The spans for a box dx x dy with pen width w; the inside's are -1 when
  // the shrunk box is empty. dy <= kMaxRows.
  void Prepare(std::int64_t dx, std::int64_t dy, std::int64_t w);
  std::int64_t Outer(std::int64_t row) const { return outer_[static_cast<std::size_t>(row)]; }
  std::int64_t Inner(std::int64_t row) const { return inner_[static_cast<std::size_t>(row)]; }

 private:
  std::int64_t dx_ = -1;
  std::int64_t dy_ = -1;
  std::int64_t w_ = -1;
  std::vector<std::int64_t> outer_;
  std::vector<std::int64_t> inner_;
};

}  // namespace raster
