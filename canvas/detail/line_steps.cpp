/*
 * Maps pixel indices of a line to minor-axis offsets and, in reverse, a coordinate range to the
 * indices that fall in it. WhereX and WhereY choose by the major axis: there the answer is a plain
 * shift, otherwise WhereOffset inverts the rounding.
 */
#include "canvas/detail/line_steps.h"

#include <algorithm>

#include "common/wide_int.h"

namespace raster {

namespace {

// Division truncates towards zero, so an inexact negative quotient drops by one: -5 / 4 gives -1,
// then -2.
Int128 FloorDiv(Int128 n, Int128 d) {  // d > 0
  const Int128 q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

Int128 CeilDiv(Int128 n, Int128 d) {  // d > 0
  return -FloorDiv(-n, d);
}

}  // namespace

// For 32-bit end points 2ia can approach 2^65, hence the 128-bit product.
std::int64_t LineSteps::OffsetAt(std::int64_t i) const {
  return static_cast<std::int64_t>((2 * static_cast<Int128>(i) * minor_ + major_) / (2 * static_cast<Int128>(major_)));
}

std::int64_t LineSteps::RemainderAt(std::int64_t i) const {
  return static_cast<std::int64_t>((2 * static_cast<Int128>(i) * minor_ + major_) % (2 * static_cast<Int128>(major_)));
}

IndexRange LineSteps::WhereX(std::int64_t lo, std::int64_t hi) const {
  return xMajor_ ? WhereMajor(x0_, sx_, lo, hi) : WhereMinor(x0_, sx_, lo, hi);
}

IndexRange LineSteps::WhereY(std::int64_t lo, std::int64_t hi) const {
  return xMajor_ ? WhereMinor(y0_, sy_, lo, hi) : WhereMajor(y0_, sy_, lo, hi);
}

IndexRange LineSteps::WhereMajor(std::int64_t start, int step, std::int64_t lo, std::int64_t hi) const {
  const IndexRange r = step > 0 ? IndexRange{lo - start, hi - start} : IndexRange{start - hi, start - lo};
  return Intersect(r, {0, major_ - 1});
}

IndexRange LineSteps::WhereMinor(std::int64_t start, int step, std::int64_t lo, std::int64_t hi) const {
  return step > 0 ? WhereOffset(lo - start, hi - start) : WhereOffset(start - hi, start - lo);
}

IndexRange LineSteps::WhereOffset(std::int64_t qlo, std::int64_t qhi) const {
  const IndexRange all{0, major_ - 1};
  if (qlo > qhi || qhi < 0 || qlo > minor_) return {};
  // Has to come before the divisions by a2, which would be zero here.
  if (minor_ == 0) return all;  // every pixel has offset 0, which lies in range
  qlo = std::max<std::int64_t>(qlo, 0);
  qhi = std::min(qhi, minor_);
  const Int128 a2 = 2 * static_cast<Int128>(minor_);
  const Int128 b = major_;
  // q(i) >= Q  <=>  2ia + b >= 2bQ;   q(i) <= Q  <=>  2ia < 2bQ + b.
  const Int128 first = qlo == 0 ? 0 : CeilDiv(2 * b * qlo - b, a2);
  // The - 1 makes the strict bound inclusive. With a = 2, b = 5 the offsets are 0 0 1 1 2; for Q =
  // 1, first = ceil(5 / 4) = 2 and last = floor(14 / 4) = 3.
  const Int128 last = FloorDiv(2 * b * qhi + b - 1, a2);
  const IndexRange r{static_cast<std::int64_t>(std::min<Int128>(first, major_)),
                     static_cast<std::int64_t>(std::min<Int128>(last, major_))};
  return Intersect(r, all);
}

}  // namespace raster
