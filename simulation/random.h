#pragma once

#include <cstdint>
#include <random>

// Where the model's random numbers come from; tests script their own.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number 0 .. n-1, every value equally likely; 0 when n <= 0.
  virtual std::int32_t Random(std::int32_t n) = 0;
};

// The program's one generator, seeded once from a clock by Randomize.
class ClockSeededRandom final : public RandomSource {
 public:
  ClockSeededRandom() = default;
  // A fixed sequence, for tests and benchmarks.
  explicit ClockSeededRandom(std::uint64_t seed) : engine_(seed) {}

  void Randomize();
  std::int32_t Random(std::int32_t n) override;

 private:
  std::mt19937_64 engine_{};
};
