#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "simulation/soft_extended_arithmetic.h"

// The model computes in 80-bit extended precision: 64-bit significand, to
// nearest, ties to even, and rounds into a 32-bit field only where it stores
// one. Where long double is that type (x86-64 with GCC or Clang) the hardware
// does the work; everywhere else SoftExtended gives the same bits. Building
// with SPIELFELD_SOFT_EXTENDED takes the software type on x86-64 as well.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define SPIELFELD_LONG_DOUBLE_IS_X87 1
#else
#define SPIELFELD_LONG_DOUBLE_IS_X87 0
#endif
#if SPIELFELD_LONG_DOUBLE_IS_X87 && !defined(SPIELFELD_SOFT_EXTENDED)
#define SPIELFELD_NATIVE_EXTENDED 1
#else
#define SPIELFELD_NATIVE_EXTENDED 0
#endif

#if SPIELFELD_LONG_DOUBLE_IS_X87
// The nearest integer, ties to the even neighbour. Values beyond the 32-bit
// range saturate and NaN gives 0, so no input can lead to undefined behaviour.
// Also built with the software type, whose Round is compared with it.
// Inline: a run calls it several times a tick.
inline std::int32_t Round(long double e) {
  if (std::isnan(e)) return 0;
  // rintl follows the current rounding mode, which the program never leaves:
  // to nearest, ties to even. It is one instruction, where nearbyintl saves
  // and restores the floating-point environment around it; std::round would
  // send ties away from zero.
  const long double r = std::rintl(e);
  constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
  if (r >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (r <= kMin) return std::numeric_limits<std::int32_t>::min();
  // Whole and inside the 32-bit range, r is exact as a double, whose
  // conversion needs no switch of the x87's rounding mode.
  return static_cast<std::int32_t>(static_cast<double>(r));
}
#endif

static_assert(std::numeric_limits<float>::digits == 24 && std::numeric_limits<float>::is_iec559,
              "the model's stored fields are IEEE single precision");

#if SPIELFELD_NATIVE_EXTENDED

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64 && std::numeric_limits<Extended>::radix == 2);

// Widens a stored field exactly; every operand goes through here first, so no
// operation is ever carried out in float.
constexpr Extended Wide(float f) { return f; }

// Rounds once from extended to a stored 32-bit field (to nearest, ties to even).
// Where float arithmetic runs in the x87's registers (FLT_EVAL_METHOD 2,
// 32-bit x86), GCC's C++ front end keeps the unrounded value in a register
// past the conversion, and a wall test after the store would compare that;
// a trip through memory makes the result the float it is.
inline float Store(Extended e) {
#if FLT_EVAL_METHOD == 0
  return static_cast<float>(e);
#else
  volatile float stored = static_cast<float>(e);
  return stored;
#endif
}

inline Extended Sqrt(Extended e) { return std::sqrt(e); }

// significand × 2^exponent, exactly: how a decimal constant is written down as
// its nearest extended value, with no decimal conversion of the compiler's.
constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
  Extended e = static_cast<Extended>(significand);
  for (; exponent > 0; --exponent) e *= 2;
  for (; exponent < 0; ++exponent) e /= 2;
  return e;
}

#else

using Extended = SoftExtended;

inline Extended Wide(float f) { return SoftExtended::FromFloat(f); }
inline float Store(Extended e) { return e.ToFloat(); }
// Sqrt and Round are SoftExtended's own.
constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
  return SoftExtended::Scaled(significand, exponent);
}

#endif
