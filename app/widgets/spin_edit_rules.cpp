#include "app/widgets/spin_edit_rules.h"

#include <algorithm>
#include <cstdint>

#include "app/widgets/whole_number.h"

namespace {

// A number beyond the int range stands for any value this far out: no step
// of an int can bring it back into an int range.
constexpr std::int64_t kBeyondInt = std::int64_t{1} << 40;

// The value that stepping starts from.
std::int64_t StepBase(const QString& text, int minValue) {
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

int SpinEditValue(const QString& text, int minValue) {
  const WholeNumberText read = ReadWholeNumber(text);
  return read.kind == WholeNumberText::Kind::Fits ? read.value : minValue;
}

QString SpinEditTextAfterFocusLoss(const QString& text, int minValue, int maxValue) {
  const WholeNumberText read = ReadWholeNumber(text);
  switch (read.kind) {
    case WholeNumberText::Kind::NotANumber:
      // What the edit shows is what a new run reads.
      return QString::number(minValue);
    case WholeNumberText::Kind::TooLarge:
      return QString::number(maxValue);
    case WholeNumberText::Kind::TooSmall:
      return QString::number(minValue);
    case WholeNumberText::Kind::Fits:
      // A number already in range keeps its spelling (blanks, a plus sign).
      if (read.value >= minValue && read.value <= maxValue) return text;
      return QString::number(Clamp(read.value, minValue, maxValue));
  }
  return QString::number(minValue);
}

QString SpinEditTextAfterStep(const QString& text, int steps, int minValue, int maxValue) {
  return QString::number(Clamp(StepBase(text, minValue) + steps, minValue, maxValue));
}

bool SpinEditCanStep(const QString& text, int steps, int minValue, int maxValue) {
  const std::int64_t base = StepBase(text, minValue);
  return Clamp(base + steps, minValue, maxValue) != base;
}
