#pragma once

#include <cstdint>
#include <limits>

// The model computes in 80-bit extended precision: 64-bit mantissa, to
// nearest, ties to even. On x86-64 with GCC or Clang that is long double.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the model's arithmetic needs an extended type with a 64-bit mantissa");
static_assert(std::numeric_limits<Extended>::radix == 2);
static_assert(std::numeric_limits<float>::digits == 24 && std::numeric_limits<float>::is_iec559,
              "the model's stored fields are IEEE single precision");

// Widens a stored field exactly; every operand goes through here first, so no
// operation is ever carried out in float.
constexpr Extended Wide(float f) { return static_cast<Extended>(f); }

// Rounds once from extended to a stored 32-bit field (to nearest, ties to even).
inline float Store(Extended e) { return static_cast<float>(e); }

// The nearest integer, ties to the even neighbour. Values beyond the 32-bit
// range saturate and NaN gives 0, so no input can lead to undefined behaviour.
std::int32_t Round(Extended e);
