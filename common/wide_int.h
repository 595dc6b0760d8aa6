#pragma once

// 128-bit integers for the few values that need them exactly: products of
// two 64-bit coordinate terms in the rasteriser, and the 128-bit significands
// and 128/64 quotients of the software extended type.
//
// UInt128 and Int128 are the compiler's own 128-bit integers where it has
// them (GCC and Clang on 64-bit targets), and PortableUInt128 and
// PortableInt128 everywhere else (32-bit x86 and ARM). Both behave as two's
// complement integers of 128 bits for +, −, ×, /, %, shifts, bitwise
// operators and comparisons; conversions to narrower integers keep the low
// bits.

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <utility>

namespace wide_int_detail {

struct Words {
  std::uint64_t Hi;
  std::uint64_t Lo;
};

// The full product of two 64-bit words, from four 32×32 products.
constexpr Words MultiplyWords(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0;
  const std::uint64_t p01 = a0 * b1;
  const std::uint64_t p10 = a1 * b0;
  const std::uint64_t p11 = a1 * b1;
  // Neither sum can overflow: each term is below 2^64 − 2^33 + 1 plus two
  // 32-bit words.
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xffffffffu)};
}

// (hi·2^64 + lo) / d for hi < d, so that the quotient fits 64 bits, by
// Knuth's algorithm D on 32-bit digits (as in Hacker's Delight, divlu).
constexpr std::uint64_t DivideWords(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int s = std::countl_zero(d);
  d <<= s;
  const std::uint64_t dHi = d >> 32, dLo = d & 0xffffffffu;
  const std::uint64_t top = (hi << s) | (s == 0 ? 0 : lo >> (64 - s));
  const std::uint64_t rest = lo << s;
  const std::uint64_t rest1 = rest >> 32, rest0 = rest & 0xffffffffu;

  // Each digit's estimate from the top two digits is at most two too large.
  std::uint64_t q1 = top / dHi;
  std::uint64_t r = top - q1 * dHi;
  while (q1 >= kBase || q1 * dLo > ((r << 32) | rest1)) {
    --q1;
    r += dHi;
    if (r >= kBase) break;
  }
  const std::uint64_t middle = (top << 32) + rest1 - q1 * d;  // below d, so the wrap-around is exact
  std::uint64_t q0 = middle / dHi;
  r = middle - q0 * dHi;
  while (q0 >= kBase || q0 * dLo > ((r << 32) | rest0)) {
    --q0;
    r += dHi;
    if (r >= kBase) break;
  }
  remainder = ((middle << 32) + rest0 - q0 * d) >> s;
  return (q1 << 32) + q0;
}

}  // namespace wide_int_detail

// A 128-bit integer in two 64-bit words; Signed chooses the interpretation
// of the top bit for comparison, division, right shifts and conversions.
template <bool Signed>
class Portable128 {
 public:
  constexpr Portable128() = default;
  // Implicit, as the built-in integers convert: a negative value is extended with its sign.
  template <std::integral I>
  requires(!std::same_as<I, bool>) constexpr Portable128(I value)
      : hi_(std::cmp_less(value, 0) ? ~std::uint64_t{0} : 0), lo_(static_cast<std::uint64_t>(value)) {}
  template <bool OtherSigned>
  constexpr explicit Portable128(Portable128<OtherSigned> other) : hi_(other.High()), lo_(other.Low()) {}

  static constexpr Portable128 FromWords(std::uint64_t hi, std::uint64_t lo) {
    Portable128 r;
    r.hi_ = hi;
    r.lo_ = lo;
    return r;
  }
  constexpr std::uint64_t High() const { return hi_; }
  constexpr std::uint64_t Low() const { return lo_; }

  template <std::integral I>
  constexpr explicit operator I() const {
    return static_cast<I>(lo_);
  }

  friend constexpr Portable128 operator~(Portable128 a) { return FromWords(~a.hi_, ~a.lo_); }
  friend constexpr Portable128 operator-(Portable128 a) { return Portable128{} - a; }
  friend constexpr Portable128 operator+(Portable128 a, Portable128 b) {
    const std::uint64_t lo = a.lo_ + b.lo_;
    return FromWords(a.hi_ + b.hi_ + (lo < a.lo_ ? 1 : 0), lo);
  }
  friend constexpr Portable128 operator-(Portable128 a, Portable128 b) {
    return FromWords(a.hi_ - b.hi_ - (a.lo_ < b.lo_ ? 1 : 0), a.lo_ - b.lo_);
  }
  friend constexpr Portable128 operator*(Portable128 a, Portable128 b) {
    const wide_int_detail::Words low = wide_int_detail::MultiplyWords(a.lo_, b.lo_);
    return FromWords(low.Hi + a.hi_ * b.lo_ + a.lo_ * b.hi_, low.Lo);
  }
  // Truncates towards zero; the remainder takes the dividend's sign.
  friend constexpr Portable128 operator/(Portable128 a, Portable128 b) {
    Portable128 remainder;
    return Divide(a, b, remainder);
  }
  friend constexpr Portable128 operator%(Portable128 a, Portable128 b) {
    Portable128 remainder;
    Divide(a, b, remainder);
    return remainder;
  }

