#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <utility>

// The 80-bit extended binary type of IEEE 754 in the x87 layout, in software:
// sign, 15-bit exponent (bias 16383) and a 64-bit significand whose integer
// bit is explicit. Every operation rounds once, to nearest with ties to even,
// with gradual underflow, infinities and NaN, so its results equal the x87
// unit's wherever it runs. Only canonical encodings are ever made: the integer
// bit is set exactly when the exponent field is not zero.
//
// The type alone; its inline arithmetic is soft_extended_arithmetic.h, which
// whoever computes with it includes.
class SoftExtended {
 public:
  static constexpr int kBias = 16383;
  static constexpr int kMaxExponentField = 0x7fff;

  constexpr SoftExtended() = default;

  // Every integer of up to 64 bits fits the significand, so it converts exactly.
  template <std::integral I>
  requires(!std::same_as<I, bool>) constexpr SoftExtended(I value) {
    if (value == 0) return;
    const bool negative = std::cmp_less(value, 0);
    const auto bits = static_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = negative ? 0 - bits : bits;
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    signExponent_ = SignField(negative) | static_cast<std::uint16_t>(63 - shift + kBias);
  }
  // A float enters only through FromFloat and a decimal constant only as
  // Scaled bits, never through a double that has rounded it already.
  template <std::floating_point F>
  SoftExtended(F) = delete;

  static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
    SoftExtended x;
    x.signExponent_ = signExponent;
    x.significand_ = significand;
    return x;
  }

  // significand × 2^exponent, exactly; for constants within the normal range.
  static constexpr SoftExtended Scaled(std::uint64_t significand, int exponent) {
    if (significand == 0) return {};
    const int shift = std::countl_zero(significand);
    return FromBits(static_cast<std::uint16_t>(63 - shift + exponent + kBias), significand << shift);
  }

  // Exact: every float is an extended value.
  static inline SoftExtended FromFloat(float f);

  // Rounds once to the nearest float, ties to even, with float subnormals and
  // overflow to infinity.
  inline float ToFloat() const;

  constexpr std::uint16_t SignExponent() const { return signExponent_; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr bool IsNaN() const {
    return (signExponent_ & kMaxExponentField) == kMaxExponentField && (significand_ << 1) != 0;
  }

  friend constexpr SoftExtended operator-(SoftExtended x) {
    return FromBits(static_cast<std::uint16_t>(x.signExponent_ ^ 0x8000), x.significand_);
  }
  friend inline SoftExtended operator+(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator-(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend inline SoftExtended operator/(SoftExtended a, SoftExtended b);

  // IEEE comparisons: NaN is unordered with everything, −0 equals +0.
  friend inline bool operator==(SoftExtended a, SoftExtended b);
  friend inline std::partial_ordering operator<=>(SoftExtended a, SoftExtended b);

 private:
  static constexpr std::uint16_t SignField(bool negative) { return negative ? 0x8000 : 0; }

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

// The correctly rounded square root; NaN for values below zero, −0 for −0.
SoftExtended Sqrt(SoftExtended x);

// The nearest integer, ties to the even neighbour. Values beyond the 32-bit
// range saturate and NaN gives 0.
inline std::int32_t Round(SoftExtended x);
