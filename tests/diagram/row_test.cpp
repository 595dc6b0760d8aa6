#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "common/dimensions.h"
#include "diagram/time_diagram.h"
#include "simulation/ball.h"

namespace {

using dimensions::kDiagramHeight;
using dimensions::kFieldHeight;
using dimensions::kFieldWidth;

struct RowCase {
  std::string Name;
  Quantity Plotted;
  float X, Y, Vx, Vy;
  std::int32_t Row;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.Name; }

// Field 433 x 380, diagram height 340. The rows marked "extended" were
// worked out with exact rationals rounded to a 64-bit mantissa at each
// operation; evaluating in double gives the neighbouring row.
const std::vector<RowCase> kRows = {
    // x(t): the field's width mapped onto its height, then shifted up 20.
    {"XLeftWall", Quantity::X, 21, 100, 0, 0, -2},
    {"XMiddle", Quantity::X, 216.5f, 100, 0, 0, 170},
    {"XRightWall", Quantity::X, 412, 100, 0, 0, 342},
    {"XTieGoesToEven", Quantity::X, 162.375f, 100, 0, 0, 122},  // 142.5 - 20
    {"XIgnoresY", Quantity::X, 216.5f, 359, 5, 5, 170},
    // y(t): pixel for pixel, shifted up 20.
    {"YTop", Quantity::Y, 100, 21, 0, 0, 1},
    {"YBottom", Quantity::Y, 100, 359, 0, 0, 339},
    {"YTieDown", Quantity::Y, 100, 20.5f, 0, 0, 0},
    {"YTieUp", Quantity::Y, 100, 23.5f, 0, 0, 4},
    // vx(t): moving right is drawn above the zero line.
    {"VxPlus15", Quantity::Vx, 100, 100, 15, 0, 0},
    {"VxPlus10", Quantity::Vx, 100, 100, 10, 0, 57},
    {"VxZero", Quantity::Vx, 100, 100, 0, 0, 170},
    {"VxMinus10", Quantity::Vx, 100, 100, -10, 0, 283},
    {"VxMinus15", Quantity::Vx, 100, 100, -15, 0, 340},
    {"VxExtended12_75", Quantity::Vx, 100, 100, 12.75f, 0, 25},
    {"VxExtended9_75", Quantity::Vx, 100, 100, 9.75f, 0, 60},
    {"VxFarOff", Quantity::Vx, 100, 100, -100, 0, 1303},
    // vy(t): moving down is drawn below the zero line.
    {"VyMinus15", Quantity::Vy, 100, 100, 0, -15, 0},
    {"VyMinus10", Quantity::Vy, 100, 100, 0, -10, 57},
    {"VyZero", Quantity::Vy, 100, 100, 0, 0, 170},
    {"VyPlus10", Quantity::Vy, 100, 100, 0, 10, 283},
    {"VyPlus15", Quantity::Vy, 100, 100, 0, 15, 340},
    {"VyExtendedMinus12_75", Quantity::Vy, 100, 100, 0, -12.75f, 25},
    {"VyIgnoresVx", Quantity::Vy, 100, 100, 9, 0, 170},
    // v(t): faster is higher.
    {"Speed20", Quantity::V, 100, 100, 12, -16, 0},
    {"Speed10", Quantity::V, 100, 100, -6, 8, 170},
    {"AtRest", Quantity::V, 100, 100, 0, 0, 340},
    {"SpeedJustBelowOneIn34", Quantity::V, 100, 100, 0, 0.029f, 340},
    {"SpeedJustAboveOneIn34", Quantity::V, 100, 100, 0, 0.03f, 339},
    {"SpeedExtended8_5", Quantity::V, 100, 100, 4, 7.5f, 196},
    {"SpeedExtended19_5", Quantity::V, 100, 100, -7.5f, 18, 8},
    {"SpeedExtended5_5", Quantity::V, 100, 100, 0, 5.5f, 247},
};

class DiagramRowTable : public testing::TestWithParam<RowCase> {};

TEST_P(DiagramRowTable, MatchesTable) {
  const RowCase& c = GetParam();
  TBall ball;
  ball.Init(c.X, c.Y, c.Vx, c.Vy, 20, 0x0000FF);
  EXPECT_EQ(DiagramRow(c.Plotted, ball, kFieldWidth, kFieldHeight, kDiagramHeight), c.Row);
}

INSTANTIATE_TEST_SUITE_P(Quantities, DiagramRowTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<RowCase>& info) { return info.param.Name; });

// The sizes come from the caller, not from the standard layout.
TEST(DiagramRowSizes, ScaleWithTheGivenPictures) {
  TBall ball;
  ball.Init(50, 30, -7.5f, 7.5f, 20, 0x0000FF);
  EXPECT_EQ(DiagramRow(Quantity::X, ball, 100, 200, 340), 80);                    // 50/100*200 - 20
  EXPECT_EQ(DiagramRow(Quantity::Vx, ball, kFieldWidth, kFieldHeight, 100), 75);  // (0.25 + 0.5) * 100
  EXPECT_EQ(DiagramRow(Quantity::Vy, ball, kFieldWidth, kFieldHeight, 100), 75);
  EXPECT_EQ(DiagramRow(Quantity::V, ball, kFieldWidth, kFieldHeight, 60), 28);  // speed 10.6066 -> 28.18
}

// A position far beyond the 32-bit range saturates instead of wrapping
// when the 20 rows are taken off.
TEST(DiagramRowSizes, HugeNegativePositionDoesNotWrap) {
  TBall ball;
  ball.Init(-3e38f, -3e38f, 0, 0, 20, 0x0000FF);
  EXPECT_EQ(DiagramRow(Quantity::X, ball, kFieldWidth, kFieldHeight, kDiagramHeight), INT32_MIN);
  EXPECT_EQ(DiagramRow(Quantity::Y, ball, kFieldWidth, kFieldHeight, kDiagramHeight), INT32_MIN);
}

}  // namespace
