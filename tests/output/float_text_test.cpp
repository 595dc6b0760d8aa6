// The CSV's float text: the shortest decimal that reads back to the same
// bits, byte for byte what std::to_chars writes where the library has it.

#include "output/float_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>

#include "common/bit_cast.h"

namespace {

std::string Text(float value) {
  char text[kFloatTextMax];
  return std::string(text, WriteFloatText(text, value));
}

std::string Text(std::uint32_t bits) { return Text(BitCast<float>(bits)); }

struct Case {
  const char* Name;
  std::uint32_t Bits;
  const char* Expected;
};

// The edges of each rule: zero and the specials, the smallest and largest
// floats, the switch between plain and scientific notation, whole numbers
// beyond 2^24 written with their exact digits, and powers of two, whose
// interval is narrower below.
const Case kCases[] = {
    {"Zero", 0x00000000, "0"},
    {"NegativeZero", 0x80000000, "-0"},
    {"Infinity", 0x7f800000, "inf"},
    {"NegativeInfinity", 0xff800000, "-inf"},
    {"QuietNaN", 0x7fc00000, "nan"},
    {"NegativeNaN", 0xffc00001, "-nan"},
    {"SmallestSubnormal", 0x00000001, "1e-45"},
    {"LargestSubnormal", 0x007fffff, "1.1754942e-38"},
    {"SmallestNormal", 0x00800000, "1.1754944e-38"},
    {"NegativeSmallestNormal", 0x80800000, "-1.1754944e-38"},
    {"Largest", 0x7f7fffff, "3.4028235e+38"},
    {"One", 0x3f800000, "1"},
    {"OneThird", 0x3eaaaaab, "0.33333334"},
    {"TenThousandthIsScientific", 0x38d1b717, "1e-04"},
    {"ThousandthIsPlain", 0x3a83126f, "0.001"},
    {"HundredThousandIsScientific", 0x47c35000, "1e+05"},
    {"WholeNumberIsPlain", 0x47f12000, "123456"},
    {"ExactDigitsBeyondTwoTo24", 0x4ceb79a3, "123456792"},
    {"TwoTo32", 0x4f800000, "4294967296"},
    {"TwoTo24", 0x4b800000, "16777216"},
    {"TenToTheTen", 0x501502f9, "1e+10"},
    {"TwoToMinus10", 0x3a800000, "0.0009765625"},
    {"PowerOfTwoBelowOne", 0x3e800000, "0.25"},
    {"PowerOfTwoNarrowBelow", 0x4c000000, "33554432"},
    {"CsvSpeed", 0x4116f196, "9.433981"},
    {"CsvPosition", 0x43651333, "229.075"},
};

class FloatTextCase : public testing::TestWithParam<Case> {};

TEST_P(FloatTextCase, IsTheShortestText) { EXPECT_EQ(Text(GetParam().Bits), GetParam().Expected); }

INSTANTIATE_TEST_SUITE_P(FloatText, FloatTextCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

// A seeded sample of all bit patterns, and runs of neighbours around every
// power of two, where the spacing of the floats changes.
template <typename Visit>
void ForSample(Visit visit) {
  std::mt19937_64 random(20261224);
  for (int i = 0; i < (1 << 21); ++i) visit(static_cast<std::uint32_t>(random()));
  for (std::uint32_t exponent = 0; exponent < 256; ++exponent) {
    for (std::uint32_t offset = 0; offset < 64; ++offset) {
      visit((exponent << 23) + offset);
      visit(((exponent + 1) << 23) - 1 - offset);
    }
  }
}

// FNV-1a over every text of the sample: the same sum on every CPU and
// library, where there is no std::to_chars to compare with.
TEST(FloatText, SampleHashesToTheTextsOfToChars) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  ForSample([&hash](std::uint32_t bits) {
    for (const char c : Text(bits) + '\n') hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
  });
  EXPECT_EQ(hash, 11218043262219527405u);  // of std::to_chars, libstdc++ 12
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::string ToChars(std::uint32_t bits) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, BitCast<float>(bits)).ptr);
}

TEST(FloatText, EqualsToCharsOnTheSample) {
  int mismatches = 0;
  ForSample([&mismatches](std::uint32_t bits) {
    if (Text(bits) != ToChars(bits) && ++mismatches <= 10) {
      ADD_FAILURE() << std::hex << "bits 0x" << bits << ": " << Text(bits) << " against " << ToChars(bits);
    }
  });
  EXPECT_EQ(mismatches, 0);
}

// Every one of the 2^32 patterns: minutes, so run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*EveryBitPattern*'.
TEST(FloatText, DISABLED_EqualsToCharsForEveryBitPattern) {
  std::uint64_t mismatches = 0;
  for (std::uint64_t bits = 0; bits <= 0xffffffffu; ++bits) {
    const auto b = static_cast<std::uint32_t>(bits);
    if (Text(b) != ToChars(b) && ++mismatches <= 10) ADD_FAILURE() << std::hex << "bits 0x" << b;
  }
  EXPECT_EQ(mismatches, 0u);
}
#endif

}  // namespace
