#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "simulation/random.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class RandomRange : public testing::TestWithParam<std::int32_t> {};

TEST_P(RandomRange, StaysWithinZeroToNMinusOne) {
  const std::int32_t n = GetParam();
  RandomGenerator random(7);
  std::int32_t lowest = kMax;
  std::int32_t highest = -1;
  for (int i = 0; i < 20000; ++i) {
    const std::int32_t v = random.Random(n);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, n);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  if (n <= 433) {  // small ranges reach both ends
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, n - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomRange, testing::Values(1, 2, 3, 21, 340, 393, 433, 1 << 30, kMax));

// Asking for nothing takes nothing from the sequence.
TEST(RandomEmptyRange, GivesZeroWithoutDrawing) {
  RandomGenerator random(11);
  RandomGenerator twin(11);
  for (std::int32_t n : {0, -1, -433, std::numeric_limits<std::int32_t>::min()}) EXPECT_EQ(random.Random(n), 0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(random.Random(1000), twin.Random(1000));
}

struct UniformCase {
  std::int32_t N;
  int Bins;  // values are grouped into this many equal bins
};

void PrintTo(const UniformCase& c, std::ostream* os) { *os << "n=" << c.N << " bins=" << c.Bins; }

class RandomUniform : public testing::TestWithParam<UniformCase> {};

// Pearson's chi-square over the bins, against the bound that a uniform
// source exceeds with probability 1e-4 (Wilson-Hilferty). The seed is
// fixed, so the test is deterministic.
TEST_P(RandomUniform, PassesChiSquare) {
  const UniformCase c = GetParam();
  RandomGenerator random(20240601);
  const int perBin = 500;
  const long draws = static_cast<long>(c.Bins) * perBin;
  std::vector<long> counts(static_cast<std::size_t>(c.Bins), 0);
  for (long i = 0; i < draws; ++i) {
    const std::int64_t v = random.Random(c.N);
    ++counts[static_cast<std::size_t>(v * c.Bins / c.N)];
  }
  double chi2 = 0;
  for (long k : counts) chi2 += (k - perBin) * double(k - perBin) / perBin;

  const double df = c.Bins - 1;
  const double z = 3.719;
  const double bound = df * std::pow(1 - 2 / (9 * df) + z * std::sqrt(2 / (9 * df)), 3);
  EXPECT_LT(chi2, bound) << "n = " << c.N;
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomUniform,
                         testing::Values(UniformCase{2, 2}, UniformCase{3, 3}, UniformCase{21, 21},
                                         UniformCase{433, 433}, UniformCase{kMax, 64}, UniformCase{3 << 29, 48}));

// The mapping is the project's own, so one seed gives these numbers with
// every standard library: a range where a quarter of the outputs are drawn
// again, and the largest range.
TEST(RandomSequence, IsTheSameWithEveryLibrary) {
  const struct {
    std::int32_t N;
    std::vector<std::int32_t> Values;
  } cases[] = {
      {3 << 29, {1084046906, 61999910, 1088664986, 155170342, 209098797, 1107745875, 353621644, 83698520}},
      {kMax, {1445395874, 82666546, 483803491, 1451553314, 194061417, 206893790, 278798396, 1476994500}},
  };
  for (const auto& c : cases) {
    RandomGenerator random(5);
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < c.Values.size(); ++i) values.push_back(random.Random(c.N));
    EXPECT_EQ(values, c.Values) << "n = " << c.N;
  }
}

TEST(RandomSeeding, RandomizeLeavesTheFixedSequence) {
  RandomGenerator seeded;
  RandomGenerator unseeded;
  seeded.Randomize();
  bool differs = false;
  for (int i = 0; i < 4; ++i) differs |= seeded.Random(1 << 30) != unseeded.Random(1 << 30);
  EXPECT_TRUE(differs);
}

}  // namespace
