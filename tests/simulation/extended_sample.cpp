#include "tests/simulation/extended_sample.h"

#include "tests/simulation/extended_digests.h"

#include <cstdio>
#include <limits>

#include "common/bit_cast.h"

namespace {

constexpr int kBias = SoftExtended::kBias;
constexpr int kMaxField = SoftExtended::kMaxExponentField;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
// No encoding has these bits.
constexpr Outcome kNaNOutcome{0x10000, 0};

SoftExtended Bits(std::uint16_t signExponent, std::uint64_t significand) {
  return SoftExtended::FromBits(signExponent, significand);
}
SoftExtended Scaled(std::uint64_t significand, int exponent) { return SoftExtended::Scaled(significand, exponent); }
int Field(SoftExtended x) { return x.SignExponent() & kMaxField; }

const SoftExtended kOne = 1;
const SoftExtended kMaxFinite = Bits(0x7ffe, kAllOnes);
const SoftExtended kMinNormal = Bits(1, kTop);
const SoftExtended kMinSubnormal = Bits(0, 1);
const SoftExtended kInfinity = Bits(0x7fff, kTop);
const SoftExtended kQuietNaN = Bits(0x7fff, kTop | (kTop >> 1));
const SoftExtended kSignallingNaN = Bits(0x7fff, kTop | 1);
const SoftExtended kZero = 0;
const SoftExtended kNegativeZero = -kZero;

// The upper bits of high, then a one at place and zeros below it: halfway
// between two neighbours that keep only the bits above place.
std::uint64_t TieAt(std::uint64_t high, int place) {
  return (high & ~((std::uint64_t{2} << place) - 1)) | (std::uint64_t{1} << place);
}

Operands Pair(SoftExtended a, SoftExtended b) { return {a, b}; }
Operands Single(SoftExtended a) { return {a, kZero}; }

}  // namespace

const char* OperationName(Operation op) {
  switch (op) {
    case Operation::Add:
      return "Add";
    case Operation::Subtract:
      return "Subtract";
    case Operation::Multiply:
      return "Multiply";
    case Operation::Divide:
      return "Divide";
    case Operation::Sqrt:
      return "Sqrt";
    case Operation::Negate:
      return "Negate";
    case Operation::Compare:
      return "Compare";
    case Operation::FromFloat:
      return "FromFloat";
    case Operation::FromInt64:
      return "FromInt64";
    case Operation::FromUint64:
      return "FromUint64";
    case Operation::ToFloat:
      return "ToFloat";
    case Operation::Round:
      return "Round";
  }
  return "?";
}

Outcome ExtendedOutcome(SoftExtended x) {
  if (x.IsNaN()) return kNaNOutcome;
  return {x.SignExponent(), x.Significand()};
}

Outcome FloatOutcome(float f) {
  if (f != f) return kNaNOutcome;
  return {BitCast<std::uint32_t>(f), 0};
}

Outcome CompareOutcome(bool eq, bool ne, bool lt, bool le, bool gt, bool ge) {
  return {(eq ? 1u : 0u) | (ne ? 2u : 0u) | (lt ? 4u : 0u) | (le ? 8u : 0u) | (gt ? 16u : 0u) | (ge ? 32u : 0u), 0};
}

Outcome SoftOutcome(Operation op, const Operands& in) {
  const SoftExtended a = in.A;
  const SoftExtended b = in.B;
  switch (op) {
    case Operation::Add:
      return ExtendedOutcome(a + b);
    case Operation::Subtract:
      return ExtendedOutcome(a - b);
    case Operation::Multiply:
      return ExtendedOutcome(a * b);
    case Operation::Divide:
      return ExtendedOutcome(a / b);
    case Operation::Sqrt:
      return ExtendedOutcome(Sqrt(a));
    case Operation::Negate:
      return ExtendedOutcome(-a);
    case Operation::Compare:
      return CompareOutcome(a == b, a != b, a<b, a <= b, a> b, a >= b);
    case Operation::FromFloat:
      return ExtendedOutcome(SoftExtended::FromFloat(in.F));
    case Operation::FromInt64:
      return ExtendedOutcome(SoftExtended(in.I));
    case Operation::FromUint64:
      return ExtendedOutcome(SoftExtended(in.U));
    case Operation::ToFloat:
      return FloatOutcome(a.ToFloat());
    case Operation::Round:
      return {static_cast<std::uint32_t>(Round(a)), 0};
  }
  return {};
}

