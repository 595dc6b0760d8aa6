#pragma once

// The arithmetic of SoftExtended, inline so that the compiler can fold the
// model's constant operands (10, 30, 2, 1) into each operation.

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>

#include "common/bit_cast.h"
#include "common/wide_int.h"
#include "simulation/soft_extended.h"

namespace soft_extended_detail {

inline constexpr int kBias = SoftExtended::kBias;
inline constexpr int kMaxField = SoftExtended::kMaxExponentField;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// Half of the last place, as the lower word of a 128-bit significand.
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// A 128-bit significand as its two words, as the rounding reads them.
struct TwoWords {
  std::uint64_t Hi;
  std::uint64_t Lo;
};

enum class Class { Zero, Finite, Infinite, NaN };

// A number taken apart. For a finite value the significand is normalised
// (integer bit set) and the exponent biased; a subnormal's exponent is then 0
// or below.
struct Parts {
  Class Kind;
  bool Negative;
  int Exponent;
  std::uint64_t Significand;
};

inline Parts Decode(SoftExtended x) {
  const bool negative = (x.SignExponent() & 0x8000) != 0;
  const int field = x.SignExponent() & kMaxField;
  const std::uint64_t sig = x.Significand();
  if (field == kMaxField) return {(sig << 1) == 0 ? Class::Infinite : Class::NaN, negative, field, sig};
  if (field != 0) return {Class::Finite, negative, field, sig};
  if (sig == 0) return {Class::Zero, negative, 0, 0};
  const int shift = std::countl_zero(sig);
  return {Class::Finite, negative, 1 - shift, sig << shift};
}

// Whether both exponent fields are those of normal finite numbers: the common
// case, which needs no classification (field − 1 wraps around for 0).
inline bool BothNormal(SoftExtended a, SoftExtended b) {
  const unsigned fa = (a.SignExponent() & kMaxField) - 1u;
  const unsigned fb = (b.SignExponent() & kMaxField) - 1u;
  return (fa < kMaxField - 1) & (fb < kMaxField - 1);
}

// Decode for a number known to be normal finite.
inline Parts DecodeNormal(SoftExtended x) {
  return {Class::Finite, (x.SignExponent() & 0x8000) != 0, x.SignExponent() & kMaxField, x.Significand()};
}

inline SoftExtended Pack(bool negative, int field, std::uint64_t significand) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), significand);
}

inline SoftExtended Zero(bool negative) { return Pack(negative, 0, 0); }
inline SoftExtended Infinity(bool negative) { return Pack(negative, kMaxField, kIntegerBit); }
// The x87's default NaN for an invalid operation.
inline SoftExtended DefaultNaN() { return Pack(true, kMaxField, kIntegerBit | kQuietBit); }

inline SoftExtended Quiet(SoftExtended nan) {
  return SoftExtended::FromBits(nan.SignExponent(), nan.Significand() | kQuietBit);
}
inline SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) { return Quiet(a.IsNaN() ? a : b); }

// Shifts right by n; every bit shifted out is jammed into the lowest bit, so
// that rounding still sees whether anything was lost.
inline TwoWords ShiftRightJam(TwoWords v, int n) {
  if (n == 0) return v;
  if (n < 64) {
    const bool lost = (v.Lo << (64 - n)) != 0;
    return {v.Hi >> n, (v.Lo >> n) | (v.Hi << (64 - n)) | (lost ? 1u : 0u)};
  }
  if (n == 64) return {0, v.Hi | (v.Lo != 0 ? 1u : 0u)};
  if (n < 128) {
    const bool lost = v.Lo != 0 || (v.Hi << (128 - n)) != 0;
    return {0, (v.Hi >> (n - 64)) | (lost ? 1u : 0u)};
  }
  return {0, (v.Hi | v.Lo) != 0 ? 1u : 0u};
}

// (s·2^64) >> n, jammed like ShiftRightJam, for n >= 0; the common shift of
// an addend, with no branch below 64.
inline TwoWords ShiftWordRightJam(std::uint64_t s, int n) {
  // Shifting by 63 − m and then by 1 gives s << (64 − m) without a branch for m = 0.
  if (n < 64) return {s >> n, (s << (63 - n)) << 1};
  if (n < 128) {
    const int m = n - 64;
    const bool lost = ((s << (63 - m)) << 1) != 0;
    return {0, (s >> m) | (lost ? 1u : 0u)};
  }
  return {0, s != 0 ? 1u : 0u};
}

