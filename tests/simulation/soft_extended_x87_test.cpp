// SoftExtended against the x87 unit, operation by operation, on hand-picked
// cases and a seeded sample. SPIELFELD_DIFFERENTIAL_OPS and
// SPIELFELD_DIFFERENTIAL_SEED set the sample's size and seed (the long run in
// bench/ uses them).

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "simulation/extended.h"
#include "tests/simulation/extended_digests.h"
#include "tests/simulation/extended_sample.h"

static_assert(SPIELFELD_LONG_DOUBLE_IS_X87, "the reference is the x87 80-bit type");

namespace {

// Lays the value out as the unit stores it: significand in bytes 0 to 7, sign and exponent in
// bytes 8 and 9, so 1.0 is 0x8000000000000000 and 0x3FFF. What sizeof counts beyond these ten
// bytes is padding, kept zero.
long double ToLongDouble(SoftExtended x) {
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = x.Significand();
  const std::uint16_t signExponent = x.SignExponent();
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signExponent, 2);
  long double r;
  std::memcpy(&r, bytes, sizeof r);
  return r;
}

// Takes the ten value bytes alone: the padding after a computed result is unspecified and must not
// reach a comparison.
Outcome X87Outcome(long double x) {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &x, 8);
  std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
  return ExtendedOutcome(SoftExtended::FromBits(signExponent, significand));
}

Outcome X87Outcome(Operation op, const Operands& in) {
  const long double a = ToLongDouble(in.A);
  const long double b = ToLongDouble(in.B);
  switch (op) {
    case Operation::Add:
      return X87Outcome(a + b);
    case Operation::Subtract:
      return X87Outcome(a - b);
    case Operation::Multiply:
      return X87Outcome(a * b);
    case Operation::Divide:
      return X87Outcome(a / b);
    case Operation::Sqrt:
      return X87Outcome(std::sqrt(a));
    case Operation::Negate:
      return X87Outcome(-a);
    case Operation::Compare:
      // Each relation is asked of the unit itself, since a >= b is not the opposite of a < b when
      // an operand is a NaN: then != holds and the other five are false.
      return CompareOutcome(a == b, a != b, a<b, a <= b, a> b, a >= b);
    case Operation::FromFloat:
      return X87Outcome(static_cast<long double>(in.F));
    case Operation::FromInt64:
      return X87Outcome(static_cast<long double>(in.I));
    case Operation::FromUint64:
      return X87Outcome(static_cast<long double>(in.U));
    case Operation::ToFloat:
      return FloatOutcome(static_cast<float>(a));
    case Operation::Round:
      return {static_cast<std::uint32_t>(Round(a)), 0};  // the native build's Round
  }
  // An operation added without a case above would be compared with this empty outcome.
  return {};
}

// Unset and empty both give the fallback. strtoull stops at the first non-digit, so 200k reads as
// 200, and text without a leading number reads as 0.
std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

class AgainstX87 : public testing::TestWithParam<Operation> {};

TEST_P(AgainstX87, HandPickedCases) {
  for (const Operands& in : HandPickedOperands(GetParam())) {
    EXPECT_EQ(SoftOutcome(GetParam(), in), X87Outcome(GetParam(), in)) << Describe(GetParam(), in);
  }
}

TEST_P(AgainstX87, SeededSample) {
  const std::uint64_t count = FromEnvironment("SPIELFELD_DIFFERENTIAL_OPS", 200000);
  const std::uint64_t seed = FromEnvironment("SPIELFELD_DIFFERENTIAL_SEED", 1);
  OperandSampler sampler(seed);
  std::uint64_t mismatches = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    // One draw feeds both sides; a second call of Next would move the sampler on between them.
    const Operands in = sampler.Next(GetParam());
    if (SoftOutcome(GetParam(), in) == X87Outcome(GetParam(), in)) continue;
    // Past the tenth, mismatches are counted but not described, so a broken operation doesn't
    // flood the log; the total is reported after the loop.
    if (++mismatches <= 10) ADD_FAILURE() << "operation " << i << ": " << Describe(GetParam(), in);
  }
  EXPECT_EQ(mismatches, 0u) << "of " << count << " operations, seed " << seed;
  RecordProperty("operations", std::to_string(count));
}

// The digest that the software type must reach on every CPU is the x87's.
TEST_P(AgainstX87, PinnedDigestIsTheX87s) {
  std::uint64_t digest = kDigestStart;
  for (const Operands& in : HandPickedOperands(GetParam())) digest = MixDigest(digest, X87Outcome(GetParam(), in));
  // Seed and count are the pinned digest's own, not the environment's: the pinned value holds for
  // this one sample.
  OperandSampler sampler(kDigestSeed);
  for (int i = 0; i < kDigestCount; ++i) digest = MixDigest(digest, X87Outcome(GetParam(), sampler.Next(GetParam())));
  EXPECT_EQ(digest, PinnedDigest(GetParam())) << std::hex << "0x" << digest;
}

// Naming the instances by operation lets a test filter pick one.
INSTANTIATE_TEST_SUITE_P(SoftExtended, AgainstX87, testing::ValuesIn(kAllOperations),
                         [](const testing::TestParamInfo<Operation>& info) { return OperationName(info.param); });

}  // namespace
