#include <cstdint>

#include "simulation/soft_extended.h"

namespace {

using namespace soft_extended_detail;

// floor(sqrt(n)) for 2^126 <= n < 2^128, by integer Newton steps from above.
// The remainder n − root² is left in remainder.
std::uint64_t IntegerSqrt(U128 n, U128& remainder) {
  // The tangent of sqrt(t) at t = 9/16 lies above it: sqrt(t) <= t / 1.5 + 3/8,
  // with t the upper word as a fraction; +3 covers the truncations.
  const std::uint64_t slope = (n.Hi / 3) * 2;
  std::uint64_t x = slope + 0x6000000000000003u;
  if (x < slope) x = std::numeric_limits<std::uint64_t>::max();
  // x >= floor(sqrt(n)) throughout. When n.Hi >= x, n >= x·2^64 > x², so x
  // is the root already (and n / x would not fit 64 bits).
  while (n.Hi < x) {
    const std::uint64_t d = DivideWide(n.Hi, n.Lo, x).Quotient;
    const std::uint64_t sum = x + d;
    const std::uint64_t next = (sum >> 1) | (sum < x ? kIntegerBit : 0);
    if (next >= x) break;
    x = next;
  }
  const U128 square = MultiplyWide(x, x);
  const std::uint64_t lo = n.Lo - square.Lo;
  remainder = {n.Hi - square.Hi - (n.Lo < square.Lo ? 1u : 0u), lo};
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
  const U128 n = even ? U128{p.Significand >> 1, p.Significand << 63} : U128{p.Significand, 0};
  const int exponent = (even ? e : e - 1) / 2 + kBias;
  U128 remainder{};
  const std::uint64_t root = IntegerSqrt(n, remainder);
  // A root is never halfway between two neighbours; it lies above the midpoint
  // root + 1/2 exactly when the remainder exceeds root.
  std::uint64_t lo = 0;
  if (remainder.Hi != 0 || remainder.Lo != 0) lo = (remainder.Hi != 0 || remainder.Lo > root) ? kHalf | 1 : 1;
  return RoundAndPack(false, exponent, root, lo);
}
