#pragma once

#include <array>
#include <cstdint>

#include "simulation/friction_zone.h"
#include "simulation/random.h"

// A new run's generator whose four zone draws come out as a given zone, so
// that the run is exactly the window's run that drew this zone. The draws
// before them (the start values, when drawn) come from the real generator.
class GivenZoneRandom final : public RandomSource {
 public:
  GivenZoneRandom(RandomSource& generator, const FrictionZone& zone, int drawsBeforeZone)
      : generator_(generator), answers_{zone.Left, zone.Right, zone.Top, zone.Bottom}, before_(drawsBeforeZone) {}

  std::int32_t Random(std::int32_t n) override {
    const int draw = draws_++;
    if (draw < before_ || draw >= before_ + 4) return generator_.Random(n);
    const auto answer = static_cast<std::int32_t>(answers_[static_cast<std::size_t>(draw - before_)]);
    return answer < n ? answer : n - 1;
  }

 private:
  RandomSource& generator_;
  std::array<std::uint32_t, 4> answers_;
  int before_;
  int draws_ = 0;
};
