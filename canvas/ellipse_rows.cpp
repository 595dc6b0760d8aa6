#include "canvas/ellipse_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "canvas/wide_int.h"

namespace raster {

namespace {

// Up to this size every product below stays under 2^62.
constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 15;

// Stepping from the previous row beyond this many pixels is slower than
// starting again from a floating-point estimate (steep rows of huge
// ellipses).
constexpr int kMaxSteps = 8;

}  // namespace

EllipseRows::EllipseRows(std::int64_t dx, std::int64_t dy)
    : dx_(dx), dy_(dy), parity_((dx + 1) & 1), narrow_(dx <= kNarrowLimit && dy <= kNarrowLimit) {}

std::int64_t EllipseRows::HalfSpan(std::int64_t ay) {
  if (ay < 0 || ay >= dy_) return -1;
  last_ = narrow_ ? Solve<std::uint64_t>(ay) : Solve<u128>(ay);
  haveLast_ = true;
  return last_;
}

std::int64_t EllipseRows::Estimate(std::int64_t ay) const {
  const double e = std::sqrt(static_cast<double>(dy_ - ay) * static_cast<double>(dy_ + ay)) *
                   (static_cast<double>(dx_) / static_cast<double>(dy_));
  std::int64_t x = e >= static_cast<double>(dx_) ? dx_ : static_cast<std::int64_t>(e);
  x = std::clamp<std::int64_t>(x, 0, dx_ - 1);
  if (((x - parity_) & 1) != 0) --x;  // may become -1: the "no pixel" mark
  return x;
}

template <class T>
std::int64_t EllipseRows::Solve(std::int64_t ay) {
  const T dx = static_cast<T>(dx_);
  const T dy = static_cast<T>(dy_);
  const T y = static_cast<T>(ay);
  const T dy2 = dy * dy;
  const T limit = dx * dx * ((dy - y) * (dy + y));
  // x never exceeds dx - 1 here, so x^2 dy^2 stays below 2^128.
  const auto inside = [&](std::int64_t x) {
    const T t = static_cast<T>(x);
    return t * t * dy2 <= limit;
  };
  // Candidates keep the parity of the answer; the one below parity_ is
  // negative and stands for an empty row. Any X >= dx lies outside, and
  // as x keeps the parity of dx + 1, x + 2 <= dx means x + 2 <= dx - 1.
  // Returns false when the step budget runs out first.
  const auto refine = [&](std::int64_t& x, int budget) {
    while (x + 2 <= dx_ && inside(x + 2)) {
      x += 2;
      if (--budget == 0) return false;
    }
    while (x >= parity_ && !inside(x)) {
      x -= 2;
      if (--budget == 0) return false;
    }
    return true;
  };

  std::int64_t x = last_;
  if (haveLast_ && refine(x, kMaxSteps)) return x;
  // The estimate is off by a few units at most, so this ends quickly.
  x = Estimate(ay);
  refine(x, std::numeric_limits<int>::max());
  return x;
}

}  // namespace raster
