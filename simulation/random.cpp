#include "simulation/random.h"

#include <chrono>

void ClockSeededRandom::Randomize() {
  // Two clocks, so that two starts within one tick of the wall clock still
  // differ.
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                     static_cast<std::uint32_t>(mono), static_cast<std::uint32_t>(mono >> 32)};
  engine_.seed(seed);
}

std::int32_t ClockSeededRandom::Random(std::int32_t n) {
  if (n <= 0) return 0;
  // The distribution rejects the engine's surplus values, so no remainder
  // favours the small numbers.
  std::uniform_int_distribution<std::int32_t> values(0, n - 1);
  return values(engine_);
}
