#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "common/dimensions.h"
#include "simulation/ball.h"
#include "tests/simulation/same_float.h"

namespace {

struct Motion {
  float X, Y, Vx, Vy;
};

struct StepCase {
  std::string Name;
  Motion Start;
  StepInputs Inputs;
  int Steps;
  Motion Expected;
  float Radius = 20;

  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.Name; }
};

// Standard field 433 x 380 with radius 20: wall limits 412 (right), 21
// (left), 359 (bottom) and 21 (top). Gravity and friction are off unless a
// row says otherwise.
StepInputs Levels(int gravity, int friction) {
  StepInputs in;
  in.Settings.GravityLevel = static_cast<std::uint8_t>(gravity);
  in.Settings.FrictionLevel = static_cast<std::uint8_t>(friction);
  return in;
}

StepInputs InZone(FrictionZone zone, int gravity = 0, int friction = 10) {
  StepInputs in = Levels(gravity, friction);
  in.Settings.ZoneSwitch = true;
  in.Zone = zone;
  return in;
}

StepInputs Field(int width, int height) {
  StepInputs in = Levels(0, 0);
  in.FieldWidth = width;
  in.FieldHeight = height;
  return in;
}

constexpr FrictionZone kZone{100, 100, 200, 200};
constexpr FrictionZone kWholeField{0, 0, dimensions::kFieldWidth, dimensions::kFieldHeight};
constexpr FrictionZone kHugeZone{0, 0, 0xFFFFFFFFu, 0xFFFFFFFFu};

StepInputs SwitchOffWithZone() {
  StepInputs in = Levels(0, 10);
  in.Zone = kZone;
  return in;
}

