#pragma once

#include <cstdint>

namespace raster {

// A closed range of indices or offsets; empty when First > Last.
struct IndexRange {
  std::int64_t First = 0;
  std::int64_t Last = -1;

  bool Empty() const { return First > Last; }
};

inline IndexRange Intersect(IndexRange a, IndexRange b) {
  return {a.First > b.First ? a.First : b.First, a.Last < b.Last ? a.Last : b.Last};
}

// The pixels of a line from (x0, y0) towards (x1, y1), the end point left
// out. The axis with the larger distance is the major one (x on a tie);
// pixel i (0 .. Count()-1) lies i steps along the major axis and
// q(i) = round(i * a / b) steps along the minor one, a and b being the
// minor and major distances and halves rounded away from the start. Every
// method works in exact integers, so any 32-bit end points are safe and a
// clipped line shows exactly the pixels of the whole one.
class LineSteps {
 public:
  LineSteps(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
      : x0_(x0), y0_(y0), sx_(x1 < x0 ? -1 : 1), sy_(y1 < y0 ? -1 : 1) {
    const std::int64_t dx = x1 < x0 ? x0 - x1 : x1 - x0;
    const std::int64_t dy = y1 < y0 ? y0 - y1 : y1 - y0;
    xMajor_ = dx >= dy;
    major_ = xMajor_ ? dx : dy;
    minor_ = xMajor_ ? dy : dx;
  }

  std::int64_t Count() const { return major_; }
  bool XMajor() const { return xMajor_; }

  std::int64_t X(std::int64_t i) const { return x0_ + sx_ * (xMajor_ ? i : Offset(i)); }
  std::int64_t Y(std::int64_t i) const { return y0_ + sy_ * (xMajor_ ? Offset(i) : i); }

  // The indices of the pixels whose x (or y) lies in [lo, hi].
  IndexRange WhereX(std::int64_t lo, std::int64_t hi) const;
  IndexRange WhereY(std::int64_t lo, std::int64_t hi) const;

  // For stepping pixel by pixel from index i: the minor offset q(i) and
  // the remainder r(i) = (2 i a + b) mod 2b. The next pixel moves one step
  // along the minor axis exactly when r(i) + 2a >= 2b, and then
  // r(i + 1) = r(i) + 2a - 2b, else r(i) + 2a.
  std::int64_t Offset(std::int64_t i) const { return minor_ == 0 || i == 0 ? 0 : OffsetAt(i); }
  std::int64_t Remainder(std::int64_t i) const { return i == 0 ? major_ : RemainderAt(i); }
  std::int64_t MinorDistance() const { return minor_; }
  std::int64_t MajorDistance() const { return major_; }
  int StepX() const { return sx_; }
  int StepY() const { return sy_; }

 private:
  std::int64_t OffsetAt(std::int64_t i) const;
  std::int64_t RemainderAt(std::int64_t i) const;
  IndexRange WhereMajor(std::int64_t start, int step, std::int64_t lo, std::int64_t hi) const;
  IndexRange WhereMinor(std::int64_t start, int step, std::int64_t lo, std::int64_t hi) const;
  IndexRange WhereOffset(std::int64_t qlo, std::int64_t qhi) const;

  std::int64_t x0_;
  std::int64_t y0_;
  int sx_;
  int sy_;
  bool xMajor_;
  std::int64_t major_;  // b, also the pixel count
  std::int64_t minor_;  // a <= b
};

}  // namespace raster