// Rounds the value (hi + lo / 2^64) × 2^(exponent − bias − 63), hi normalised,
// once to 64 bits, to nearest with ties to even, and packs it: below the
// normal range as a subnormal, above it as infinity.
[[gnu::always_inline]] inline SoftExtended RoundAndPack(bool negative, int exponent, std::uint64_t hi,
                                                        std::uint64_t lo) {
  const bool subnormal = exponent <= 0;
  if (subnormal) {
    // 1 − exponent can be huge; ShiftRightJam keeps only the sticky bit then.
    const TwoWords v = ShiftRightJam({hi, lo}, exponent < -200 ? 200 : 1 - exponent);
    hi = v.Hi;
    lo = v.Lo;
  }
  // Without a branch: whether to round up is as good as random.
  const auto up = static_cast<std::uint64_t>((lo > kHalf) | ((lo == kHalf) & (hi & 1)));
  hi += up;
  if (hi < up) {  // carried out of the significand
    hi = kIntegerBit;
    ++exponent;
  }
  // A subnormal that rounds up to the integer bit has become the smallest normal.
  if (subnormal) return Pack(negative, (hi & kIntegerBit) != 0 ? 1 : 0, hi);
  if (exponent >= kMaxField) return Infinity(negative);
  return Pack(negative, exponent, hi);
}

// Rounds x / 2^shift to an integer, to nearest with ties to even.
inline std::uint64_t RoundShiftRight(std::uint64_t x, int shift) {
  if (shift == 0) return x;
  if (shift > 64) return 0;  // below half of one
  const std::uint64_t kept = shift == 64 ? 0 : x >> shift;
  const std::uint64_t rest = shift == 64 ? x : x & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return kept + static_cast<std::uint64_t>((rest > half) | ((rest == half) & (kept & 1)));
}

inline TwoWords MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const UInt128 p = static_cast<UInt128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
}

struct QuotientRemainder {
  std::uint64_t Quotient;
  std::uint64_t Remainder;
};

// (hi·2^64 + lo) / d for a normalised d (top bit set) and hi < d, so the
// quotient fits 64 bits. The compiler's runtime takes a single hardware
// division where there is one for 128 by 64 bits (x86-64); that is faster
// even than long division by a constant divisor turned into multiplications.
inline QuotientRemainder DivideWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) {
  const UInt128 n = (static_cast<UInt128>(hi) << 64) | lo;
  const auto q = static_cast<std::uint64_t>(n / d);
  return {q, lo - q * d};
}

// The same by the reciprocal v = floor((2^128 − 1) / d) − 2^64: one product
// and two corrections (Möller and Granlund, "Improved division by invariant
// integers", algorithm 4). For a divisor known when compiling (10 and 30 in
// the model) the compiler works v out, and no division is left.
inline QuotientRemainder DivideWideByReciprocal(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t v) {
  const UInt128 q = static_cast<UInt128>(v) * hi + ((static_cast<UInt128>(hi + 1) << 64) | lo);
  auto q1 = static_cast<std::uint64_t>(q >> 64);
  const auto q0 = static_cast<std::uint64_t>(q);
  std::uint64_t r = lo - q1 * d;
  if (r > q0) {
    --q1;
    r += d;
  }
  if (r >= d) [[unlikely]] {
    ++q1;
    r -= d;
  }
  return {q1, r};
}

constexpr std::uint64_t Reciprocal(std::uint64_t d) { return static_cast<std::uint64_t>(~UInt128{0} / d); }

// The lower word that stands for the fraction remainder / divisor in
// rounding: only whether it is zero, below, at or above one half matters.
inline std::uint64_t FractionWord(std::uint64_t remainder, std::uint64_t divisor) {
  if (remainder == 0) return 0;
  const std::uint64_t other = divisor - remainder;  // 2·remainder compared with divisor without overflow
  if (remainder == other) return kHalf;
  return remainder > other ? kHalf | 1 : 1;
}

