/*
 * Starts runs on the field picture and reads back the pixels, the canvas settings and the diagram
 * to check that nothing of an earlier run survives. The cases start runs through StartRun, through
 * NeuStart or through StartNewRun alone, and the last of these leaves the canvas in whatever mode
 * it had. The parameterized tests first put the fixture into some earlier state, then start the
 * run under test and compare it with fixed colours or with a fresh set of parts. The closing tests
 * follow the diagram's column counter across a restart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "canvas/picture.h"
#include "diagram/time_diagram.h"
#include "run/new_run.h"
#include "simulation/extended.h"
#include "tests/run/run_fixture.h"

namespace run_test {
namespace {

using FieldWipe = NewRun;

TEST_F(FieldWipe, FirstRunLeavesWhiteInsideABlackEdge) {
  ScriptedRandom random;
  // The ball lies out of sight, so the wipe is the only thing visible.
  StartNewRun(BallOutside(), random);  // the window's creation: no pmCopy first
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) ASSERT_EQ(At(x, y), OnEdge(x, y) ? clBlack : clWhite) << x << "," << y;
}

// The pen mode is NotXor, so a second drawing would undo the first: red over white gives red, red
// over red gives white. A red centre therefore rules out an even number of drawings. The box spans
// columns 80 to 119.
TEST_F(FieldWipe, BallIsDrawnOnceAtItsStart) {
  StartRun(BallAt(100, 100));
  EXPECT_EQ(At(100, 100), clRed);   // inside
  EXPECT_EQ(At(80, 100), clBlack);  // outline
  EXPECT_EQ(At(79, 100), clWhite);
  EXPECT_EQ(At(120, 100), clWhite);  // the box's right column is outside
}

// Declared ahead because History takes the fixture by reference while the fixture derives from a
// template over History.
class FieldWipeAfter;

// What a run can leave on the field before the next "NeuStart".
struct History {
  // Becomes the suffix of the test's name, so it must be unique within the suite and made of
  // letters and digits.
  std::string Name;
  std::function<void(FieldWipeAfter&)> Before;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace;
// without it a failure would print the raw bytes of the parameter.
void PrintTo(const History& h, std::ostream* os) { *os << h.Name; }

// The members are public because the histories' lambdas call them from outside the class. Tick()
// hides the base's version with arguments, hence the qualified call inside it.
class FieldWipeAfter : public FieldWipe, public testing::WithParamInterface<History> {
 public:
  // One tick under gravity 5.
  void Tick() { RunState::Tick(StepSettings{}, Quantity::Y); }
};

// Compared with the same run on new pictures, bit for bit: one ball, and
// nothing of what went before, in the diagram neither. Before the first tick
// a diagram the previous run drew is white, so that a run started while
// paused shows no curve of the previous one.
TEST_P(FieldWipeAfter, NothingOfThePreviousRunIsLeft) {
  GetParam().Before(*this);
  StartRun(BallAt(150, 200));

  RunParts fresh;
  // An empty script is enough, since a given start without a zone draws no random number.
  ScriptedRandom none;
  fresh.StartNewRun(BallAt(150, 200), none);
  EXPECT_TRUE(Pixels() == fresh.Pixels());
  // Only the history with trace dots ticks, so the others may arrive here with no diagram bitmap
  // to read.
  if (diagram.HasBitmap()) {
    EXPECT_TRUE(DiagramPixels() == std::vector<TColor>(DiagramPixels().size(), clWhite));
  }
  // The first tick erases the ball by drawing it again, so leftovers under it or a wrong pen mode
  // would show up now.
  Tick();
  fresh.Tick(StepSettings{}, Quantity::Y);
  EXPECT_TRUE(Pixels() == fresh.Pixels());
  EXPECT_TRUE(DiagramPixels() == fresh.DiagramPixels());
}

NewRunSettings WithZone() { return Drawn(true); }

INSTANTIATE_TEST_SUITE_P(Histories, FieldWipeAfter,
                         testing::Values(History{"RandomBall",
                                                 [](FieldWipeAfter& t) {
                                                   t.StartRun(NewRunSettings{}, {5, 300, 3, 18});
                                                 }},
                                         History{"SecondClickBetweenTicks",
                                                 [](FieldWipeAfter& t) {
                                                   t.StartRun(BallAt(150, 200));
                                                   t.StartRun(BallAt(300, 60));
                                                 }},
                                         History{"ZoneAndTraceDots",
                                                 [](FieldWipeAfter& t) {
                                                   // The first four numbers place and move the ball,
                                                   // the last four are the zone's left, right, top and
                                                   // bottom.
                                                   t.StartRun(WithZone(), {100, 100, 9, 2, 40, 400, 30, 350});
                                                   for (int i = 0; i < 40; ++i) t.Tick();
                                                 }}),
                         [](const testing::TestParamInfo<History>& info) { return info.param.Name; });

struct WipeCase {
  std::string Name;
  bool NeuStartFirst;
  TColor OldCentre;  // where the previous ball's inside was
  TColor Edge;
};

void PrintTo(const WipeCase& c, std::ostream* os) { *os << c.Name; }

class FieldWipeMode : public FieldWipe, public testing::WithParamInterface<WipeCase> {};

// A run leaves pmNotXor in force, under which the white fill changes
// nothing and the black edge inverts; "NeuStart" goes back to copying first.
TEST_P(FieldWipeMode, OnlyCopyingWipes) {
  const WipeCase& c = GetParam();
  StartRun(BallAt(100, 100));
  ScriptedRandom none;
  if (c.NeuStartFirst) {
    NeuStart(BallOutside(), none);
  } else {
    StartNewRun(BallOutside(), none);
  }
  EXPECT_EQ(At(100, 100), c.OldCentre);
  EXPECT_EQ(At(0, 0), c.Edge);
  EXPECT_EQ(At(200, 200), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Modes, FieldWipeMode,
                         testing::Values(WipeCase{"NeuStart", true, clWhite, clBlack},
                                         WipeCase{"WithoutCopyMode", false, clRed, clWhite}),
                         [](const testing::TestParamInfo<WipeCase>& info) { return info.param.Name; });

struct CanvasCase {
  std::string Name;
  NewRunSettings Settings;
  std::vector<std::int32_t> Draws;
};

void PrintTo(const CanvasCase& c, std::ostream* os) { *os << c.Name; }

class CanvasForTheRun : public FieldWipe, public testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasForTheRun, IsSetForTheBall) {
  const CanvasCase& c = GetParam();
  // The second pass starts on the canvas the first one left in NotXor, so the settings must not
  // depend on a new canvas.
  for (int run = 0; run < 2; ++run) {
    StartRun(c.Settings, c.Draws);
    const TCanvas& canvas = field.Canvas();
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Pen.Width, 2);
    EXPECT_EQ(canvas.Pen.Style, psSolid);
    EXPECT_EQ(canvas.Pen.Mode, pmNotXor);
    EXPECT_EQ(canvas.Brush.Style, bsSolid);
    EXPECT_EQ(canvas.Brush.Color, TColor{0x0000FF});
  }
}

INSTANTIATE_TEST_SUITE_P(Settings, CanvasForTheRun,
                         testing::Values(CanvasCase{"Given", BallAt(100, 100), {}},
                                         CanvasCase{"Random", NewRunSettings{}, {1, 2, 3, 4}},
                                         CanvasCase{"GivenWithZone", BallAt(100, 100, true), {10, 20, 30, 40}},
                                         CanvasCase{"RandomWithZone", WithZone(), {1, 2, 3, 4, 10, 20, 30, 40}}),
                         [](const testing::TestParamInfo<CanvasCase>& info) { return info.param.Name; });

// The counter is put one past the window's width, 688 giving 689, which is beyond the last column,
// so the next drawing begins a new sweep.
TEST_F(FieldWipe, RequestsADiagramRestart) {
  for (int width : {688, 1000}) {
    ScriptedRandom none;
    NewRunSettings settings = BallAt(100, 100);
    settings.WindowWidth = width;
    NeuStart(settings, none);
    EXPECT_EQ(diagrammX, static_cast<std::uint32_t>(width + 1));
  }
}

TEST_F(FieldWipe, RestartsTheDiagramInMidSweep) {
  StartRun(BallAt(100, 100));
  for (int i = 0; i < 120; ++i) DiagrammZeichnen(diagram, diagrammX, Quantity::Y, ball, kWidth, kHeight);
  // The first call after a start goes to column 0, so 120 calls end at 119.
  ASSERT_EQ(diagrammX, 119u);

  StartRun(BallAt(200, 300));
  DiagrammZeichnen(diagram, diagrammX, Quantity::Y, ball, kWidth, kHeight);
  EXPECT_EQ(diagrammX, 0u);
  const Bitmap& b = *diagram.Bitmap();
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) ASSERT_EQ(b.At(x, y), clWhite) << x << "," << y;
  // The first column only places the pen where the curve will begin; the picture stays white until
  // a second column gives a line to draw.
  EXPECT_EQ(diagram.Canvas().PenPos(), (PixelPoint{0, 280}));
}

}  // namespace
}  // namespace run_test
