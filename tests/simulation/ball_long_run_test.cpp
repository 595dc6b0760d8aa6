#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/bit_cast.h"
#include "simulation/ball.h"
#include "tests/simulation/same_float.h"

namespace {

struct State {
  float X, Y, Vx, Vy;
  friend bool operator==(const State& a, const State& b) {
    return BitCast<std::uint32_t>(a.X) == BitCast<std::uint32_t>(b.X) &&
           BitCast<std::uint32_t>(a.Y) == BitCast<std::uint32_t>(b.Y) &&
           BitCast<std::uint32_t>(a.Vx) == BitCast<std::uint32_t>(b.Vx) &&
           BitCast<std::uint32_t>(a.Vy) == BitCast<std::uint32_t>(b.Vy);
  }
};

constexpr int kTicks = 2000;

// A ball released at rest at (100, 21) under gravity 5 in the standard field.
// Element n is the state after tick n; element 0 is the start.
std::vector<State> Flight(int friction) {
  TBall ball;
  ball.Init(100, 21, 0, 0, 20, clRed);
  StepInputs in;
  in.Settings.GravityLevel = 5;
  in.Settings.FrictionLevel = static_cast<std::uint8_t>(friction);
  std::vector<State> states{{ball.X, ball.Y, ball.Vx, ball.Vy}};
  for (int n = 1; n <= kTicks; ++n) {
    ball.Bewegen(in);
    states.push_back({ball.X, ball.Y, ball.Vx, ball.Vy});
  }
  return states;
}

// Gravity only adds to a downward Vy, so a sign change from down to up is a
// floor reflection.
std::vector<int> FloorReflections(const std::vector<State>& s, int from, int to) {
  std::vector<int> ticks;
  for (int n = std::max(from, 1); n <= to; ++n) {
    if (s[n - 1].Vy > 0 && s[n].Vy < 0) ticks.push_back(n);
  }
  return ticks;
}

// The exact values below come from a separate computation with exact
// rationals rounded by hand to 64 and 24 bits.

TEST(BallLongRun, WithoutFrictionKeepsItsBounceHeight) {
  const std::vector<State> s = Flight(0);

  std::vector<int> expected;
  for (int n = 67; n <= kTicks; n += 134) expected.push_back(n);
  const std::vector<int> reflections = FloorReflections(s, 1, kTicks);
  ASSERT_EQ(reflections, expected);

  // The highest centre of each flight between two floor reflections takes
  // turns at about 23.65 and about 21.00001: the top limit 21 is never reached.
  for (std::size_t i = 0; i + 1 < reflections.size(); ++i) {
    float highest = s[reflections[i]].Y;
    for (int n = reflections[i]; n < reflections[i + 1]; ++n) highest = std::min(highest, s[n].Y);
    EXPECT_SAME_FLOAT(highest, i % 2 == 0 ? 0x1.7a65cep+4f : 0x1.50000ep+4f) << "flight " << i;
  }

  float fastest = 0;
  for (std::size_t n = 1; n < s.size(); ++n) {
    const State& st = s[n];
    EXPECT_SAME_FLOAT(st.X, 100.0f);
    EXPECT_SAME_FLOAT(st.Vx, 0.0f);
    EXPECT_GT(st.Y, 21.0f);
    fastest = std::max(fastest, std::fabs(st.Vy));
  }
  EXPECT_SAME_FLOAT(fastest, 0x1.419996p+3f);  // about 10.05

  // Nothing drifts: two flights later the state repeats to the bit.
  for (int n = 56; n + 268 <= kTicks; ++n) ASSERT_EQ(s[n], s[n + 268]) << "tick " << n;
  EXPECT_FALSE(s[55] == s[55 + 268]);
}

TEST(BallLongRun, UnderFrictionTenSettlesIntoTwentyTickCycle) {
  const std::vector<State> s = Flight(10);

  constexpr int kSettled = 915;
  constexpr int kPeriod = 20;
  EXPECT_FALSE(s[kSettled - 1] == s[kSettled - 1 + kPeriod]);
  for (int n = kSettled; n + kPeriod <= kTicks; ++n) ASSERT_EQ(s[n], s[n + kPeriod]) << "tick " << n;

  const std::vector<int> reflections = FloorReflections(s, kSettled + 1, kSettled + kPeriod);
  EXPECT_EQ(reflections, (std::vector<int>{917, 927}));

  float lowest = s[kSettled].Y;
  float highest = s[kSettled].Y;
  for (int n = kSettled; n < kSettled + kPeriod; ++n) {
    lowest = std::max(lowest, s[n].Y);
    highest = std::min(highest, s[n].Y);
    // Never at rest, not even in the cycle.
    EXPECT_FALSE(s[n] == s[n + 1]) << "tick " << n;
  }
  EXPECT_SAME_FLOAT(highest, 0x1.65085ep+8f);  // about 357.03
  EXPECT_SAME_FLOAT(lowest, 0x1.66da84p+8f);   // about 358.85
}

}  // namespace