// |a| + |b| for finite non-zero a, b with a.Exponent >= b.Exponent.
inline SoftExtended AddMagnitudes(bool negative, const Parts& a, const Parts& b) {
  const TwoWords shifted = ShiftWordRightJam(b.Significand, a.Exponent - b.Exponent);
  std::uint64_t hi = a.Significand + shifted.Hi;
  std::uint64_t lo = shifted.Lo;
  int exponent = a.Exponent;
  if (hi < a.Significand) {  // carry out of the significand
    lo = (lo >> 1) | (hi << 63) | (lo & 1);
    hi = (hi >> 1) | kIntegerBit;
    ++exponent;
  }
  return RoundAndPack(negative, exponent, hi, lo);
}

// |a| − |b| for finite non-zero a, b with |a| > |b|.
inline SoftExtended SubtractMagnitudes(bool negative, const Parts& a, const Parts& b) {
  const TwoWords shifted = ShiftWordRightJam(b.Significand, a.Exponent - b.Exponent);
  std::uint64_t lo = 0 - shifted.Lo;
  std::uint64_t hi = a.Significand - shifted.Hi - (shifted.Lo != 0 ? 1u : 0u);
  int exponent = a.Exponent;
  // Cancellation. A jammed bit only occurs for a distance of more than 64,
  // where at most one leading bit is lost, so it stays below the rounding point.
  if (hi == 0) {
    hi = lo;
    lo = 0;
    exponent -= 64;
  }
  const int shift = std::countl_zero(hi);
  hi = (hi << shift) | (lo >> (63 - shift) >> 1);  // two steps, so that a shift of 0 needs no branch
  lo <<= shift;
  exponent -= shift;
  return RoundAndPack(negative, exponent, hi, lo);
}

inline bool MagnitudeGreater(const Parts& a, const Parts& b) {
  return a.Exponent != b.Exponent ? a.Exponent > b.Exponent : a.Significand > b.Significand;
}

// a + b for finite non-zero a and b.
[[gnu::always_inline]] inline SoftExtended AddFinite(const Parts& pa, const Parts& pb) {
  // Copies, not references, so that the choice stays in registers.
  const bool swap = MagnitudeGreater(pb, pa);
  const Parts larger = swap ? pb : pa;
  const Parts smaller = swap ? pa : pb;
  if (pa.Negative == pb.Negative) return AddMagnitudes(larger.Negative, larger, smaller);
  if (larger.Exponent == smaller.Exponent && larger.Significand == smaller.Significand) {
    return Zero(false);  // x − x is +0 when rounding to nearest
  }
  return SubtractMagnitudes(larger.Negative, larger, smaller);
}

// Out of line: zeros, subnormals, infinities and NaN are rare in the model.
[[gnu::noinline, gnu::cold]] inline SoftExtended AddSpecial(SoftExtended a, SoftExtended b) {
  const Parts pa = Decode(a);
  const Parts pb = Decode(b);
  if (pa.Kind == Class::NaN || pb.Kind == Class::NaN) return PropagateNaN(a, b);
  if (pa.Kind == Class::Infinite) {
    if (pb.Kind == Class::Infinite && pa.Negative != pb.Negative) return DefaultNaN();
    return a;
  }
  if (pb.Kind == Class::Infinite) return b;
  if (pa.Kind == Class::Zero) {
    if (pb.Kind == Class::Zero) return Zero(pa.Negative && pb.Negative);
    return b;
  }
  if (pb.Kind == Class::Zero) return a;
  return AddFinite(pa, pb);
}

inline SoftExtended Add(SoftExtended a, SoftExtended b) {
  if (BothNormal(a, b)) [[likely]]
    return AddFinite(DecodeNormal(a), DecodeNormal(b));
  return AddSpecial(a, b);
}

inline SoftExtended Subtract(SoftExtended a, SoftExtended b) { return Add(a, -b); }

// a × b for finite non-zero a and b.
[[gnu::always_inline]] inline SoftExtended MultiplyFinite(const Parts& pa, const Parts& pb) {
  const bool negative = pa.Negative != pb.Negative;
  TwoWords p = MultiplyWide(pa.Significand, pb.Significand);  // 2^126 <= p < 2^128
  int exponent = pa.Exponent + pb.Exponent - kBias + 1;
  if ((p.Hi & kIntegerBit) == 0) {
    p = {(p.Hi << 1) | (p.Lo >> 63), p.Lo << 1};
    --exponent;
  }
  return RoundAndPack(negative, exponent, p.Hi, p.Lo);
}

