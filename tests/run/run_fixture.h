#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/color.h"
#include "canvas/picture.h"
#include "common/dimensions.h"
#include "run/new_run.h"
#include "run/run_state.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"

namespace run_test {

// Hands out the values it was given, in order, and records every n it was
// asked for. A value outside 0 .. n-1 or a draw beyond the script fails
// the test.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<std::int32_t> values = {}) : values_(std::move(values)) {}

  std::int32_t Random(std::int32_t n) override {
    asked_.push_back(n);
    if (next_ >= values_.size()) {
      ADD_FAILURE() << "draw " << asked_.size() << " (n = " << n << ") is beyond the script";
      return 0;
    }
    const std::int32_t v = values_[next_++];
    EXPECT_TRUE(v >= 0 && v < n) << "scripted " << v << " is no answer to Random(" << n << ")";
    return v;
  }

  const std::vector<std::int32_t>& Asked() const { return asked_; }

 private:
  std::vector<std::int32_t> values_;
  std::size_t next_ = 0;
  std::vector<std::int32_t> asked_;
};

constexpr int kWidth = dimensions::kFieldWidth;
constexpr int kHeight = dimensions::kFieldHeight;
constexpr int kWindowWidth = NewRunSettings{}.WindowWidth;

inline NewRunSettings BallAt(int x, int y, bool zone = false, int vx = 0, int vy = 0) {
  NewRunSettings s;
  s.GivenStart = StartValues{x, y, vx, vy};
  s.ZoneSwitch = zone;
  return s;
}

// Start values that put the ball wholly outside the picture, so that the
// field shows only what the run itself drew besides it.
inline NewRunSettings BallOutside(bool zone = false) { return BallAt(667, 100, zone); }

inline NewRunSettings Drawn(bool zone = false) {
  NewRunSettings s;
  s.ZoneSwitch = zone;
  return s;
}

// A run, with short names for the parts a new run writes.
struct RunParts : RunState {
  void StartRun(const NewRunSettings& s, std::vector<std::int32_t> draws = {}) {
    ScriptedRandom random(std::move(draws));
    NeuStart(s, random);
  }

  TColor At(int x, int y) const { return field.Bitmap()->At(x, y); }

  std::vector<TColor> Pixels() const { return PixelsOf(field); }
  std::vector<TColor> DiagramPixels() const { return PixelsOf(diagram); }
  static std::vector<TColor> PixelsOf(const Picture& picture) {
    const Bitmap& b = *picture.Bitmap();
    return std::vector<TColor>(b.Data(), b.Data() + static_cast<std::size_t>(b.Width()) * b.Height());
  }

  // The 5-pixel wipe outline lies inside the picture's edge.
  static bool OnEdge(int x, int y) { return x < 5 || y < 5 || x >= kWidth - 5 || y >= kHeight - 5; }

  Picture& field = Spielfeld;
  Picture& diagram = Diagramm;
  TBall& ball = Ball;
  FrictionZone& zone = Reibungsrechteck;
  std::uint32_t& diagrammX = DiagrammX;
};

class NewRun : public testing::Test, public RunParts {};

}  // namespace run_test
