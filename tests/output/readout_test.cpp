// What the tooltips and screen reader descriptions say: the diagram's column
// read back from the recording, the sliders' levels, German numbers.

#include "output/readout.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>

#include "diagram/time_diagram.h"
#include "run/run_state.h"
#include "simulation/random.h"

namespace {

TEST(Readout, LevelsSayWhatTheyDoInATick) {
  const struct {
    int level;
    const char* gravity;
    const char* friction;
  } cases[] = {
      {0, "Gravitation 0: +0 px/Tick²", "Reibung 0: v × 1 je Tick"},
      {1, "Gravitation 1: +0,03 px/Tick²", "Reibung 1: v × 0,998 je Tick"},
      {5, "Gravitation 5: +0,15 px/Tick²", "Reibung 5: v × 0,99 je Tick"},
      {10, "Gravitation 10: +0,3 px/Tick²", "Reibung 10: v × 0,98 je Tick"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GravityLevelText(c.level), c.gravity);
    EXPECT_EQ(FrictionLevelText(c.level), c.friction);
  }
}

TEST(Readout, GermanDecimalsHaveTwoPlacesAndNoNegativeZero) {
  // Below 2^23 a float can have a fraction; from there on it is a whole
  // number, shown with every digit.
  const struct {
    float value;
    const char* text;
  } cases[] = {{0, "0,00"},
               {2.944f, "2,94"},
               {-2.94f, "-2,94"},
               {-0.001f, "0,00"},
               {123.456f, "123,46"},
               {412, "412,00"},
               {0.006f, "0,01"},
               // Ties, exact in a float, go away from zero.
               {0.125f, "0,13"},
               {-0.625f, "-0,63"},
               {1.625f, "1,63"},
               {8388607.5f, "8388607,50"},
               {-16777216.0f, "-16777216,00"},
               {1e20f, "100000002004087734272,00"},
               {-FLT_MAX, "-340282346638528859811704183484516925440,00"},
               {INFINITY, "∞"},
               {-INFINITY, "−∞"},
               {NAN, "–"}};
  for (const auto& c : cases) EXPECT_EQ(GermanDecimal(c.value), c.text) << c.value;
}

TEST(Readout, FieldPoint) { EXPECT_EQ(FieldPointText(120, 45), "x = 120 px, y = 45 px"); }

// A run past its first sweep of 257 ticks: the columns of the second sweep
// are read back from the recording, the ones it has not reached are not.
struct DiagramColumns : testing::Test {
  void Fly(int ticks, std::uint64_t capacity = RunRecording::kOneDayOfTicks) {
    run = std::make_unique<RunState>(capacity);
    RandomGenerator random(5);
    run->StartNewRun({.GivenStart = StartValues{100, 80, 6, -4}}, random);
    for (int t = 0; t < ticks; ++t) run->Tick(StepSettings{5, 2, false}, Quantity::Vy);
  }
  std::unique_ptr<RunState> run;
};

TEST_F(DiagramColumns, EachDrawnColumnGivesItsTickAndValue) {
  Fly(300);
  // Tick 258 began the second sweep at column 0; tick 300 drew column 42.
  ASSERT_EQ(run->DiagrammX, 42u);
  for (int column = 0; column <= 42; ++column) {
    const auto reading = ReadDiagramColumn(*run, column, Quantity::Vy);
    ASSERT_TRUE(reading) << column;
    EXPECT_EQ(reading->Tick, 258u + static_cast<unsigned>(column));
    EXPECT_EQ(reading->Value, run->Recording.At(reading->Tick).Vy);
  }
  const auto speed = ReadDiagramColumn(*run, 42, Quantity::V);
  ASSERT_TRUE(speed);
  EXPECT_EQ(speed->Value, QuantityValue(Quantity::V, run->Ball));
  for (const int column : {-1, 43, 255, 256, 1000})
    EXPECT_FALSE(ReadDiagramColumn(*run, column, Quantity::Vy)) << column;
  EXPECT_FALSE(ReadDiagramColumn(*run, 10, std::nullopt));
}

TEST_F(DiagramColumns, TheLastColumnOfAFullSweep) {
  Fly(256);  // tick 256 drew column 255, the last one of the picture
  const auto reading = ReadDiagramColumn(*run, 255, Quantity::Vy);
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->Tick, 256u);
  run->Tick(StepSettings{}, Quantity::Vy);  // column 256 lies beyond the picture
  EXPECT_EQ(ReadDiagramColumn(*run, 255, Quantity::Vy)->Tick, 256u);
}

TEST_F(DiagramColumns, NothingWhileARestartIsPending) {
  Fly(50);
  run->RequestDiagramRestart(700);  // another quantity chosen
  EXPECT_FALSE(ReadDiagramColumn(*run, 10, Quantity::Vy));
  RandomGenerator random(1);
  Fly(50);
  run->NeuStart(NewRunSettings{}, random);  // the old run's diagram still shows
  EXPECT_FALSE(ReadDiagramColumn(*run, 10, Quantity::Vy));
  run->Tick(StepSettings{}, Quantity::Vy);
  EXPECT_EQ(ReadDiagramColumn(*run, 0, Quantity::Vy)->Tick, 1u);
}

TEST_F(DiagramColumns, NothingForTicksTheRecordingNoLongerHolds) {
  Fly(20, 5);  // ticks 16 to 20 held
  EXPECT_FALSE(ReadDiagramColumn(*run, 14, Quantity::Vy));
  EXPECT_EQ(ReadDiagramColumn(*run, 15, Quantity::Vy)->Tick, 16u);
  Fly(20, 0);  // a run that records nothing
  EXPECT_FALSE(ReadDiagramColumn(*run, 19, Quantity::Vy));
}

TEST(Readout, DiagramReadingText) {
  EXPECT_EQ(DiagramReadingText({1234, Quantity::Y, 123.456f}), "Tick 1234 · t = 61,7 s\ny(t) = 123,46 px");
  EXPECT_EQ(DiagramReadingText({20, Quantity::Vx, -2.94f}), "Tick 20 · t = 1 s\nvx(t) = -2,94 px/Tick");
  EXPECT_EQ(SpokenDiagramReadingText({1234, Quantity::Y, 123.456f}), "Tick 1234, t = 61,7 s, y(t) = 123,46 px");
}

// In English every readout has a decimal point, also in the tick's time.
TEST(Readout, EnglishHasADecimalPoint) {
  constexpr Language en = Language::English;
  EXPECT_EQ(DiagramReadingText({1234, Quantity::Y, 123.456f}, en), "Tick 1234 · t = 61.7 s\ny(t) = 123.46 px");
  EXPECT_EQ(DiagramReadingText({20, Quantity::Vx, -2.94f}, en), "Tick 20 · t = 1 s\nvx(t) = -2.94 px/tick");
  EXPECT_EQ(GravityLevelText(5, en), "Gravity 5: +0.15 px/tick²");
  EXPECT_EQ(FrictionLevelText(1, en), "Friction 1: v × 0.998 per tick");
  EXPECT_EQ(FieldPointText(120, 45, en), "x = 120 px, y = 45 px");
  EXPECT_EQ(LocalDecimal(-16777216.0f, en), "-16777216.00");
  EXPECT_EQ(LocalDecimal(NAN, en), "–");
}

}  // namespace
