// The one seed parser of the companion's --seed and the page's ?seed=.

#include "session/seed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "session/session.h"

namespace {

// Checks how a seed text becomes a number and what a session does with it. A table of texts goes
// through ParseSeed, each row holding the expected number or nullopt for a refusal. The tests
// after it pin the wording of the refusal and show that SeedFromText seeds the generator either
// way, from the number or from the clock.
struct SeedText {
  std::string_view Name;
  std::string_view Text;
  std::optional<std::uint64_t> Seed;
};

// The value sets the limit, not the digit count: 21 digits may read as 1, while
// 18446744073709551616, which is 2^64, is refused. The last row passes its length of 2, since a
// view made from the literal alone would end at the nul and read as "1".
const SeedText kTexts[] = {
    {"Zero", "0", 0},
    {"One", "1", 1},
    {"LeadingZerosBeyondTwentyDigits", "000000000000000000001", 1},
    {"ManyZeros", "0000000000000000000000000000000000000000", 0},
    {"Largest", "18446744073709551615", UINT64_MAX},
    {"LargestWithLeadingZero", "018446744073709551615", UINT64_MAX},
    {"OneBeyondTheLargest", "18446744073709551616", std::nullopt},
    {"FarBeyond", "99999999999999999999999", std::nullopt},
    {"Empty", "", std::nullopt},
    {"Minus", "-1", std::nullopt},
    {"Plus", "+1", std::nullopt},
    {"Blank", " 1", std::nullopt},
    {"TrailingLetter", "12a", std::nullopt},
    {"Hex", "0x10", std::nullopt},
    {"Fraction", "1.0", std::nullopt},
    {"Nul", std::string_view("1\0", 2), std::nullopt},
};

class SeedTextTest : public testing::TestWithParam<SeedText> {};

TEST_P(SeedTextTest, ReadsWholeOrNotAtAll) { EXPECT_EQ(ParseSeed(GetParam().Text), GetParam().Seed); }

// GoogleTest needs these names unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Texts, SeedTextTest, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<SeedText>& info) { return std::string(info.param.Name); });

TEST(SeedRefusal, NamesTheTextEscapedAndTheRangeInTheLanguage) {
  EXPECT_EQ(SeedRefusal("--seed", "18446744073709551616", Language::English),
            "--seed: '18446744073709551616' is not a whole number from 0 to 18446744073709551615");
  EXPECT_EQ(SeedRefusal("?seed", "a\nb", Language::English),
            "?seed: 'a\\nb' is not a whole number from 0 to 18446744073709551615");
  EXPECT_EQ(SeedRefusal("?seed", "-1", Language::German),
            "?seed: '-1' ist keine ganze Zahl von 0 bis 18446744073709551615");
}

TEST(SessionSeed, ASeedTextGivesTheGeneratorOfItsNumber) {
  Session session;
  EXPECT_EQ(session.SeedFromText("?seed", "000000000000000000001", Language::German), "");
  RandomGenerator one(1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(session.Generator.Random(1000), one.Random(1000));
}

TEST(SessionSeed, ARefusedTextSaysWhyAndSeedsFromTheClock) {
  Session session;
  EXPECT_EQ(session.SeedFromText("?seed", "18446744073709551616", Language::German),
            SeedRefusal("?seed", "18446744073709551616", Language::German));
  // Seeded from the clock, the generator is no longer the default one of seed 0.
  RandomGenerator zero(0);
  bool differs = false;
  // The |= evaluates both draws in every round, so the two generators stay in step. The wide range
  // makes eight chance matches very unlikely.
  for (int i = 0; i < 8; ++i) differs |= session.Generator.Random(1 << 30) != zero.Random(1 << 30);
  EXPECT_TRUE(differs);
}

}  // namespace
