// A seed gives the same new run everywhere: every compiler, standard library
// and CPU the project builds for, and the browser page. spielfeld-daten
// --zufall --reibungsrechteck --seed N promises exactly these values.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

#include "common/dimensions.h"
#include "run/new_run.h"
#include "simulation/random.h"

namespace {

struct SeedCase {
  std::uint64_t Seed;
  StartValues Start;
  FrictionZone Zone;

  friend void PrintTo(const SeedCase& c, std::ostream* os) { *os << "seed " << c.Seed; }
};

const SeedCase kSeeds[] = {
    {0ull, {82, 357, -10, 2}, {24, 160, 234, 239}},
    {1ull, {72, 66, -1, -10}, {151, 28, 394, 178}},
    {7ull, {316, 342, -8, 8}, {23, 316, 61, 342}},
    {42ull, {316, 237, 5, -8}, {40, 141, 391, 218}},
    {20261224ull, {297, 183, 0, 0}, {12, 31, 425, 344}},
    {18446744073709551615ull, {30, 264, -10, 0}, {227, 106, 405, 147}},
};

NewRunSettings Settings(std::optional<StartValues> given, bool zone) {
  NewRunSettings s;
  s.GivenStart = given;
  s.ZoneSwitch = zone;
  return s;
}

RunSetup Draw(RandomGenerator& random, const NewRunSettings& settings) {
  return DrawNewRun(settings, random, dimensions::kFieldWidth, dimensions::kFieldHeight);
}

class SeededNewRun : public testing::TestWithParam<SeedCase> {};

TEST_P(SeededNewRun, DrawsTheSameStartValuesAndZoneEverywhere) {
  const SeedCase& c = GetParam();
  RandomGenerator random(c.Seed);
  const RunSetup setup = Draw(random, Settings(std::nullopt, true));
  EXPECT_EQ(setup.Start, c.Start);
  ASSERT_TRUE(setup.Zone.has_value());
  EXPECT_EQ(*setup.Zone, c.Zone);
}

// The zone's draws come after the start values': asking for a zone, or
// giving the start values, leaves the rest of the sequence as it was.
TEST_P(SeededNewRun, StartValuesDoNotDependOnTheZoneNorTheZoneOnGivenValues) {
  const SeedCase& c = GetParam();
  RandomGenerator startOnly(c.Seed);
  EXPECT_EQ(Draw(startOnly, Settings(std::nullopt, false)), (RunSetup{c.Start, std::nullopt}));

  // With the start values given, the zone takes the first four draws.
  RandomGenerator zoneFirst(c.Seed);
  const RunSetup given = Draw(zoneFirst, Settings(StartValues{100, 100, 1, 1}, true));
  EXPECT_EQ(given.Start, (StartValues{100, 100, 1, 1}));
  EXPECT_NE(given.Zone, c.Zone);

  RandomGenerator afterStart(c.Seed);
  Draw(afterStart, Settings(std::nullopt, false));
  EXPECT_EQ(Draw(afterStart, Settings(StartValues{}, true)).Zone, c.Zone);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededNewRun, testing::ValuesIn(kSeeds));

}  // namespace