  friend constexpr Portable128 operator&(Portable128 a, Portable128 b) {
    return FromWords(a.hi_ & b.hi_, a.lo_ & b.lo_);
  }
  friend constexpr Portable128 operator|(Portable128 a, Portable128 b) {
    return FromWords(a.hi_ | b.hi_, a.lo_ | b.lo_);
  }
  friend constexpr Portable128 operator^(Portable128 a, Portable128 b) {
    return FromWords(a.hi_ ^ b.hi_, a.lo_ ^ b.lo_);
  }
  // Shifts by 0 … 127 bits; a signed value shifts its sign in from the left.
  friend constexpr Portable128 operator<<(Portable128 a, int n) {
    if (n == 0) return a;
    if (n >= 64) return FromWords(a.lo_ << (n - 64), 0);
    return FromWords((a.hi_ << n) | (a.lo_ >> (64 - n)), a.lo_ << n);
  }
  friend constexpr Portable128 operator>>(Portable128 a, int n) {
    const std::uint64_t fill = Signed && a.Negative() ? ~std::uint64_t{0} : 0;
    if (n == 0) return a;
    if (n >= 64) return FromWords(fill, n == 64 ? a.hi_ : (a.hi_ >> (n - 64)) | (fill << (128 - n)));
    return FromWords((a.hi_ >> n) | (fill << (64 - n)), (a.lo_ >> n) | (a.hi_ << (64 - n)));
  }

  constexpr Portable128& operator+=(Portable128 b) { return *this = *this + b; }
  constexpr Portable128& operator-=(Portable128 b) { return *this = *this - b; }
  constexpr Portable128& operator*=(Portable128 b) { return *this = *this * b; }
  constexpr Portable128& operator/=(Portable128 b) { return *this = *this / b; }
  constexpr Portable128& operator%=(Portable128 b) { return *this = *this % b; }
  constexpr Portable128& operator<<=(int n) { return *this = *this << n; }
  constexpr Portable128& operator>>=(int n) { return *this = *this >> n; }
  constexpr Portable128& operator&=(Portable128 b) { return *this = *this & b; }
  constexpr Portable128& operator|=(Portable128 b) { return *this = *this | b; }
  constexpr Portable128& operator++() { return *this = *this + 1; }
  constexpr Portable128& operator--() { return *this = *this - 1; }

  friend constexpr bool operator==(Portable128 a, Portable128 b) = default;
  friend constexpr std::strong_ordering operator<=>(Portable128 a, Portable128 b) {
    if (a.hi_ != b.hi_) {
      if constexpr (Signed) return static_cast<std::int64_t>(a.hi_) <=> static_cast<std::int64_t>(b.hi_);
      return a.hi_ <=> b.hi_;
    }
    return a.lo_ <=> b.lo_;
  }

 private:
  constexpr bool Negative() const { return (hi_ >> 63) != 0; }
  constexpr Portable128 Magnitude() const { return Signed && Negative() ? -*this : *this; }

  // Unsigned division of magnitudes; b is not zero.
  static constexpr Portable128 DivideMagnitudes(Portable128 a, Portable128 b, Portable128& remainder) {
    using wide_int_detail::DivideWords;
    std::uint64_t r = 0;
    if (b.hi_ == 0) {
      if (a.hi_ == 0) {
        remainder = FromWords(0, a.lo_ % b.lo_);
        return FromWords(0, a.lo_ / b.lo_);
      }
      // Two digits of 64 bits, each quotient digit from DivideWords.
      const std::uint64_t qHi = a.hi_ / b.lo_;
      const std::uint64_t qLo = DivideWords(a.hi_ % b.lo_, a.lo_, b.lo_, r);
      remainder = FromWords(0, r);
      return FromWords(qHi, qLo);
    }
    if (Unsigned(a) < Unsigned(b)) {
      remainder = a;
      return {};
    }
    // The quotient fits 64 bits. Its estimate from the divisor's top 64
    // bits, normalised, is exact or one too large (Hacker's Delight, divllu).
    const int s = std::countl_zero(b.hi_);
    const std::uint64_t top = s == 0 ? b.hi_ : (b.hi_ << s) | (b.lo_ >> (64 - s));
    const Portable128<false> halved = Unsigned(a) >> 1;
    std::uint64_t q = DivideWords(halved.High(), halved.Low(), top, r) >> (63 - s);
    if (q != 0) --q;
    Portable128 rest = a - b * FromWords(0, q);
    if (Unsigned(rest) >= Unsigned(b)) {
      ++q;
      rest = rest - b;
    }
    remainder = rest;
    return FromWords(0, q);
  }

  static constexpr Portable128<false> Unsigned(Portable128 a) { return Portable128<false>::FromWords(a.hi_, a.lo_); }

  static constexpr Portable128 Divide(Portable128 a, Portable128 b, Portable128& remainder) {
    const Portable128 q = DivideMagnitudes(a.Magnitude(), b.Magnitude(), remainder);
    if constexpr (Signed) {
      if (a.Negative()) remainder = -remainder;
      return a.Negative() != b.Negative() ? -q : q;
    }
    return q;
  }

  std::uint64_t hi_ = 0;
  std::uint64_t lo_ = 0;
};

using PortableUInt128 = Portable128<false>;
using PortableInt128 = Portable128<true>;

#ifdef __SIZEOF_INT128__
// __extension__ keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;
#else
using UInt128 = PortableUInt128;
using Int128 = PortableInt128;
#endif
