#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "run/new_run.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "tests/run/run_fixture.h"

namespace run_test {
namespace {

NewRunSettings Random(bool zone = false) { return Drawn(zone); }

NewRunSettings Given(int x, int y, int vx, int vy, bool zone = false) { return BallAt(x, y, zone, vx, vy); }

struct StartCase {
  std::string Name;
  NewRunSettings Settings;
  std::vector<std::int32_t> Draws;
  std::vector<std::int32_t> Asked;  // the n of each draw, in order
  float X, Y, Vx, Vy;
  FrictionZone Zone;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.Name; }

constexpr FrictionZone kWholeField{0, 0, kWidth, kHeight};

const std::vector<StartCase> kStarts = {
    {"Given", Given(100, 200, -3, 7), {}, {}, 100, 200, -3, 7, kWholeField},
    {"GivenBeyondTheWalls", Given(667, 500, 10, -10), {}, {}, 667, 500, 10, -10, kWholeField},
    {"RandomLowest", Random(), {0, 0, 0, 0}, {393, 340, 21, 21}, 20, 20, -10, -10, kWholeField},
    {"RandomHighest", Random(), {392, 339, 20, 20}, {393, 340, 21, 21}, 412, 359, 10, 10, kWholeField},
    {"RandomMiddle", Random(), {196, 170, 10, 10}, {393, 340, 21, 21}, 216, 190, 0, 0, kWholeField},
    // Each value takes its own draw, in the order X, Y, Vx, Vy.
    {"RandomOrder", Random(), {1, 2, 3, 4}, {393, 340, 21, 21}, 21, 22, -7, -6, kWholeField},
    {"RandomWithZone",
     Random(true),
     {1, 2, 3, 4, 10, 20, 30, 40},
     {393, 340, 21, 21, 433, 433, 380, 380},
     21,
     22,
     -7,
     -6,
     {10, 30, 20, 40}},
    {"GivenWithZone",
     Given(50, 60, 1, 2, true),
     {10, 20, 30, 40},
     {433, 433, 380, 380},
     50,
     60,
     1,
     2,
     {10, 30, 20, 40}},
};

class StartValuesOfARun : public NewRun, public testing::WithParamInterface<StartCase> {};

TEST_P(StartValuesOfARun, TakeTheSettingsOrTheDraws) {
  const StartCase& c = GetParam();
  zone = {1, 2, 3, 4};  // a zone from an earlier run is always replaced
  ScriptedRandom random(c.Draws);
  NeuStart(c.Settings, random);

  EXPECT_EQ(random.Asked(), c.Asked);
  EXPECT_EQ(ball.X, c.X);
  EXPECT_EQ(ball.Y, c.Y);
  EXPECT_EQ(ball.Vx, c.Vx);
  EXPECT_EQ(ball.Vy, c.Vy);
  EXPECT_EQ(ball.Radius, 20.0f);
  EXPECT_EQ(ball.Farbe, TColor{0x0000FF});
  EXPECT_EQ(zone, c.Zone);
}

INSTANTIATE_TEST_SUITE_P(Settings, StartValuesOfARun, testing::ValuesIn(kStarts),
                         [](const testing::TestParamInfo<StartCase>& info) { return info.param.Name; });

// The n of each draw comes from the picture's size at the moment.
TEST_F(NewRun, DrawsFollowTheFieldSize) {
  field.SetSize(200, 100);
  ScriptedRandom random({0, 0, 0, 0, 0, 0, 0, 0});
  NeuStart(Random(true), random);
  EXPECT_EQ(random.Asked(), (std::vector<std::int32_t>{160, 60, 21, 21, 200, 200, 100, 100}));

  ScriptedRandom none;
  NeuStart(Given(5, 5, 0, 0), none);
  EXPECT_EQ(zone, (FrictionZone{0, 0, 200, 100}));
}

// A start beyond the right wall limit is placed outside the picture, where
// nothing of it shows, and the first step mirrors it into the field.
TEST_F(NewRun, StartOutsideIsMirroredByTheFirstStep) {
  StartRun(Given(667, 100, 0, 0));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(At(x, y), OnEdge(x, y) ? clBlack : clWhite) << x << "," << y;

  Tick(StepSettings{0, 0, false}, Quantity::Y);
  EXPECT_EQ(ball.X, 157.0f);
  EXPECT_EQ(ball.Y, 100.0f);
  EXPECT_EQ(At(157, 100), clRed);
}

}  // namespace
}  // namespace run_test