std::string Describe(Operation op, const Operands& in) {
  char text[160];
  std::snprintf(text, sizeof text, "%s A=%04x:%016llx B=%04x:%016llx F=%08x I=%lld U=%llu", OperationName(op),
                in.A.SignExponent(), static_cast<unsigned long long>(in.A.Significand()), in.B.SignExponent(),
                static_cast<unsigned long long>(in.B.Significand()), BitCast<std::uint32_t>(in.F),
                static_cast<long long>(in.I), static_cast<unsigned long long>(in.U));
  return text;
}

std::vector<Operands> HandPickedOperands(Operation op) {
  const SoftExtended almostTwo = Bits(0x3fff, kAllOnes);
  const SoftExtended half = Scaled(1, -1);
  switch (op) {
    case Operation::Add:
    case Operation::Subtract:
      return {
          Pair(kOne, Scaled(1, -64)),                         // a tie, to even: 1
          Pair(kOne, Scaled(3, -64)),                         // a tie, to even: up
          Pair(almostTwo, Scaled(1, -64)),                    // a carry out of the significand
          Pair(kMaxFinite, kMaxFinite),                       // overflow
          Pair(kMaxFinite, Bits(0x7fbe, kTop)),               // half an ulp above the largest: to infinity
          Pair(kMinSubnormal, kMinSubnormal),                 // subnormal + subnormal
          Pair(kMinNormal, -kMinSubnormal),                   // down into the subnormals
          Pair(kOne, -kOne),                                  // exact cancellation: +0
          Pair(kNegativeZero, kNegativeZero),                 // −0
          Pair(kNegativeZero, kZero),                         // +0
          Pair(kInfinity, -kInfinity),                        // invalid
          Pair(kInfinity, kOne),                              // infinity stays
          Pair(kQuietNaN, kOne),                              // NaN propagates
          Pair(kOne, kSignallingNaN),                         // and is quieted
          Pair(kOne, -Bits(0x3ffe, kAllOnes)),                // 1 − (1 − 2^−64)
          Pair(Scaled(1, 200), -Scaled(1, 100)),              // far apart, opposite signs
          Pair(Bits(0x4000, kTop), -Bits(0x3fbe, kTop | 1)),  // just past a tie after losing a leading bit
          Pair(Bits(2, kTop), -Bits(1, kAllOnes)),            // two normals, the difference subnormal
      };
    case Operation::Multiply:
      return {
          Pair(kZero, kInfinity),                                // invalid
          Pair(kMinSubnormal, half),                             // a tie at the bottom: to 0
          Pair(kMinSubnormal, Scaled(3, -1)),                    // 1.5 units: to 2
          Pair(kMaxFinite, Scaled(1, 1)),                        // overflow
          Pair(kMinNormal, Bits(0x3ffe, kAllOnes)),              // just below the smallest normal: rounds up into it
          Pair(Bits(0x3fff, kTop | 1), Bits(0x3fff, kTop | 1)),  // (1 + 2^−63)²
          Pair(-kOne, kZero),                                    // −0
          // (2^32 + 1)(2^64 − 2^32 + 1) = 2^96 + 1: a tie in the upper word
          // that only the lowest bit of the product breaks.
          Pair(Bits(1, ((std::uint64_t{1} << 32) + 1) << 31),
               Bits(kBias - 65, kAllOnes - (std::uint64_t{1} << 32) + 2)),
          Pair(kSignallingNaN, kZero),
          // Two normals whose product rounds across the ends of the normal range.
          Pair(Bits(0x7ffe, kTop | 1), Bits(0x3fff, kAllOnes - 1)),  // (1 + 2^−63)(2 − 2^−62): rounds up to infinity
          Pair(kMinNormal, Scaled(1, -64)),                          // half the smallest subnormal: a tie, to 0
          Pair(Bits(1, kTop | 1), Scaled(1, -64)),                   // just above that tie: the smallest subnormal
      };
    case Operation::Divide:
      return {
          Pair(kOne, kZero),                               // division by zero: infinity
          Pair(-kOne, kZero), Pair(kZero, kZero),          // invalid
          Pair(kInfinity, kInfinity),                      // invalid
          Pair(kOne, kInfinity),                           // 0
          Pair(kOne, 3), Pair(2, 3), Pair(kMinNormal, 2),  // exact subnormal
          Pair(kMinNormal, Scaled(1, 70)),                 // deep subnormal
          Pair(kMaxFinite, kMinSubnormal),                 // overflow
          Pair(kMinSubnormal, kMaxFinite),                 // underflow to 0
          Pair(Bits(0x3fff, kAllOnes), Bits(0x3fff, kAllOnes - 1)),
          // Two normals whose quotient lands at the ends of the normal range.
          Pair(Bits(1, kAllOnes), 2),                // a tie just below the smallest normal: up into it
          Pair(Bits(1, kAllOnes - 2), 2),            // a tie in the subnormals: down to even
          Pair(kMinNormal, Scaled(1, 64)),           // half the smallest subnormal: a tie, to 0
          Pair(kMaxFinite, Bits(0x3ffe, kAllOnes)),  // exactly 2^16384: infinity
      };
    case Operation::Sqrt:
      // The root r of the significand's 128-bit n = significand·2^63 (even
      // exponent) or ·2^64 (odd) lies nearest a rounding midpoint when n − r²
      // is r (below it) or r + 2 (above it); no n comes closer.
      return {
          Single(-kOne),
          Single(kNegativeZero),
          Single(kInfinity),
          Single(-kInfinity),
          Single(2),
          Single(4),
          Single(kMinSubnormal),
          Single(kMaxFinite),  // n − r² = r, and the root's estimate reaches 2^64
          Single(kMinNormal),
          Single(Bits(0x3fff, kAllOnes)),
          Single(kQuietNaN),
          Single(3),
          Single(Bits(0x3fff, kTop | 1)),            // n − r² = r: just below a midpoint, down
          Single(Bits(0x3fff, 0x9aff217c5d831db3)),  // n − r² = r + 2: just above a midpoint, up
          Single(Bits(0x4000, 0xe6f077a8c3dc6dca)),  // the same with an odd exponent
          Single(Bits(0x7ffe, 0xfffffffe00000001)),  // (2^32 − 1)² at the largest exponent: exact
          Single(Bits(0, 18)),                       // 9 × 2^−16444, a subnormal: exactly 3 × 2^−8222
          Single(Bits(0, kAllOnes >> 1)),            // the largest subnormal
          Single(Bits(0x4000, kAllOnes - 0xffff)),   // the estimate passes 2^64, n's upper word does not
      };
    case Operation::Negate:
      return {Single(kZero), Single(kQuietNaN), Single(kInfinity), Single(kMinSubnormal)};
    case Operation::Compare:
      return {Pair(kZero, kNegativeZero),
              Pair(kQuietNaN, kQuietNaN),
              Pair(kOne, kQuietNaN),
              Pair(-kInfinity, kInfinity),
              Pair(kMinSubnormal, kZero),
              Pair(-kOne, 2),
              Pair(-kOne, -2),
              Pair(kMinNormal, Bits(0, kAllOnes >> 1)),
              Pair(kOne, kOne),
              Pair(-kMinSubnormal, kNegativeZero)};
    case Operation::FromFloat: {
      std::vector<Operands> cases;
      for (const std::uint32_t bits : {0x00000001u, 0x807fffffu, 0x00800000u, 0x7f7fffffu, 0x80000000u, 0x7f800000u,
                                       0xff800000u, 0x7fc00000u, 0x7f800001u, 0x3f800000u}) {
        Operands in;
        in.F = BitCast<float>(bits);
        cases.push_back(in);
      }
      return cases;
    }
    case Operation::FromInt64:
    case Operation::FromUint64: {
      std::vector<Operands> cases;
      for (const std::int64_t i : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                   std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}}) {
        Operands in;
        in.I = i;
        in.U = static_cast<std::uint64_t>(i);
        cases.push_back(in);
      }
      return cases;
    }
    case Operation::ToFloat: {
      const SoftExtended floatMax = Scaled(0xffffff, 104);
      return {
          Single(floatMax + Scaled(1, 103)),                   // a tie above the largest float: infinity
          Single(floatMax + Scaled(1, 103) - Scaled(1, 64)),   // just below it: the largest float
          Single(Scaled(1, 128)),                              // infinity
          Single(Scaled(1, -150)),                             // half the smallest subnormal: to 0
          Single(Scaled((std::uint64_t{1} << 63) + 1, -213)),  // just above it: the smallest subnormal
          Single(Scaled(3, -150)),                             // 1.5 units: 2 units
          Single(Scaled(0xffffff, -150)),                      // a carry into the smallest normal
          Single(Scaled(1, -4000)),                            // to 0
          Single(kOne + Scaled(1, -24)),                       // a tie: down to 1
          Single(kOne + Scaled(3, -24)),                       // a tie: up
          Single(-kMinSubnormal),                              // −0
          Single(kSignallingNaN),
      };
    }
    case Operation::Round:
      return {Single(half),
              Single(Scaled(3, -1)),
              Single(Scaled(5, -1)),
              Single(-half),
              Single(Scaled((std::uint64_t{1} << 32) - 1, -1)),
              Single(-Scaled((std::uint64_t{1} << 32) + 1, -1)),
              Single(kQuietNaN),
              Single(-kInfinity),
              Single(kMinSubnormal),
              Single(Scaled(1, 31))};
  }
  return {};
}

