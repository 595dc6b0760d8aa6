#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "simulation/extended.h"
#include "tests/simulation/same_float.h"

namespace {

// The model's results hold only if the build really computes with a 64-bit
// mantissa, to nearest, and rounds once into a float.
TEST(ExtendedArithmetic, HasSixtyFourBitMantissa) {
  const Extended one = 1;
  EXPECT_NE(one + 0x1p-63L, one);
  EXPECT_EQ(one + 0x1p-64L, one);  // a tie, to even
}

TEST(ExtendedArithmetic, RoundsToNearest) { EXPECT_EQ(std::fegetround(), FE_TONEAREST); }

TEST(ExtendedArithmetic, DecimalConstantsAreNearestExtended) {
  // 0.3 = 0x999999999999999a * 2^-65 and 0.02 = 0xa3d70a3d70a3d70a * 2^-69,
  // each rounded to 64 bits.
  EXPECT_EQ(std::ldexp(0.3L, 65), static_cast<Extended>(0x999999999999999aULL));
  EXPECT_EQ(std::ldexp(0.02L, 69), static_cast<Extended>(0xa3d70a3d70a3d70aULL));
}

TEST(ExtendedArithmetic, StoreRoundsOnce) {
  // Just above the midpoint between 1 and the next float: one rounding goes
  // up; a detour through double lands on the midpoint and ties down to 1.
  const Extended e = Wide(1.0f) + Wide(0x1p-24f) + Wide(0x1p-60f);
  EXPECT_SAME_FLOAT(Store(e), 0x1.000002p+0f);
  EXPECT_SAME_FLOAT(static_cast<float>(static_cast<double>(e)), 1.0f);
}

struct RoundCase {
  Extended In;
  std::int32_t Out;
};

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

const RoundCase kRoundCases[] = {
    // Ties go to the even neighbour.
    {0.5L, 0},
    {1.5L, 2},
    {2.5L, 2},
    {-0.5L, 0},
    {-1.5L, -2},
    {-2.5L, -2},
    {80.5L, 80},
    {121.5L, 122},
    // Off the tie by less than a double can tell.
    {0.5L + 0x1p-60L, 1},
    {0.5L - 0x1p-60L, 0},
    {-2.5L - 0x1p-60L, -3},
    // Ordinary values.
    {0.0L, 0},
    {-0.0L, 0},
    {100.49L, 100},
    {-100.51L, -101},
    // The edges of the 32-bit range, and beyond: saturation.
    {2147483647.0L, kMax},
    {2147483647.4L, kMax},
    {2147483647.5L, kMax},
    {2147483648.0L, kMax},
    {1e30L, kMax},
    {kInf, kMax},
    {-2147483648.0L, kMin},
    {-2147483648.5L, kMin},
    {-2147483649.0L, kMin},
    {-1e30L, kMin},
    {-kInf, kMin},
    {std::numeric_limits<Extended>::quiet_NaN(), 0},
    {-std::numeric_limits<Extended>::quiet_NaN(), 0},
};

TEST(Round, TableOfCases) {
  for (const RoundCase& c : kRoundCases) {
    EXPECT_EQ(Round(c.In), c.Out) << "Round(" << c.In << ")";
  }
}

}  // namespace
