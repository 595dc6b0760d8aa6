#include "simulation/random.h"

#include <chrono>

void RandomGenerator::Randomize() {
  // Two clocks, so that two starts within one tick of the wall clock still
  // differ.
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(wall), static_cast<std::uint32_t>(wall >> 32),
                     static_cast<std::uint32_t>(mono), static_cast<std::uint32_t>(mono >> 32)};
  engine_.seed(seed);
}

std::int32_t RandomGenerator::Random(std::int32_t n) {
  if (n <= 0) return 0;
  // Lemire's multiply-and-reject on the top 32 bits of each output: the
  // product's high half is the number, and the few low halves below
  // 2^32 mod n are drawn again, so that no value is favoured. The standard
  // library's distributions may map the same output differently.
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t product = (engine_() >> 32) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = (engine_() >> 32) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::int32_t>(product >> 32);
}
