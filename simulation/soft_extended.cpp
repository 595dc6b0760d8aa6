#include <cmath>
#include <cstdint>

#include "simulation/soft_extended_arithmetic.h"

namespace {

using namespace soft_extended_detail;

// floor(sqrt(n)) for 2^126 <= n < 2^128. The remainder n − root² is left
// in remainder.
std::uint64_t IntegerSqrt(TwoWords n, TwoWords& remainder) {
  // The double root of the upper word is within 2^12 of sqrt(n) (two
  // roundings to 53 bits of a 64-bit root, and the lower word moves the root
  // by less than 1). Adding 2^16, exact in that binade, puts x above the root
  // and so above n.Hi: n / x fits 64 bits.
  const double estimate = std::sqrt(static_cast<double>(n.Hi)) * 0x1p32 + 0x1p16;
  std::uint64_t x = estimate < 0x1p64 ? static_cast<std::uint64_t>(estimate) : ~std::uint64_t{0};
  // One integer Newton step. It never falls below floor(sqrt(n)), the mean of
  // x and n / x being at least the root, and it overshoots sqrt(n) by at most
  // (x − sqrt(n))² / 2x < 2^−30: the root or one above it, which the squares
  // below correct. Only when x has been capped at 2^64 − 1 can n.Hi reach it;
  // x is the root then.
  if (n.Hi < x) {
    const std::uint64_t d = DivideWide(n.Hi, n.Lo, x).Quotient;
    const std::uint64_t sum = x + d;
    x = (sum >> 1) | (sum < x ? kIntegerBit : 0);
  }
  const UInt128 value = (static_cast<UInt128>(n.Hi) << 64) | n.Lo;
  UInt128 square = static_cast<UInt128>(x) * x;
  while (square > value) {
    --x;
    square = static_cast<UInt128>(x) * x;
  }
  const UInt128 rest = value - square;
  remainder = {static_cast<std::uint64_t>(rest >> 64), static_cast<std::uint64_t>(rest)};
  return x;
}

}  // namespace

SoftExtended Sqrt(SoftExtended x) {
  const Parts p = Decode(x);
  if (p.Kind == Class::NaN) return Quiet(x);
  if (p.Kind == Class::Zero) return x;
  if (p.Negative) return DefaultNaN();
  if (p.Kind == Class::Infinite) return x;

  // value = significand / 2^63 × 2^e. With e even the root of
  // significand · 2^63 carries 64 bits; with e odd that of significand · 2^64.
  const int e = p.Exponent - kBias;
  const bool even = (e & 1) == 0;
  const TwoWords n = even ? TwoWords{p.Significand >> 1, p.Significand << 63} : TwoWords{p.Significand, 0};
  const int exponent = (even ? e : e - 1) / 2 + kBias;
  TwoWords remainder{};
  const std::uint64_t root = IntegerSqrt(n, remainder);
  // A root is never halfway between two neighbours; it lies above the midpoint
  // root + 1/2 exactly when the remainder exceeds root.
  std::uint64_t lo = 0;
  if (remainder.Hi != 0 || remainder.Lo != 0) lo = (remainder.Hi != 0 || remainder.Lo > root) ? kHalf | 1 : 1;
  return RoundAndPack(false, exponent, root, lo);
}