// Expected values were worked out apart from this code, with exact rationals
// rounded by hand to 64 and 24 bits; where the decimal is not exact they are
// the float nearest to it (0x1.333334p-3f is the float nearest to 0.15).
const StepCase kCases[] = {
    // Gravity; friction also damps this tick's gravity increment.
    {"GravityFiveFromRest", {100, 100, 0, 0}, Levels(5, 0), 1, {100, 0x1.90999ap+6f, 0, 0x1.333334p-3f}},
    {"GravityTenWithFrictionTen", {100, 100, 0, 0}, Levels(10, 10), 1, {100, 0x1.912d0ep+6f, 0, 0x1.2d0e56p-2f}},
    {"GravityTen", {100, 100, 0, 0}, Levels(10, 0), 1, {100, 0x1.913334p+6f, 0, 0x1.333334p-2f}},
    // Float arithmetic would give Vy 0x1.eb852p-6f here.
    {"GravityOne", {100, 100, 0, 0}, Levels(1, 0), 1, {100, 0x1.901eb8p+6f, 0, 0x1.eb851ep-6f}},
    // The increment is added in extended and stored: summed in float, -0.03f
    // + 0.03f would give exactly 0.
    {"GravityOneCancelsAlmost", {100, 100, 0, -0x1.eb851ep-6f}, Levels(1, 0), 1, {100, 100, 0, 0x1.70a3d8p-31f}},

    // Friction.
    {"FrictionTen", {100, 100, 10, 0}, Levels(0, 10), 1, {0x1.b73334p+6f, 100, 0x1.39999ap+3f, 0}},
    {"FrictionTenTwice", {100, 100, 10, 0}, Levels(0, 10), 2, {0x1.dd9db4p+6f, 100, 0x1.3353f8p+3f, 0}},
    // Float arithmetic would give Vx 0x1.3f5c2ap+3f and 0x1.3e147cp+3f.
    {"FrictionOne", {100, 100, 10, 0}, Levels(0, 1), 1, {0x1.b7eb84p+6f, 100, 0x1.3f5c28p+3f, 0}},
    {"FrictionThree", {100, 100, 10, 0}, Levels(0, 3), 1, {0x1.b7c29p+6f, 100, 0x1.3e147ap+3f, 0}},
    // 0.02 as the nearest extended value; held as a double it would give Vx
    // 0x1.3fdf3ap+2f (4.99799967).
    {"FrictionConstantIsExtended", {100, 100, 5.1f, 0}, Levels(0, 10), 1, {0x1.a3fdf4p+6f, 100, 0x1.3fdf3cp+2f, 0}},
    {"FrictionZeroKeepsBits",
     {100, 100, 0x1.99999ap-4f, -0x1.555556p-2f},
     Levels(0, 0),
     1,
     {0x1.906666p+6f, 0x1.8eaaaap+6f, 0x1.99999ap-4f, -0x1.555556p-2f}},

    // Walls: a centre exactly on a limit stays.
    {"RightWall", {410, 100, 5, 0}, Levels(0, 0), 1, {409, 100, -5, 0}},
    {"OnRightLimit", {407, 100, 5, 0}, Levels(0, 0), 1, {412, 100, 5, 0}},
    {"OnRightLimitThenReflected", {407, 100, 5, 0}, Levels(0, 0), 2, {407, 100, -5, 0}},
    {"LeftWall", {23, 100, -3, 0}, Levels(0, 0), 1, {22, 100, 3, 0}},
    {"OnLeftLimit", {24, 100, -3, 0}, Levels(0, 0), 1, {21, 100, -3, 0}},
    {"BottomWall", {100, 355, 0, 5}, Levels(0, 0), 1, {100, 358, 0, -5}},
    {"OnBottomLimit", {100, 354, 0, 5}, Levels(0, 0), 1, {100, 359, 0, 5}},
    {"TopWall", {100, 23, 0, -5}, Levels(0, 0), 1, {100, 24, 0, 5}},
    {"CornerBothWalls", {410, 357, 5, 5}, Levels(0, 0), 1, {409, 356, -5, -5}},
    {"SmallerFieldMovesWalls", {275, 177, 5, 5}, Field(300, 200), 1, {278, 176, -5, -5}},
    {"SmallerRadiusMovesWalls", {420, 13, 5, -5}, Levels(0, 0), 1, {419, 14, -5, 5}, 10},

    // Sums within half a float step of a limit are stored on the limit, and
    // the wall test sees the stored value: not reflected. A test of the
    // unrounded sum (as x87 registers hold it) reflects those beyond it. The
    // float step is 2^-15 at 412 and 359, 2^-19 at 21.
    {"RightSumAboveLimitStoredOnIt", {409, 100, 0x1.80004p+1f, 0}, Levels(0, 0), 1, {412, 100, 0x1.80004p+1f, 0}},
    {"RightSumHalfStepAboveTiesOntoIt", {409, 100, 0x1.80008p+1f, 0}, Levels(0, 0), 1, {412, 100, 0x1.80008p+1f, 0}},
    {"RightSumBelowLimitStoredOnIt", {409, 100, 0x1.7fffcp+1f, 0}, Levels(0, 0), 1, {412, 100, 0x1.7fffcp+1f, 0}},
    {"LeftSumBelowLimitStoredOnIt", {24, 100, -0x1.800002p+1f, 0}, Levels(0, 0), 1, {21, 100, -0x1.800002p+1f, 0}},
    {"LeftSumAboveLimitStoredOnIt", {24, 100, -0x1.7ffffep+1f, 0}, Levels(0, 0), 1, {21, 100, -0x1.7ffffep+1f, 0}},
    {"BottomSumAboveLimitStoredOnIt", {100, 356, 0, 0x1.80004p+1f}, Levels(0, 0), 1, {100, 359, 0, 0x1.80004p+1f}},
    {"BottomSumBelowLimitStoredOnIt", {100, 356, 0, 0x1.7fffcp+1f}, Levels(0, 0), 1, {100, 359, 0, 0x1.7fffcp+1f}},
    {"TopSumBelowLimitStoredOnIt", {100, 24, 0, -0x1.800002p+1f}, Levels(0, 0), 1, {100, 21, 0, -0x1.800002p+1f}},
    // A ball lying on the floor, as in a long run under friction: gravity
    // nearly cancels its upward velocity, and the sum lands a hair below it.
    {"OnFloorGravityAlmostCancelled", {100, 359, 0, -0x1.eb851ep-6f}, Levels(1, 0), 1, {100, 359, 0, 0x1.70a3d8p-31f}},

    // Starts beyond the walls: mirrored, never clamped.
    {"StartBeyondRightWall", {667, 100, 10, 0}, Levels(0, 0), 1, {147, 100, -10, 0}},
    {"FarBeyondRightMirroredTwice", {900, 100, 10, 0}, Levels(0, 0), 1, {128, 100, 10, 0}},
    {"FarBelowMirroredTwice", {100, 800, 0, 10}, Levels(0, 0), 1, {100, 134, 0, 10}},
    // The right wall was tested before the left mirror threw the centre past it.
    {"FarBeyondLeftStaysBeyondRight", {-390, 100, -10, 0}, Levels(0, 0), 1, {442, 100, 10, 0}},
    {"FarBeyondLeftCaughtNextStep", {-390, 100, -10, 0}, Levels(0, 0), 2, {372, 100, -10, 0}},

    // Friction zone (100, 100, 200, 200) at friction 10: borders belong to it,
    // and it is the centre at the start of the step that counts.
    {"ZoneLeftBottomBorder", {100, 200, 4, 0}, InZone(kZone), 1, {0x1.9fae14p+6f, 200, 0x1.f5c29p+1f, 0}},
    {"ZoneRightTopCorner", {200, 100, 4, 0}, InZone(kZone), 1, {0x1.97d70ap+7f, 100, 0x1.f5c29p+1f, 0}},
    {"ZoneLeftOfBorder", {99.5f, 150, 4, 0}, InZone(kZone), 1, {103.5f, 150, 4, 0}},
    {"ZoneRightOfBorder", {200.5f, 150, 4, 0}, InZone(kZone), 1, {204.5f, 150, 4, 0}},
    {"ZoneAboveBorder", {150, 99.5f, 4, 0}, InZone(kZone), 1, {154, 99.5f, 4, 0}},
    {"ZoneBelowBorder", {150, 200.5f, 4, 0}, InZone(kZone), 1, {154, 200.5f, 4, 0}},
    {"ZoneEnteredDampedNextStep", {98, 150, 4, 0}, InZone(kZone), 2, {0x1.a7ae14p+6f, 150, 0x1.f5c29p+1f, 0}},
    {"ZoneLeftDuringStepStillDamped", {199, 150, 4, 0}, InZone(kZone), 1, {0x1.95d70ap+7f, 150, 0x1.f5c29p+1f, 0}},
    {"ZoneOutsideGravityUndamped", {50, 50, 0, 0}, InZone(kZone, 10), 1, {50, 0x1.926666p+5f, 0, 0x1.333334p-2f}},
    {"ZoneCoordinatesAreUnsigned", {100, 100, 4, 0}, InZone(kHugeZone), 1, {0x1.9fae14p+6f, 100, 0x1.f5c29p+1f, 0}},
    {"WholeFieldZoneDampsInside", {100, 100, 4, 0}, InZone(kWholeField), 1, {0x1.9fae14p+6f, 100, 0x1.f5c29p+1f, 0}},
    {"WholeFieldZoneNotOutsideField", {440, 100, -4, 0}, InZone(kWholeField), 1, {388, 100, 4, 0}},
    {"SwitchOffIgnoresZone", {50, 50, 4, 0}, SwitchOffWithZone(), 1, {0x1.af5c28p+5f, 50, 0x1.f5c29p+1f, 0}},
};