[[gnu::noinline, gnu::cold]] inline SoftExtended MultiplySpecial(SoftExtended a, SoftExtended b) {
  const Parts pa = Decode(a);
  const Parts pb = Decode(b);
  if (pa.Kind == Class::NaN || pb.Kind == Class::NaN) return PropagateNaN(a, b);
  const bool negative = pa.Negative != pb.Negative;
  if (pa.Kind == Class::Infinite || pb.Kind == Class::Infinite) {
    if (pa.Kind == Class::Zero || pb.Kind == Class::Zero) return DefaultNaN();
    return Infinity(negative);
  }
  if (pa.Kind == Class::Zero || pb.Kind == Class::Zero) return Zero(negative);
  return MultiplyFinite(pa, pb);
}

inline SoftExtended Multiply(SoftExtended a, SoftExtended b) {
  if (BothNormal(a, b)) [[likely]]
    return MultiplyFinite(DecodeNormal(a), DecodeNormal(b));
  return MultiplySpecial(a, b);
}

// a / b for finite non-zero a and b.
[[gnu::always_inline]] inline SoftExtended DivideFinite(const Parts& pa, const Parts& pb) {
  const bool negative = pa.Negative != pb.Negative;
  // The dividend is placed so that the quotient has exactly 64 bits.
  int exponent = pa.Exponent - pb.Exponent + kBias;
  std::uint64_t hi = pa.Significand;
  std::uint64_t lo = 0;
  if (pa.Significand >= pb.Significand) {
    lo = hi << 63;
    hi >>= 1;
  } else {
    --exponent;
  }
  const std::uint64_t d = pb.Significand;
  const QuotientRemainder q =
      __builtin_constant_p(d) ? DivideWideByReciprocal(hi, lo, d, Reciprocal(d)) : DivideWide(hi, lo, d);
  return RoundAndPack(negative, exponent, q.Quotient, FractionWord(q.Remainder, pb.Significand));
}

[[gnu::noinline, gnu::cold]] inline SoftExtended DivideSpecial(SoftExtended a, SoftExtended b) {
  const Parts pa = Decode(a);
  const Parts pb = Decode(b);
  if (pa.Kind == Class::NaN || pb.Kind == Class::NaN) return PropagateNaN(a, b);
  const bool negative = pa.Negative != pb.Negative;
  if (pa.Kind == Class::Infinite) return pb.Kind == Class::Infinite ? DefaultNaN() : Infinity(negative);
  if (pb.Kind == Class::Infinite) return Zero(negative);
  if (pb.Kind == Class::Zero) return pa.Kind == Class::Zero ? DefaultNaN() : Infinity(negative);
  if (pa.Kind == Class::Zero) return Zero(negative);
  return DivideFinite(pa, pb);
}

// Inline in full, so that a constant divisor reaches DivideFinite as one.
[[gnu::always_inline]] inline SoftExtended Divide(SoftExtended a, SoftExtended b) {
  if (BothNormal(a, b)) [[likely]]
    return DivideFinite(DecodeNormal(a), DecodeNormal(b));
  return DivideSpecial(a, b);
}

inline bool Equal(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return false;
  const bool bothZero = ((a.SignExponent() & kMaxField) | a.Significand()) == 0 &&
                        ((b.SignExponent() & kMaxField) | b.Significand()) == 0;
  return bothZero || (a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand());
}

// A signed integer that orders non-NaN values as they compare: canonical
// encodings order by magnitude as (exponent field, significand), and both
// zeros map to 0.
inline Int128 OrderKey(SoftExtended x) {
  const auto magnitude =
      static_cast<Int128>((static_cast<UInt128>(x.SignExponent() & kMaxField) << 64) | x.Significand());
  return (x.SignExponent() & 0x8000) != 0 ? -magnitude : magnitude;
}

inline std::partial_ordering Compare(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  return OrderKey(a) <=> OrderKey(b);
}

inline SoftExtended FromFloat(float f) {
  const auto bits = BitCast<std::uint32_t>(f);
  const bool negative = (bits >> 31) != 0;
  const int field = static_cast<int>((bits >> 23) & 0xff);
  const std::uint64_t fraction = bits & 0x7fffff;
  if (field == 0xff) {
    if (fraction == 0) return Infinity(negative);
    return Pack(negative, kMaxField, kIntegerBit | kQuietBit | (fraction << 40));
  }
  if (field != 0) return Pack(negative, field - 127 + kBias, (fraction | 0x800000) << 40);
  if (fraction == 0) return Zero(negative);
  // A float subnormal, fraction × 2^−149, is normal here.
  const int shift = std::countl_zero(fraction);
  return Pack(negative, 63 - shift - 149 + kBias, fraction << shift);
}

