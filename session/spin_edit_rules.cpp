#include "session/spin_edit_rules.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "session/whole_number.h"

namespace {

// A number beyond the int range stands for any value this far out: no step
// of an int can bring it back into an int range.
constexpr std::int64_t kBeyondInt = std::int64_t{1} << 40;

// The value that stepping starts from.
std::int64_t StepBase(std::u16string_view text, int minValue) {
  const WholeNumberText read = ReadWholeNumber(text);
  switch (read.kind) {
    case WholeNumberText::Kind::NotANumber:
      return minValue;
    case WholeNumberText::Kind::TooLarge:
      return kBeyondInt;
    case WholeNumberText::Kind::TooSmall:
      return -kBeyondInt;
    case WholeNumberText::Kind::Fits:
      return read.value;
  }
  return minValue;
}

int Clamp(std::int64_t value, int minValue, int maxValue) {
  return static_cast<int>(std::clamp<std::int64_t>(value, minValue, maxValue));
}

}  // namespace

std::u16string SpinEditText(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

bool SpinEditTakesText(std::u16string_view text) { return CanBecomeWholeNumber(text); }

int SpinEditValue(std::u16string_view text, int minValue) {
  const WholeNumberText read = ReadWholeNumber(text);
  return read.kind == WholeNumberText::Kind::Fits ? read.value : minValue;
}

std::u16string SpinEditTextAfterFocusLoss(std::u16string_view text, int minValue, int maxValue) {
  const WholeNumberText read = ReadWholeNumber(text);
  switch (read.kind) {
    case WholeNumberText::Kind::NotANumber:
      // What the edit shows is what a new run reads.
      return SpinEditText(minValue);
    case WholeNumberText::Kind::TooLarge:
      return SpinEditText(maxValue);
    case WholeNumberText::Kind::TooSmall:
      return SpinEditText(minValue);
    case WholeNumberText::Kind::Fits:
      // A number already in range keeps its spelling (blanks, a plus sign).
      if (read.value >= minValue && read.value <= maxValue) return std::u16string(text);
      return SpinEditText(Clamp(read.value, minValue, maxValue));
  }
  return SpinEditText(minValue);
}

std::u16string SpinEditTextAfterStep(std::u16string_view text, int steps, int minValue, int maxValue) {
  return SpinEditText(Clamp(StepBase(text, minValue) + steps, minValue, maxValue));
}

bool SpinEditCanStep(std::u16string_view text, int steps, int minValue, int maxValue) {
  const std::int64_t base = StepBase(text, minValue);
  return Clamp(base + steps, minValue, maxValue) != base;
}
