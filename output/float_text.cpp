#include "output/float_text.h"

#include <array>
#include <cstdint>

#include "common/bit_cast.h"
#include "common/wide_int.h"

// The shortest digits come from Ulf Adams' Ryu ("Ryu: fast float-to-string
// conversion", PLDI 2018), its binary32 form: the rounding interval of the
// float scaled by a power of ten into 32-bit integers, then digits dropped
// while the interval still holds a number of fewer digits.
namespace {

constexpr int kMantissaBits = 23;
constexpr int kBias = 127;
constexpr int kPow5InvBits = 59;
constexpr int kPow5Bits = 61;

// ceil(log2(5^e)), 1 for e = 0.
constexpr int Pow5Bits(int e) { return static_cast<int>(((static_cast<std::uint32_t>(e) * 1217359) >> 19) + 1); }
// floor(log10(2^e)) and floor(log10(5^e)).
constexpr int Log10Pow2(int e) { return static_cast<int>((static_cast<std::uint32_t>(e) * 78913) >> 18); }
constexpr int Log10Pow5(int e) { return static_cast<int>((static_cast<std::uint32_t>(e) * 732923) >> 20); }

constexpr UInt128 Pow5(int e) {
  UInt128 p = 1;
  for (int i = 0; i < e; ++i) p *= 5;
  return p;
}

// floor(2^(Pow5Bits(q) - 1 + 59) / 5^q) + 1, for q = 0 .. 30. The largest
// dividend is 2^128, one past UInt128; as 5^q does not divide it, 2^128 - 1
// gives the same quotient.
constexpr std::array<std::uint64_t, 31> kPow5InvSplit = [] {
  std::array<std::uint64_t, 31> table{};
  for (int q = 0; q < 31; ++q) {
    const int k = Pow5Bits(q) - 1 + kPow5InvBits;
    const UInt128 dividend = k == 128 ? ~UInt128{0} : (q == 0 ? UInt128{1} << k : (UInt128{1} << k) - 1);
    table[static_cast<std::size_t>(q)] = static_cast<std::uint64_t>(dividend / Pow5(q)) + 1;
  }
  return table;
}();

// The top 61 bits of 5^i, for i = 0 .. 47.
constexpr std::array<std::uint64_t, 48> kPow5Split = [] {
  std::array<std::uint64_t, 48> table{};
  for (int i = 0; i < 48; ++i) {
    const int shift = Pow5Bits(i) - kPow5Bits;
    const UInt128 p = Pow5(i);
    table[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(shift >= 0 ? p >> shift : p << -shift);
  }
  return table;
}();
static_assert(kPow5InvSplit[0] == 576460752303423489u && kPow5InvSplit[1] == 461168601842738791u);
static_assert(kPow5Split[0] == 1152921504606846976u && kPow5Split[1] == 1441151880758558720u);

constexpr int Pow5Factor(std::uint32_t value) {
  int count = 0;
  for (; value % 5 == 0; value /= 5) ++count;
  return count;
}
constexpr bool MultipleOfPow5(std::uint32_t value, int p) { return Pow5Factor(value) >= p; }
constexpr bool MultipleOfPow2(std::uint32_t value, int p) { return (value & ((1u << p) - 1)) == 0; }

std::uint32_t MulShift(std::uint32_t m, std::uint64_t factor, int shift) {
  const std::uint64_t low = static_cast<std::uint64_t>(m) * static_cast<std::uint32_t>(factor);
  const std::uint64_t high = static_cast<std::uint64_t>(m) * (factor >> 32);
  return static_cast<std::uint32_t>(((low >> 32) + high) >> (shift - 32));
}
std::uint32_t MulPow5InvDivPow2(std::uint32_t m, int q, int j) {
  return MulShift(m, kPow5InvSplit[static_cast<std::size_t>(q)], j);
}
std::uint32_t MulPow5DivPow2(std::uint32_t m, int i, int j) {
  return MulShift(m, kPow5Split[static_cast<std::size_t>(i)], j);
}

// A finite, non-zero float is Digits × 10^Exponent.
struct Decimal {
  std::uint32_t Digits = 0;
  int Exponent = 0;
};

Decimal ShortestDecimal(std::uint32_t ieeeMantissa, int ieeeExponent) {
  int e2 = 0;
  std::uint32_t m2 = 0;
  if (ieeeExponent == 0) {
    e2 = 1 - kBias - kMantissaBits - 2;
    m2 = ieeeMantissa;
  } else {
    e2 = ieeeExponent - kBias - kMantissaBits - 2;
    m2 = (1u << kMantissaBits) | ieeeMantissa;
  }
  // Round to nearest, ties to even: an even float owns its interval's ends.
  const bool acceptBounds = (m2 & 1) == 0;

  // The interval in units of 2^e2: mv the value, mp and mm its ends; the
  // lower end is nearer at a power of two, where the spacing below halves.
  const std::uint32_t mv = 4 * m2;
  const std::uint32_t mp = 4 * m2 + 2;
  const std::uint32_t mmShift = ieeeMantissa != 0 || ieeeExponent <= 1 ? 1 : 0;
  const std::uint32_t mm = 4 * m2 - 1 - mmShift;

  std::uint32_t vr = 0, vp = 0, vm = 0;
  int e10 = 0;
  bool vmIsTrailingZeros = false;
  bool vrIsTrailingZeros = false;
  std::uint32_t lastRemovedDigit = 0;
  if (e2 >= 0) {
    const int q = Log10Pow2(e2);
    e10 = q;
    const int k = kPow5InvBits + Pow5Bits(q) - 1;
    const int i = -e2 + q + k;
    vr = MulPow5InvDivPow2(mv, q, i);
    vp = MulPow5InvDivPow2(mp, q, i);
    vm = MulPow5InvDivPow2(mm, q, i);
    if (q != 0 && (vp - 1) / 10 <= vm / 10) {
      // One removed digit is needed even when the loop below removes none.
      const int l = kPow5InvBits + Pow5Bits(q - 1) - 1;
      lastRemovedDigit = MulPow5InvDivPow2(mv, q - 1, -e2 + q - 1 + l) % 10;
    }
    if (q <= 9) {
      // At most one of mp, mv and mm is a multiple of 5.
      if (mv % 5 == 0) {
        vrIsTrailingZeros = MultipleOfPow5(mv, q);
      } else if (acceptBounds) {
        vmIsTrailingZeros = MultipleOfPow5(mm, q);
      } else {
        vp -= MultipleOfPow5(mp, q) ? 1 : 0;
      }
    }
  } else {
    const int q = Log10Pow5(-e2);
    e10 = q + e2;
    const int i = -e2 - q;
    const int k = Pow5Bits(i) - kPow5Bits;
    int j = q - k;
    vr = MulPow5DivPow2(mv, i, j);
    vp = MulPow5DivPow2(mp, i, j);
    vm = MulPow5DivPow2(mm, i, j);
    if (q != 0 && (vp - 1) / 10 <= vm / 10) {
      j = q - 1 - (Pow5Bits(i + 1) - kPow5Bits);
      lastRemovedDigit = MulPow5DivPow2(mv, i + 1, j) % 10;
    }
    if (q <= 1) {
      // mv = 4 × m2 has two trailing zero bits; mm has one when mmShift is 1;
      // mp = mv + 2 always has one.
      vrIsTrailingZeros = true;
      if (acceptBounds) {
        vmIsTrailingZeros = mmShift == 1;
      } else {
        --vp;
      }
    } else if (q < 31) {
      vrIsTrailingZeros = MultipleOfPow2(mv, q - 1);
    }
  }

  int removed = 0;
  const auto dropDigit = [&] {
    lastRemovedDigit = vr % 10;
    vr /= 10;
    vp /= 10;
    vm /= 10;
    ++removed;
  };
  std::uint32_t output = 0;
  if (vmIsTrailingZeros || vrIsTrailingZeros) {
    while (vp / 10 > vm / 10) {
      vmIsTrailingZeros &= vm % 10 == 0;
      vrIsTrailingZeros &= lastRemovedDigit == 0;
      dropDigit();
    }
    if (vmIsTrailingZeros) {
      while (vm % 10 == 0) {
        vrIsTrailingZeros &= lastRemovedDigit == 0;
        dropDigit();
      }
    }
    // An exact ...50..0 rounds to the even digit.
    if (vrIsTrailingZeros && lastRemovedDigit == 5 && vr % 2 == 0) lastRemovedDigit = 4;
    output = vr + (((vr == vm && (!acceptBounds || !vmIsTrailingZeros)) || lastRemovedDigit >= 5) ? 1 : 0);
  } else {
    while (vp / 10 > vm / 10) dropDigit();
    output = vr + ((vr == vm || lastRemovedDigit >= 5) ? 1 : 0);
  }
  return {output, e10 + removed};
}

int DigitCount(std::uint64_t v) {
  int n = 1;
  while (v >= 10) {
    v /= 10;
    ++n;
  }
  return n;
}

// `count` digits of `v`, the last at out + count - 1.
char* WriteDigits(char* out, std::uint64_t v, int count) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  return out + count;
}

char* WriteScientific(char* out, const Decimal& d, int n) {
  char digits[10];
  WriteDigits(digits, d.Digits, n);
  *out++ = digits[0];
  if (n > 1) {
    *out++ = '.';
    for (int i = 1; i < n; ++i) *out++ = digits[i];
  }
  const int exponent = d.Exponent + n - 1;
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  return WriteDigits(out, static_cast<std::uint64_t>(magnitude), magnitude >= 100 ? 3 : 2);
}

// Plain notation. A whole number is written with all its digits, the
// float's exact value, as printf's %f would: beyond 2^24 that may differ
// from the shortest digits padded with zeros (123456792, not 123456790).
char* WritePlain(char* out, const Decimal& d, int n, float magnitude) {
  if (d.Exponent >= 0) {
    const auto whole = static_cast<std::uint64_t>(magnitude);
    return WriteDigits(out, whole, DigitCount(whole));
  }
  const int fraction = -d.Exponent;
  if (fraction < n) {
    char digits[10];
    WriteDigits(digits, d.Digits, n);
    for (int i = 0; i < n - fraction; ++i) *out++ = digits[i];
    *out++ = '.';
    for (int i = n - fraction; i < n; ++i) *out++ = digits[i];
    return out;
  }
  *out++ = '0';
  *out++ = '.';
  for (int i = 0; i < fraction - n; ++i) *out++ = '0';
  return WriteDigits(out, d.Digits, n);
}

char* Copy(char* out, const char* text) {
  while (*text != '\0') *out++ = *text++;
  return out;
}

}  // namespace

char* WriteFloatText(char* out, float value) {
  const auto bits = BitCast<std::uint32_t>(value);
  const std::uint32_t ieeeMantissa = bits & ((1u << kMantissaBits) - 1);
  const int ieeeExponent = static_cast<int>((bits >> kMantissaBits) & 0xff);
  if ((bits >> 31) != 0) *out++ = '-';
  if (ieeeExponent == 0xff) return Copy(out, ieeeMantissa != 0 ? "nan" : "inf");
  if (ieeeExponent == 0 && ieeeMantissa == 0) return Copy(out, "0");

  const Decimal d = ShortestDecimal(ieeeMantissa, ieeeExponent);
  const int n = DigitCount(d.Digits);
  const int exponent = d.Exponent + n - 1;
  const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (exponent >= 100 || exponent <= -100 ? 3 : 2);
  const int plainLength = d.Exponent >= 0 ? n + d.Exponent : (-d.Exponent < n ? n + 1 : 2 - d.Exponent);
  if (plainLength <= scientificLength) return WritePlain(out, d, n, BitCast<float>(bits & 0x7fffffffu));
  return WriteScientific(out, d, n);
}
