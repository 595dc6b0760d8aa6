#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "run/new_run.h"
#include "simulation/friction_zone.h"
#include "tests/run/run_fixture.h"

namespace run_test {
namespace {

struct ZoneCase {
  std::string Name;
  std::vector<std::int32_t> Draws;  // Left, Right, Top, Bottom as drawn
  ::FrictionZone Zone;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<ZoneCase> kZones = {
    {"InOrder", {100, 200, 150, 250}, {100, 150, 200, 250}},
    {"BothPairsSwapped", {200, 100, 250, 150}, {100, 150, 200, 250}},
    {"OnlyTopAndBottomSwapped", {100, 200, 250, 150}, {100, 150, 200, 250}},
    {"ZeroWidth", {120, 120, 150, 250}, {120, 150, 120, 250}},
    {"ZeroHeight", {300, 30, 77, 77}, {30, 77, 300, 77}},
    {"AcrossTheEdge", {432, 0, 0, 379}, {0, 0, 432, 379}},
};

class RandomZone : public NewRun, public testing::WithParamInterface<ZoneCase> {};

// With the ball out of sight the zone is all the run draws besides the
// wipe: a red box with a 2-pixel black outline, mixed in NotXor with the
// wiped field. A zone of zero width or height draws nothing.
TEST_P(RandomZone, IsDrawnAsChosen) {
  const ZoneCase& c = GetParam();
  StartRun(BallOutside(true), c.Draws);
  ASSERT_EQ(zone, c.Zone);

  const auto inZone = [&](int x, int y) {
    return x >= static_cast<int>(c.Zone.Left) && x < static_cast<int>(c.Zone.Right) &&
           y >= static_cast<int>(c.Zone.Top) && y < static_cast<int>(c.Zone.Bottom);
  };
  const auto onOutline = [&](int x, int y) {
    return x < static_cast<int>(c.Zone.Left) + 2 || x >= static_cast<int>(c.Zone.Right) - 2 ||
           y < static_cast<int>(c.Zone.Top) + 2 || y >= static_cast<int>(c.Zone.Bottom) - 2;
  };
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const TColor wiped = OnEdge(x, y) ? clBlack : clWhite;
      TColor expected = wiped;
      if (inZone(x, y)) {
        const TColor source = onOutline(x, y) ? clBlack : clRed;
        expected = ~(source ^ wiped) & 0xFFFFFF;
      }
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomZone, testing::ValuesIn(kZones),
                         [](const testing::TestParamInfo<ZoneCase>& info) { return info.param.Name; });

// The zone goes over the ball in NotXor: red over red shows white. The
// ball's first erase leaves the zone in its own colours.
TEST_F(NewRun, ZoneOverTheBallIsRestoredByTheFirstErase) {
  const std::vector<std::int32_t> draws = {90, 200, 95, 200};
  StartRun(BallAt(100, 100, true), draws);
  EXPECT_EQ(At(100, 100), clWhite);  // inside both
  EXPECT_EQ(At(85, 100), clRed);     // the ball only
  EXPECT_EQ(At(150, 150), clRed);    // the zone only

  ball.Zeichnen(field.Canvas());

  RunParts zoneAlone;
  ScriptedRandom random(draws);
  zoneAlone.StartNewRun(BallOutside(true), random);
  EXPECT_TRUE(Pixels() == zoneAlone.Pixels());
}

TEST_F(NewRun, WholeFieldWithoutTheBoxDrawsNothing) {
  StartRun(BallOutside(true), {100, 200, 150, 250});
  StartRun(BallOutside(false));  // the script allows no draw
  EXPECT_EQ(zone, (::FrictionZone{0, 0, kWidth, kHeight}));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(At(x, y), OnEdge(x, y) ? clBlack : clWhite) << x << "," << y;
}

}  // namespace
}  // namespace run_test