[[gnu::noinline, gnu::cold]] inline float ToFloatSpecial(SoftExtended x) {
  const Parts p = Decode(x);
  const std::uint32_t sign = p.Negative ? 0x80000000u : 0;
  switch (p.Kind) {
    case Class::Zero:
      return BitCast<float>(sign);
    case Class::Infinite:
      return BitCast<float>(sign | 0x7f800000u);
    case Class::NaN:
      return BitCast<float>(sign | 0x7fc00000u | static_cast<std::uint32_t>((p.Significand >> 40) & 0x3fffff));
    case Class::Finite:
      break;
  }
  const int exponent = p.Exponent - kBias;  // value = significand / 2^63 × 2^exponent
  if (exponent > 127) return BitCast<float>(sign | 0x7f800000u);
  // Keep 24 bits, or fewer below the normal range, where the unit is 2^−149.
  const bool normal = exponent >= -126;
  const int field = normal ? exponent + 127 : 0;
  const int shift = normal ? 40 : 40 + (-126 - exponent);
  const auto kept = static_cast<std::uint32_t>(RoundShiftRight(p.Significand, shift));
  // Adding the rounded significand onto the exponent field lets a carry move
  // into the next binade, from the subnormals into the normals, and from the
  // largest float into infinity.
  const std::uint32_t magnitude = field == 0 ? kept : (static_cast<std::uint32_t>(field - 1) << 23) + kept;
  return BitCast<float>(sign | magnitude);
}

inline float ToFloat(SoftExtended x) {
  const int field = x.SignExponent() & kMaxField;
  // The usual case, 2^−126 <= |x| < 2^128: 24 bits, and a carry of the
  // rounding moves into the exponent field (or into infinity) by itself.
  if (static_cast<unsigned>(field - (kBias - 126)) <= 253u) [[likely]] {
    const std::uint32_t sign = (x.SignExponent() & 0x8000) != 0 ? 0x80000000u : 0;
    const auto kept = static_cast<std::uint32_t>(RoundShiftRight(x.Significand(), 40));
    return BitCast<float>(sign | ((static_cast<std::uint32_t>(field - kBias + 126) << 23) + kept));
  }
  return ToFloatSpecial(x);
}

inline std::int32_t RoundToInt32(SoftExtended x) {
  const Parts p = Decode(x);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  switch (p.Kind) {
    case Class::NaN:
    case Class::Zero:
      return 0;
    case Class::Infinite:
      return p.Negative ? kMin : kMax;
    case Class::Finite:
      break;
  }
  const int exponent = p.Exponent - kBias;
  if (exponent >= 31) return p.Negative ? kMin : kMax;                            // |x| >= 2^31
  const std::uint64_t magnitude = RoundShiftRight(p.Significand, 63 - exponent);  // at most 2^31
  if (p.Negative) return static_cast<std::int32_t>(0 - magnitude);
  return magnitude > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int32_t>(magnitude);
}

}  // namespace soft_extended_detail

inline SoftExtended SoftExtended::FromFloat(float f) { return soft_extended_detail::FromFloat(f); }
inline float SoftExtended::ToFloat() const { return soft_extended_detail::ToFloat(*this); }
inline SoftExtended operator+(SoftExtended a, SoftExtended b) { return soft_extended_detail::Add(a, b); }
inline SoftExtended operator-(SoftExtended a, SoftExtended b) { return soft_extended_detail::Subtract(a, b); }
inline SoftExtended operator*(SoftExtended a, SoftExtended b) { return soft_extended_detail::Multiply(a, b); }
[[gnu::always_inline]] inline SoftExtended operator/(SoftExtended a, SoftExtended b) {
  return soft_extended_detail::Divide(a, b);
}
inline bool operator==(SoftExtended a, SoftExtended b) { return soft_extended_detail::Equal(a, b); }
inline std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) { return soft_extended_detail::Compare(a, b); }
inline std::int32_t Round(SoftExtended x) { return soft_extended_detail::RoundToInt32(x); }
