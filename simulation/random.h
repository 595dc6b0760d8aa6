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

// The program's one generator: the 64-bit Mersenne Twister, whose output the
// C++ standard fixes, mapped onto 0 .. n-1 by a rule of its own, so that one
// seed gives the same numbers with every compiler, library and CPU.
class RandomGenerator final : public RandomSource {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : engine_(seed) {}

  // Seeds from the clocks: every start of the program draws another sequence.
  void Randomize();
  std::int32_t Random(std::int32_t n) override;

 private:
  std::mt19937_64 engine_;
};
