#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "simulation/extended.h"
#include "tests/simulation/same_float.h"

namespace {

// The model's results hold only if the build really computes with a 64-bit
// significand, to nearest, and rounds once into a float.
TEST(ExtendedArithmetic, HasSixtyFourBitSignificand) {
  const Extended one = 1;
  EXPECT_NE(one + MakeExtended(1, -63), one);
  EXPECT_EQ(one + MakeExtended(1, -64), one);                                              // a tie, to even
  EXPECT_EQ(one + MakeExtended(3, -64), MakeExtended((std::uint64_t{1} << 63) + 2, -63));  // a tie, to even, upwards
}

TEST(ExtendedArithmetic, RoundsToNearest) { EXPECT_EQ(std::fegetround(), FE_TONEAREST); }

TEST(ExtendedArithmetic, StoreRoundsOnce) {
  // Just above the midpoint between 1 and the next float: one rounding goes
  // up, where a detour through double would land on the midpoint and tie
  // down to 1.
  const Extended e = Wide(1.0f) + Wide(0x1p-24f) + Wide(0x1p-60f);
  EXPECT_SAME_FLOAT(Store(e), 0x1.000002p+0f);
  EXPECT_SAME_FLOAT(Store(Wide(1.0f) + Wide(0x1p-24f)), 1.0f);  // the midpoint itself ties to even
}

struct RoundCase {
  const char* Name;
  Extended In;
  std::int32_t Out;
};

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// n / 2 for odd n: a value halfway between two integers.
constexpr Extended Half(std::uint64_t n) { return MakeExtended(n, -1); }

const Extended kInf = Extended(1) / Extended(0);
const Extended kNaN = Extended(0) / Extended(0);

const RoundCase kRoundCases[] = {
    // Ties go to the even neighbour.
    {"0.5", Half(1), 0},
    {"1.5", Half(3), 2},
    {"2.5", Half(5), 2},
    {"-0.5", -Half(1), 0},
    {"-1.5", -Half(3), -2},
    {"-2.5", -Half(5), -2},
    {"80.5", Half(161), 80},
    {"121.5", Half(243), 122},
    // Off the tie by less than a double can tell.
    {"0.5+2^-60", MakeExtended((std::uint64_t{1} << 59) + 1, -60), 1},
    {"0.5-2^-60", MakeExtended((std::uint64_t{1} << 59) - 1, -60), 0},
    {"-2.5-2^-60", -MakeExtended((std::uint64_t{5} << 59) + 1, -60), -3},
    // Ordinary values.
    {"0", Extended(0), 0},
    {"-0", -Extended(0), 0},
    {"100.49", Extended(10049) / 100, 100},
    {"-100.51", Extended(-10051) / 100, -101},
    // The edges of the 32-bit range, and beyond: saturation.
    {"2^31-1", Extended(kMax), kMax},
    {"2^31-0.75", MakeExtended((std::uint64_t{kMax} << 2) + 1, -2), kMax},
    {"2^31-0.5", Half(2 * std::uint64_t{kMax} + 1), kMax},
    {"2^31", MakeExtended(1, 31), kMax},
    {"2^100", MakeExtended(1, 100), kMax},
    {"+inf", kInf, kMax},
    {"-2^31", Extended(kMin), kMin},
    {"-2^31-0.5", -Half(std::uint64_t{1} << 32 | 1), kMin},
    {"-2^31-1", Extended(std::int64_t{kMin} - 1), kMin},
    {"-2^100", -MakeExtended(1, 100), kMin},
    {"-inf", -kInf, kMin},
    {"NaN", kNaN, 0},
    {"-NaN", -kNaN, 0},
};

TEST(Round, TableOfCases) {
  for (const RoundCase& c : kRoundCases) {
    EXPECT_EQ(Round(c.In), c.Out) << "Round(" << c.Name << ")";
  }
}

#if SPIELFELD_LONG_DOUBLE_IS_X87
// Round as it was first written, through nearbyintl, which saves and
// restores the floating-point environment around the rounding.
std::int32_t RoundThroughNearbyint(long double e) {
  if (std::isnan(e)) return 0;
  const long double r = std::nearbyintl(e);
  if (r >= kMax) return kMax;
  if (r <= kMin) return kMin;
  return static_cast<std::int32_t>(r);
}

// Every quarter from -2^12 to 2^12 and the long doubles next to it, and the
// same around both ends of the 32-bit range.
TEST(Round, AgreesWithRoundingThroughNearbyint) {
  std::vector<long double> inputs;
  for (const long double centre : {0.0L, static_cast<long double>(kMax), static_cast<long double>(kMin)}) {
    for (int k = -16384; k <= 16384; ++k) {
      const long double e = centre + static_cast<long double>(k) / 4;
      inputs.insert(inputs.end(), {e, std::nextafterl(e, -kInf), std::nextafterl(e, kInf)});
    }
  }
  for (const RoundCase& c : kRoundCases) inputs.push_back(c.In);
  for (const long double e : inputs) ASSERT_EQ(Round(e), RoundThroughNearbyint(e)) << static_cast<double>(e);
}
#endif

}  // namespace
