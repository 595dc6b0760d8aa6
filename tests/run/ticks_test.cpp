// Many ticks at once draw only what stays on the pictures; these runs show
// that they leave everything as the same number of single ticks does.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "common/bit_cast.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "run/new_run.h"
#include "run/run_state.h"
#include "simulation/step_settings.h"
#include "tests/run/run_fixture.h"

namespace run_test {
namespace {

// Runs the same situation twice, once through repeated Tick calls and once through Ticks with a
// count, and demands equal results. Start brings both RunState objects to the same point,
// including a half-drawn diagram or a pending restart. ExpectSameRun then compares pictures,
// diagram column, ball and recording. The test compares again after three more single ticks,
// because state that no picture shows yet would only appear there.
StepSettings Levels(int gravity, int friction, bool zoneSwitch = false) {
  StepSettings s;
  // The cast keeps the low eight bits, so a level in the table must stay within 0 to 255 to arrive
  // unchanged.
  s.GravityLevel = static_cast<std::uint8_t>(gravity);
  s.FrictionLevel = static_cast<std::uint8_t>(friction);
  s.ZoneSwitch = zoneSwitch;
  return s;
}

struct TicksCase {
  const char* Name;
  StartValues Start;
  std::optional<FrictionZone> Zone;
  StepSettings Settings;
  // With no value nothing is plotted, yet the runs must still agree.
  std::optional<Quantity> Plotted;
  std::vector<std::uint64_t> Calls;  // the ticks of each call, in turn
  int SingleTicksBefore = 0;         // ordinary ticks first, leaving the diagram mid-sweep
  std::optional<int> RestartWidth;   // a restart request after those
};

// 257 ticks are one sweep of the diagram.
const TicksCase kCases[] = {
    {"NoTick", {100, 100, 7, -3}, {}, Levels(5, 0), Quantity::Y, {0}, 0, {}},
    {"OneTick", {100, 100, 7, -3}, {}, Levels(5, 0), Quantity::Y, {1}, 0, {}},
    {"TwoTicks", {100, 100, 7, -3}, {}, Levels(5, 0), Quantity::Y, {2}, 0, {}},
    {"ManyTicksOffTheWalls", {30, 30, -10, -10}, {}, Levels(5, 0), Quantity::V, {700}, 0, {}},
    {"ZoneDrawnOverTheStartBall",
     {100, 100, 2, 1},
     FrictionZone{90, 80, 200, 150},
     Levels(3, 6, true),
     Quantity::Vx,
     {1},
     0,
     {}},
    {"ZoneAndFrictionOverSweeps",
     {100, 100, 9, -7},
     FrictionZone{50, 60, 300, 200},
     Levels(4, 4, true),
     Quantity::Vy,
     {900},
     0,
     {}},
    {"BallHalfOutsideTheLeftEdge", {0, 190, 0, 0}, {}, Levels(0, 0), Quantity::X, {1}, 0, {}},
    {"BallHalfOutsideTheBottomRightCorner", {432, 379, 5, 5}, {}, Levels(0, 0), Quantity::X, {3}, 0, {}},
    {"BallWhollyOutside", {667, 100, 0, 0}, {}, Levels(5, 0), Quantity::Y, {40}, 0, {}},
    {"NothingPlotted", {200, 150, 4, 2}, {}, Levels(5, 1), std::nullopt, {600}, 0, {}},
    {"FromMidSweep", {200, 150, 4, 2}, {}, Levels(5, 0), Quantity::Y, {300}, 100, {}},
    {"FromMidSweepEndingBeforeItsClear", {200, 150, 4, 2}, {}, Levels(5, 0), Quantity::Y, {100}, 100, {}},
    // A negative width asks for the column just below 2^32, which wraps to 0.
    {"RestartRequestThatWrapsTheColumn", {200, 150, 4, 2}, {}, Levels(5, 0), Quantity::Y, {600}, 10, -2},
    {"SeveralCalls",
     {50, 300, -6, 8},
     FrictionZone{0, 0, 432, 379},
     Levels(7, 2, true),
     Quantity::V,
     {130, 0, 1, 400},
     0,
     {}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TicksCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const TicksCase& c, std::ostream* os) { *os << c.Name; }

class TicksLikeSingleTicks : public testing::TestWithParam<TicksCase> {};

void Start(RunState& run, const TicksCase& c) {
  run.Begin({c.Start, c.Zone}, kWindowWidth);
  for (int t = 0; t < c.SingleTicksBefore; ++t) run.Tick(c.Settings, c.Plotted);
  // The request comes after the single ticks and before the compared ones, so the first compared
  // tick has to deal with it in both runs.
  if (c.RestartWidth) run.RequestDiagramRestart(*c.RestartWidth);
}

// The number of pixels that differ, and the first of them.
void ExpectSamePicture(const Picture& expected, const Picture& actual, const char* what) {
  // A failing ASSERT leaves only this helper, not the test that called it. It still keeps the code
  // below from reading a missing bitmap or past the smaller one.
  ASSERT_EQ(expected.HasBitmap(), actual.HasBitmap()) << what;
  if (!expected.HasBitmap()) return;
  const Bitmap& e = *expected.Bitmap();
  const Bitmap& a = *actual.Bitmap();
  ASSERT_EQ(e.Width(), a.Width());
  ASSERT_EQ(e.Height(), a.Height());
  // The counter rises only for differing pixels, because && skips it for equal ones. The first
  // difference, row by row from the top, is reported with its place, and the total follows at the
  // end, so a wrong picture does not flood the output.
  int differing = 0;
  for (int y = 0; y < e.Height(); ++y)
    for (int x = 0; x < e.Width(); ++x)
      if (e.At(x, y) != a.At(x, y) && differing++ == 0) ADD_FAILURE() << what << " differs first at " << x << "," << y;
  EXPECT_EQ(differing, 0) << what;
}

void ExpectSameRun(const RunState& expected, const RunState& actual) {
  ExpectSamePicture(expected.Spielfeld, actual.Spielfeld, "the field");
  ExpectSamePicture(expected.Diagramm, actual.Diagramm, "the diagram");
  EXPECT_EQ(expected.DiagrammX, actual.DiagrammX);
  EXPECT_EQ(expected.DiagramShows, actual.DiagramShows);
  // The floats are compared as bit patterns, since == would take 0.0 and -0.0 for equal and would
  // never match a NaN with itself.
  for (const auto& [e, a] : {std::pair{expected.Ball.X, actual.Ball.X}, std::pair{expected.Ball.Y, actual.Ball.Y},
                             std::pair{expected.Ball.Vx, actual.Ball.Vx}, std::pair{expected.Ball.Vy, actual.Ball.Vy}})
    EXPECT_EQ(BitCast<std::uint32_t>(e), BitCast<std::uint32_t>(a));
  EXPECT_EQ(CsvText(expected.Recording), CsvText(actual.Recording));
}

TEST_P(TicksLikeSingleTicks, PicturesStatesAndRecording) {
  const TicksCase& c = GetParam();
  RunState single;
  RunState many;
  Start(single, c);
  Start(many, c);

  std::vector<std::uint64_t> reported;
  for (const std::uint64_t n : c.Calls) {
    for (std::uint64_t t = 0; t < n; ++t) single.Tick(c.Settings, c.Plotted);
    // The callback receives the count within this call, not the total over the calls.
    many.Ticks(c.Settings, c.Plotted, n, [&reported](std::uint64_t done) { reported.push_back(done); });
  }
  ExpectSameRun(single, many);

  // For the calls 130, 0, 1, 400 the expected list is 1 to 130, nothing, 1, then 1 to 400: 531
  // entries in all. A call of 0 ticks must not report.
  std::vector<std::uint64_t> expected;
  for (const std::uint64_t n : c.Calls)
    for (std::uint64_t t = 1; t <= n; ++t) expected.push_back(t);
  EXPECT_EQ(reported, expected) << "afterTick counts each call's ticks";

  // Whatever else the pictures' canvases keep (pen position, pen and brush)
  // shows in the ticks that follow.
  for (int t = 0; t < 3; ++t) {
    single.Tick(c.Settings, c.Plotted);
    many.Tick(c.Settings, c.Plotted);
  }
  ExpectSameRun(single, many);
}

INSTANTIATE_TEST_SUITE_P(Runs, TicksLikeSingleTicks, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TicksCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace run_test