// a with its significand at or next to a tie at place.
SoftExtended OperandSampler::TieNear(SoftExtended a, int place) {
  return WithField((a.SignExponent() & 0x8000) != 0, Field(a), TieAt(a.Significand(), place) + OffByUpToOne());
}

// Random upper bits, at most maxBits of them, and zeros below.
std::uint64_t OperandSampler::FewBits(int maxBits) {
  const int kept = Between(1, maxBits);
  return Random64() & ~(kAllOnes >> kept);
}

std::uint64_t OperandSampler::RandomTie() {
  const int place = Between(0, 62);
  return TieAt(Random64(), place);
}

std::uint64_t OperandSampler::SignificandPattern() {
  switch (Between(0, 9)) {
    case 0:
    case 1:
    case 2:
      return Random64();
    case 3:  // few bits: exact results and ties
      return FewBits(40);
    case 4:
    case 5: {  // a tie at a random place, or one off it
      return RandomTie() + OffByUpToOne();
    }
    case 6:
      return kAllOnes - static_cast<std::uint64_t>(Between(0, 255));
    case 7:
      return kTop + static_cast<std::uint64_t>(Between(0, 255));
    case 8:  // as widened from a float
      return Random64() & ~(kAllOnes >> 24);
    default:  // a run of ones
    {
      const std::uint64_t ones = kAllOnes >> Between(0, 63);
      return ones ^ (Random64() & 0xff);
    }
  }
}

