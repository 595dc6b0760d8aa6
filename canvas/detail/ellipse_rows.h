#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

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

// The half spans of the rows of an ellipse and of its inside (the ellipse
// of the box shrunk by the pen width; none when that box is empty), by row
// of the box. A box of a few rows keeps a table of them until the next box
// of another size or pen: the ball's two ellipses a tick are worked out once
// for the run.
class EllipseSpans {
 public:
  void Prepare(std::int64_t dx, std::int64_t dy, std::int64_t w);
  // Rows first .. first + count - 1 of the box; an inside's span is -1 where
  // it has no pixel.
  void Get(std::int64_t first, std::int64_t count, std::int64_t* outer, std::int64_t* inner) const;

 private:
  static constexpr std::int64_t kTableRows = 64;  // the ball's 40, with room to spare

  void Compute(std::int64_t first, std::int64_t count, std::int64_t* outer, std::int64_t* inner) const;

  std::int64_t dx_ = -1;
  std::int64_t dy_ = -1;
  std::int64_t w_ = -1;
  EllipseRows outerRows_{1, 1};
  std::optional<EllipseRows> innerRows_;
  bool tabled_ = false;
  std::array<std::int64_t, kTableRows> outerTable_{};
  std::array<std::int64_t, kTableRows> innerTable_{};
};

}  // namespace raster
