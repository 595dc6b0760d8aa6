// What a spin edit does with its text, on the window's ranges and on the
// widest one: what typing may leave, what leaving the edit makes of the text
// (a number in range keeps its spelling), and where a step ends.

#include "session/spin_edit_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::string Shown(const std::u16string& text) {
  std::string bytes;
  for (const char16_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else {
      bytes += "\\u" + std::to_string(static_cast<int>(c));
    }
  }
  return bytes;
}

TEST(SpinEditRules, TypingMayLeaveOnlyAWholeNumberInTheMaking) {
  const struct {
    std::u16string text;
    bool taken;
  } cases[] = {
      {u"", true},        {u"21", true},      {u" +21 ", true}, {u"-", true},           {u"+", true},
      {u"  ", true},      {u"-0", true},      {u"0042", true},  {u"99999999999", true}, {u"\u3000-5\u00a0", true},
      {u"3,5", false},    {u"3.5", false},    {u"abc", false},  {u"21a", false},        {u"1e9", false},
      {u"0x10", false},   {u"- 5", false},    {u"+-5", false},  {u"5-", false},         {u"5 5", false},
      {u"\u0663", false}, {u"\uff15", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SpinEditTakesText(c.text), c.taken) << Shown(c.text);
}

TEST(SpinEditRules, LeavingTheEditKeepsTheSpellingOfANumberInRange) {
  const struct {
    std::u16string text;
    int minValue, maxValue;
    std::u16string left;
  } cases[] = {
      {u" 21", 21, 412, u" 21"},
      {u"+21", 21, 412, u"+21"},
      {u"21 ", 21, 412, u"21 "},
      {u"\u00a0+0412", 21, 412, u"\u00a0+0412"},
      {u"-0", -10, 10, u"-0"},
      {u"413", 21, 412, u"412"},
      {u" +7 ", 21, 359, u"21"},
      {u"99999999999", -10, 10, u"10"},
      {u"-99999999999", -10, 10, u"-10"},
      {u"", 21, 412, u"21"},
      {u"-", -10, 10, u"-10"},
      {u" 2147483647", INT_MIN, INT_MAX, u" 2147483647"},
      {u"2147483648", INT_MIN, INT_MAX, u"2147483647"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpinEditTextAfterFocusLoss(c.text, c.minValue, c.maxValue), c.left) << Shown(c.text);
  }
}

// Stepping ends where the number typed plus the steps lies, pulled into the
// range, also where that sum leaves the int range or the range is the
// widest; the arrows of a direction work only where the text would change.
TEST(SpinEditRules, StepsEndInRangeOnAnyRange) {
  const struct {
    std::u16string text;
    int steps;
    int minValue, maxValue;
    std::u16string stepped;
    bool canStep;
  } cases[] = {
      {u" 21", 1, 21, 412, u"22", true},
      {u"+21", -1, 21, 412, u"21", false},
      {u"412", 1, 21, 412, u"412", false},
      {u"-", 1, -10, 10, u"-9", true},
      {u"", -1, 21, 412, u"21", false},
      {u"500", -1, 21, 412, u"412", true},
      {u"2147483646", 1, INT_MIN, INT_MAX, u"2147483647", true},
      {u"2147483647", 1, INT_MIN, INT_MAX, u"2147483647", false},
      {u"-2147483648", -1, INT_MIN, INT_MAX, u"-2147483648", false},
      {u"-2147483648", INT_MAX, INT_MIN, INT_MAX, u"-1", true},
      {u"2147483647", INT_MIN, INT_MIN, INT_MAX, u"-1", true},
      {u"0", INT_MAX, INT_MIN, INT_MAX, u"2147483647", true},
      {u"0", INT_MIN, INT_MIN, INT_MAX, u"-2147483648", true},
      {u"99999999999", -1, INT_MIN, INT_MAX, u"2147483647", true},
      {u"99999999999", INT_MIN, INT_MIN, INT_MAX, u"2147483647", true},
      {u"-99999999999", 1, INT_MIN, INT_MAX, u"-2147483648", true},
      {u"-99999999999", INT_MAX, INT_MIN, INT_MAX, u"-2147483648", true},
      {u"-1000000000", 1, -1000000000, 2000000000, u"-999999999", true},
      {u"1999999999", 10, -1000000000, 2000000000, u"2000000000", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpinEditTextAfterStep(c.text, c.steps, c.minValue, c.maxValue), c.stepped)
        << Shown(c.text) << " by " << c.steps;
    EXPECT_EQ(SpinEditCanStep(c.text, c.steps, c.minValue, c.maxValue), c.canStep)
        << Shown(c.text) << " by " << c.steps;
  }
}

}  // namespace
