#include "canvas/detail/ellipse_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/wide_int.h"

namespace raster {

namespace {

// Up to this size x^2 dy^2 stays below 2^62 for every x tried.
constexpr std::int64_t kNarrowLimit = std::int64_t{1} << 15;

}  // namespace

EllipseRows::EllipseRows(std::int64_t dx, std::int64_t dy)
    : dx_(dx),
      dy_(dy),
      parity_((dx + 1) & 1),
      narrow_(dx <= kNarrowLimit && dy <= kNarrowLimit),
      ratio_(static_cast<double>(dx) / static_cast<double>(dy)) {
  if (narrow_) {
    dx2_ = static_cast<std::uint64_t>(dx * dx);
    dy2_ = static_cast<std::uint64_t>(dy * dy);
  }
}

std::int64_t EllipseRows::WideHalfSpan(std::int64_t ay) const {
  const UInt128 dx = static_cast<UInt128>(dx_);
  const UInt128 dy = static_cast<UInt128>(dy_);
  const UInt128 y = static_cast<UInt128>(ay);
  const UInt128 dy2 = dy * dy;
  const UInt128 limit = dx * dx * (dy2 - y * y);
  // x stays below dx + 2 <= 2^32 + 1, so x^2 dy^2 fits in 128 bits.
  const auto inside = [&](std::int64_t x) {
    const UInt128 t = static_cast<UInt128>(x);
    return t * t * dy2 <= limit;
  };
  // The estimate is close; the loops only absorb its rounding. As x keeps
  // the parity of dx + 1, x + 2 <= dx means x + 2 < dx: a wider x lies
  // outside anyway.
  std::int64_t x = Estimate(ay);
  while (x + 2 <= dx_ && inside(x + 2)) x += 2;
  while (x >= parity_ && !inside(x)) x -= 2;
  return x;
}

void EllipseSpans::Prepare(std::int64_t dx, std::int64_t dy, std::int64_t w) {
  if (dx == dx_ && dy == dy_ && w == w_) return;
  dx_ = dx;
  dy_ = dy;
  w_ = w;
  outerRows_ = EllipseRows(dx, dy);
  innerRows_.reset();
  if (dx > 2 * w && dy > 2 * w) innerRows_.emplace(dx - 2 * w, dy - 2 * w);
  tabled_ = false;
  if (dy <= kTableRows) {
    Compute(0, dy, outerTable_.data(), innerTable_.data());
    tabled_ = true;
  }
}

void EllipseSpans::Get(std::int64_t first, std::int64_t count, std::int64_t* outer, std::int64_t* inner) const {
  if (!tabled_) return Compute(first, count, outer, inner);
  std::copy_n(outerTable_.begin() + first, count, outer);
  std::copy_n(innerTable_.begin() + first, count, inner);
}

void EllipseSpans::Compute(std::int64_t first, std::int64_t count, std::int64_t* outer, std::int64_t* inner) const {
  // The shrunk box has the same centre, so it shares the doubled row
  // offsets of the outer one.
  for (std::int64_t k = 0; k < count; ++k) {
    const std::int64_t ay = std::abs(2 * (first + k) - (dy_ - 1));
    outer[k] = outerRows_.HalfSpan(ay);
    inner[k] = innerRows_ ? innerRows_->HalfSpan(ay) : -1;
  }
}

}  // namespace raster