SoftExtended OperandSampler::WithField(bool negative, int field, std::uint64_t significand) {
  if (field < 0) field = 0;
  if (field >= kMaxField) field = kMaxField - 1;
  significand = field == 0 ? significand & ~kTop : significand | kTop;
  return Bits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field), significand);
}

SoftExtended OperandSampler::Special() {
  const bool negative = Chance(50);
  SoftExtended x = kZero;
  switch (Between(0, 3)) {
    case 0:
      x = kZero;
      break;
    case 1:
      x = kInfinity;
      break;
    case 2:
      x = Bits(0x7fff, kQuietNaN.Significand() | (Random64() >> 2));
      break;
    default:
      x = Bits(0x7fff, kTop | (Random64() >> 2) | 1);
      break;
  }
  return negative ? -x : x;
}

SoftExtended OperandSampler::Any() {
  const int c = Between(0, 99);
  if (c < 8) return Special();
  const bool negative = Chance(50);
  int field = 0;
  if (c < 38) {
    field = Between(1, kMaxField - 1);
  } else if (c < 63) {
    field = kBias + Between(-70, 70);
  } else if (c < 73) {
    field = Between(1, 70);
  } else if (c < 83) {
    const int leadingZeros = Between(1, 63);
    return WithField(negative, 0, SignificandPattern() >> leadingZeros);
  } else {
    field = Between(kMaxField - 70, kMaxField - 1);
  }
  return WithField(negative, field, SignificandPattern());
}