class BallStep : public testing::TestWithParam<StepCase> {};

TEST_P(BallStep, StoresExactFloats) {
  const StepCase& c = GetParam();
  TBall ball;
  ball.Init(c.Start.X, c.Start.Y, c.Start.Vx, c.Start.Vy, c.Radius, clRed);
  for (int i = 0; i < c.Steps; ++i) ball.Bewegen(c.Inputs);
  EXPECT_SAME_FLOAT(ball.X, c.Expected.X);
  EXPECT_SAME_FLOAT(ball.Y, c.Expected.Y);
  EXPECT_SAME_FLOAT(ball.Vx, c.Expected.Vx);
  EXPECT_SAME_FLOAT(ball.Vy, c.Expected.Vy);
  EXPECT_SAME_FLOAT(ball.Radius, c.Radius);
  EXPECT_EQ(ball.Farbe, clRed);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, BallStep, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.Name; });

TEST(Ball, NewBallIsAllZero) {
  const TBall ball;
  EXPECT_SAME_FLOAT(ball.X, 0.0f);
  EXPECT_SAME_FLOAT(ball.Y, 0.0f);
  EXPECT_SAME_FLOAT(ball.Vx, 0.0f);
  EXPECT_SAME_FLOAT(ball.Vy, 0.0f);
  EXPECT_SAME_FLOAT(ball.Radius, 0.0f);
  EXPECT_EQ(ball.Farbe, 0u);
}

TEST(Ball, InitStoresEachArgumentInItsField) {
  TBall ball;
  ball.Init(1.5f, -2.25f, 3.125f, -4.0625f, 20, 0x123456);
  EXPECT_SAME_FLOAT(ball.X, 1.5f);
  EXPECT_SAME_FLOAT(ball.Y, -2.25f);
  EXPECT_SAME_FLOAT(ball.Vx, 3.125f);
  EXPECT_SAME_FLOAT(ball.Vy, -4.0625f);
  EXPECT_SAME_FLOAT(ball.Radius, 20.0f);
  EXPECT_EQ(ball.Farbe, 0x123456u);
}

}  // namespace
