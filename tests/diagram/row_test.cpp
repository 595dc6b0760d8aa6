#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "diagram/recorder.h"
#include "simulation/ball.h"

namespace {

struct RowCase {
  std::string Name;
  int ItemIndex;
  float X, Y, Vx, Vy;
  std::int32_t Row;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.Name; }

// Field 433 x 380, diagram height 340. The rows marked "extended" were
// worked out with exact rationals rounded to a 64-bit mantissa at each
// operation; evaluating in double gives the neighbouring row.
const std::vector<RowCase> kRows = {
    // x(t): the field's width mapped onto its height, then shifted up 20.
    {"XLeftWall", 0, 21, 100, 0, 0, -2},
    {"XMiddle", 0, 216.5f, 100, 0, 0, 170},
    {"XRightWall", 0, 412, 100, 0, 0, 342},
    {"XTieGoesToEven", 0, 162.375f, 100, 0, 0, 122},  // 142.5 - 20
    {"XIgnoresY", 0, 216.5f, 359, 5, 5, 170},
    // y(t): pixel for pixel, shifted up 20.
    {"YTop", 1, 100, 21, 0, 0, 1},
    {"YBottom", 1, 100, 359, 0, 0, 339},
    {"YTieDown", 1, 100, 20.5f, 0, 0, 0},
    {"YTieUp", 1, 100, 23.5f, 0, 0, 4},
    // vx(t): moving right is drawn above the zero line.
    {"VxPlus15", 2, 100, 100, 15, 0, 0},
    {"VxPlus10", 2, 100, 100, 10, 0, 57},
    {"VxZero", 2, 100, 100, 0, 0, 170},
    {"VxMinus10", 2, 100, 100, -10, 0, 283},
    {"VxMinus15", 2, 100, 100, -15, 0, 340},
    {"VxExtended12_75", 2, 100, 100, 12.75f, 0, 25},
    {"VxExtended9_75", 2, 100, 100, 9.75f, 0, 60},
    {"VxFarOff", 2, 100, 100, -100, 0, 1303},
    // vy(t): moving down is drawn below the zero line.
    {"VyMinus15", 3, 100, 100, 0, -15, 0},
    {"VyMinus10", 3, 100, 100, 0, -10, 57},
    {"VyZero", 3, 100, 100, 0, 0, 170},
    {"VyPlus10", 3, 100, 100, 0, 10, 283},
    {"VyPlus15", 3, 100, 100, 0, 15, 340},
    {"VyExtendedMinus12_75", 3, 100, 100, 0, -12.75f, 25},
    {"VyIgnoresVx", 3, 100, 100, 9, 0, 170},
    // v(t): faster is higher.
    {"Speed20", 4, 100, 100, 12, -16, 0},
    {"Speed10", 4, 100, 100, -6, 8, 170},
    {"AtRest", 4, 100, 100, 0, 0, 340},
    {"SpeedJustBelowOneIn34", 4, 100, 100, 0, 0.029f, 340},
    {"SpeedJustAboveOneIn34", 4, 100, 100, 0, 0.03f, 339},
    {"SpeedExtended8_5", 4, 100, 100, 4, 7.5f, 196},
    {"SpeedExtended19_5", 4, 100, 100, -7.5f, 18, 8},
    {"SpeedExtended5_5", 4, 100, 100, 0, 5.5f, 247},
};

class DiagramRow : public testing::TestWithParam<RowCase> {};

TEST_P(DiagramRow, MatchesTable) {
  const RowCase& c = GetParam();
  TBall ball;
  ball.Init(c.X, c.Y, c.Vx, c.Vy, 20, 0x0000FF);
  EXPECT_EQ(DiagrammZeile(c.ItemIndex, ball, 433, 380, 340), c.Row);
}

INSTANTIATE_TEST_SUITE_P(Quantities, DiagramRow, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

// The sizes come from the caller, not from the standard layout.
TEST(DiagramRowSizes, ScaleWithTheGivenPictures) {
  TBall ball;
  ball.Init(50, 30, -7.5f, 7.5f, 20, 0x0000FF);
  EXPECT_EQ(DiagrammZeile(0, ball, 100, 200, 340), 80);   // 50/100*200 - 20
  EXPECT_EQ(DiagrammZeile(2, ball, 433, 380, 100), 75);   // (0.25 + 0.5) * 100
  EXPECT_EQ(DiagrammZeile(3, ball, 433, 380, 100), 75);
  EXPECT_EQ(DiagrammZeile(4, ball, 433, 380, 60), 28);    // speed 10.6066 -> 28.18
}

// A position far beyond the 32-bit range saturates instead of wrapping
// when the 20 rows are taken off.
TEST(DiagramRowSizes, HugeNegativePositionDoesNotWrap) {
  TBall ball;
  ball.Init(-3e38f, -3e38f, 0, 0, 20, 0x0000FF);
  EXPECT_EQ(DiagrammZeile(0, ball, 433, 380, 340), INT32_MIN);
  EXPECT_EQ(DiagrammZeile(1, ball, 433, 380, 340), INT32_MIN);
}

}  // namespace