// A finite value of about 2^unbiased; below the normal range a subnormal.
SoftExtended OperandSampler::WithExponent(int unbiased) {
  const bool negative = Chance(50);
  int field = unbiased + kBias;
  if (field >= 1) return WithField(negative, field, SignificandPattern());
  if (field < -62) field = -62;
  return WithField(negative, 0, (SignificandPattern() | kTop) >> (1 - field));
}

SoftExtended OperandSampler::Near(SoftExtended a, int maxDistance) {
  if (Field(a) == kMaxField) return Any();
  return WithExponent(Field(a) - kBias + Between(-maxDistance, maxDistance));
}

float OperandSampler::AnyFloat() {
  const auto word = static_cast<std::uint32_t>(Random64());
  switch (Between(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
      return BitCast<float>(word);
    case 4:  // subnormal
      return BitCast<float>(word & 0x807fffffu);
    case 5:  // near the largest float
      return BitCast<float>((word & 0x800000ffu) | 0x7f7fff00u);
    case 6: {
      constexpr std::uint32_t kSpecial[] = {0, 0x80000000u, 0x7f800000u, 0xff800000u, 0x7fc00000u, 0x7fa00000u};
      return BitCast<float>(kSpecial[Between(0, 5)]);
    }
    default:  // ordinary magnitudes
      return BitCast<float>((word & 0x807fffffu) | static_cast<std::uint32_t>(127 + Between(-30, 30)) << 23);
  }
}

Operands OperandSampler::Next(Operation op) {
  Operands in;
  const int c = Between(0, 99);
  switch (op) {
    case Operation::Add:
    case Operation::Subtract: {
      in.A = Any();
      if (c < 30) {
        in.B = Any();
      } else if (c < 70) {
        in.B = Near(in.A, 130);
      } else {
        // Cancellation: the same exponent or one off, magnitudes close, signs
        // such that they subtract.
        const bool opposite = (op == Operation::Add) != Chance(10);
        const int unchanged = Between(1, 63);
        const std::uint64_t sig = in.A.Significand() ^ (Random64() >> unchanged);
        const int field = Field(in.A) + (c < 90 ? 0 : Between(-1, 1));
        in.B = WithField((in.A.SignExponent() & 0x8000) != 0, field, sig);
        if (opposite) in.B = -in.B;
      }
      if (Chance(50)) std::swap(in.A, in.B);
      break;
    }
    case Operation::Multiply:
    case Operation::Divide: {
      // Where the result's exponent lands: anywhere, near the bottom of the
      // subnormals, near the top of the normal range, or ordinary.
      int target = 0;
      if (c < 20) {
        target = Between(-16450, -16375);
      } else if (c < 35) {
        target = Between(16375, 16390);
      } else {
        target = Between(-80, 80);
      }
      in.A = c < 50 ? WithExponent(Between(-16440, 16383)) : Any();
      const int a = Field(in.A) - kBias;
      in.B = WithExponent(op == Operation::Multiply ? target - a : a - target);
      if (Chance(30)) {  // few significant bits on both sides: exact products and ties
        in.A = WithField((in.A.SignExponent() & 0x8000) != 0, Field(in.A), FewBits(33));
        in.B = WithField((in.B.SignExponent() & 0x8000) != 0, Field(in.B), FewBits(33));
      }
      if (op == Operation::Divide && Chance(25)) in.A = in.B * WithExponent(Between(-64, 64));  // near-exact quotients
      if (op == Operation::Multiply && Chance(10)) {
        // 1 + tiny times a tie pattern, into the subnormals: a product with a
        // long run of zeros, so that only bits far below can break the tie.
        const int field = kBias + Between(-16445, -16380);
        in.A = WithField(false, field, kTop + static_cast<std::uint64_t>(Between(1, 255)));
        const bool negative = Chance(50);
        in.B = WithField(negative, kBias, RandomTie());
      }
      if (Chance(5)) in.B = Any();
      break;
    }
    case Operation::Sqrt: {
      if (c < 40) {
        in.A = Any();
      } else {
        // Near squares, and exact ones when the root has few bits.
        SoftExtended root = WithExponent(Between(-8220, 8190));
        if (c < 60) root = WithField(false, Field(root), FewBits(32));
        in.A = root * root;
        if (c >= 80 && Field(in.A) != 0 && Field(in.A) != kMaxField) {
          in.A = Bits(in.A.SignExponent(), (in.A.Significand() + static_cast<std::uint64_t>(Between(-1, 1))) | kTop);
        }
      }
      break;
    }
    case Operation::Negate:
      in.A = Any();
      break;
    case Operation::Compare:
      in.A = Any();
      if (c < 20) {
        in.B = in.A;
      } else if (c < 35) {
        in.B = -in.A;
      } else if (c < 55) {
        in.B = Near(in.A, 1);
        if (Chance(50)) in.B = Bits(in.A.SignExponent(), in.A.Significand() ^ 1);
      } else if (c < 60) {
        in.A = Chance(50) ? kZero : kNegativeZero;
        in.B = Chance(50) ? kZero : Special();
      } else {
        in.B = Any();
      }
      break;
    case Operation::FromFloat:
      in.F = AnyFloat();
      break;
    case Operation::FromInt64:
    case Operation::FromUint64: {
      const int leadingZeros = Between(0, 63);
      in.U = Random64() >> leadingZeros;
      in.I = static_cast<std::int64_t>(Chance(50) ? 0 - in.U : in.U);
      break;
    }
    case Operation::ToFloat: {
      // Float subnormals and below, the top of the float range, ordinary
      // values; at or next to the place where the float rounds.
      int exponent = 0;
      if (c < 30) {
        exponent = Between(-170, -120);
      } else if (c < 50) {
        exponent = Between(124, 129);
      } else if (c < 75) {
        exponent = Between(-30, 30);
      } else {
        in.A = Any();
        break;
      }
      in.A = WithExponent(exponent);
      if (Chance(50)) {
        const int place = 39 + (exponent < -126 ? -126 - exponent : 0);
        if (place <= 62) in.A = TieNear(in.A, place);
      }
      break;
    }
    case Operation::Round: {
      if (c < 15) {
        in.A = Any();
        break;
      }
      const int exponent = Between(-3, 33);
      in.A = WithExponent(exponent);
      if (Chance(60) && exponent >= 0 && exponent <= 62) {
        in.A = TieNear(in.A, 62 - exponent);  // the bit worth one half
      }
      break;
    }
  }
  return in;
}

std::uint64_t MixDigest(std::uint64_t digest, const Outcome& outcome) {
  for (const std::uint64_t word : {outcome.Hi, outcome.Lo}) {
    for (int i = 0; i < 8; ++i) {
      digest ^= (word >> (8 * i)) & 0xff;
      digest *= 1099511628211ull;
    }
  }
  return digest;
}

std::uint64_t SoftDigest(Operation op, std::uint64_t seed, int count) {
  std::uint64_t digest = kDigestStart;
  for (const Operands& in : HandPickedOperands(op)) digest = MixDigest(digest, SoftOutcome(op, in));
  OperandSampler sampler(seed);
  for (int i = 0; i < count; ++i) digest = MixDigest(digest, SoftOutcome(op, sampler.Next(op)));
  return digest;
}
