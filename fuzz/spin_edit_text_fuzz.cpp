// Any bytes, read as UTF-8 or as raw UTF-16 code units, go through a spin
// edit's text rules. The results must equal a small model written from the
// rules themselves, and every text they produce must read as a number in
// range.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "session/spin_edit_rules.h"

namespace {

// The model: blanks are the characters Unicode counts as white space
// (separators and the ASCII and Latin-1 controls among them); digits are
// ASCII 0-9 only.
bool IsBlank(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

struct Reading {
  bool number = false;
  long double value = 0;  // exact up to far beyond the int range, then only large
};

Reading Read(const std::u16string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) negative = text[begin++] == u'-';
  if (begin == end) return {};
  long double magnitude = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] < u'0' || text[i] > u'9') return {};
    if (magnitude < 1e15L) magnitude = magnitude * 10 + (text[i] - u'0');
  }
  return {true, negative ? -magnitude : magnitude};
}

bool FitsInt(long double v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

std::u16string Decimal(long double v) {
  const std::string s = std::to_string(static_cast<long long>(v));
  return std::u16string(s.begin(), s.end());
}

long double Clamp(long double v, int minValue, int maxValue) { return std::clamp<long double>(v, minValue, maxValue); }

int ModelValue(const std::u16string& text, int minValue) {
  const Reading r = Read(text);
  return r.number && FitsInt(r.value) ? static_cast<int>(r.value) : minValue;
}

std::u16string ModelAfterFocusLoss(const std::u16string& text, int minValue, int maxValue) {
  const Reading r = Read(text);
  if (!r.number) return Decimal(minValue);
  if (r.value >= minValue && r.value <= maxValue) return text;
  return Decimal(Clamp(r.value, minValue, maxValue));
}

// Stepping starts from the number typed, however far beyond the range it
// lies, so it ends at the nearer bound just as leaving the edit does; a
// number beyond the int range lies beyond every bound, and a text that is no
// number steps from the minimum.
long double ModelStepBase(const std::u16string& text, int minValue) {
  const Reading r = Read(text);
  if (!r.number) return minValue;
  if (!FitsInt(r.value))
    return r.value > 0 ? std::numeric_limits<long double>::infinity() : -std::numeric_limits<long double>::infinity();
  return r.value;
}

std::u16string ModelAfterStep(const std::u16string& text, int steps, int minValue, int maxValue) {
  return Decimal(Clamp(ModelStepBase(text, minValue) + steps, minValue, maxValue));
}

bool ModelCanStep(const std::u16string& text, int steps, int minValue, int maxValue) {
  const long double base = ModelStepBase(text, minValue);
  return Clamp(base + steps, minValue, maxValue) != base;
}

std::u16string Units(const QString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), s.size());
}

[[noreturn]] void Finding(const char* what, const QString& text, int minValue, int maxValue, int steps) {
  std::fprintf(stderr, "%s: range %d .. %d, steps %d, text (UTF-16):", what, minValue, maxValue, steps);
  for (const QChar c : text) std::fprintf(stderr, " %04X", c.unicode());
  std::fputc('\n', stderr);
  std::abort();
}

bool InRange(const std::u16string& text, int minValue, int maxValue) {
  const Reading r = Read(text);
  return r.number && r.value >= minValue && r.value <= maxValue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  int minValue = 0, maxValue = 0;
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0: {  // the window's ranges
      const int ranges[][2] = {{21, 412}, {21, 359}, {-10, 10}};
      const auto& r = ranges[in.ConsumeIntegralInRange(0, 2)];
      minValue = r[0];
      maxValue = r[1];
      break;
    }
    default:
      minValue = in.ConsumeIntegral<int>();
      maxValue = in.ConsumeIntegral<int>();
      if (minValue > maxValue) std::swap(minValue, maxValue);
  }
  const int steps = in.ConsumeBool() ? in.PickValueInArray({1, -1, 10, -10}) : in.ConsumeIntegral<int>();
  const bool utf16 = in.ConsumeBool();
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  const QString text = utf16 ? QString(reinterpret_cast<const QChar*>(bytes.data()),
                                       static_cast<qsizetype>(bytes.size() / sizeof(QChar)))
                             : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  const std::u16string units = Units(text);

  if (SpinEditValue(units, minValue) != ModelValue(units, minValue)) {
    Finding("value", text, minValue, maxValue, steps);
  }
  const std::u16string left = SpinEditTextAfterFocusLoss(units, minValue, maxValue);
  if (left != ModelAfterFocusLoss(units, minValue, maxValue)) {
    Finding("text after focus loss", text, minValue, maxValue, steps);
  }
  if (!InRange(left, minValue, maxValue)) Finding("focus loss left the range", text, minValue, maxValue, steps);
  // Leaving twice changes nothing more.
  if (SpinEditTextAfterFocusLoss(left, minValue, maxValue) != left) {
    Finding("focus loss is not settled", text, minValue, maxValue, steps);
  }

  const std::u16string stepped = SpinEditTextAfterStep(units, steps, minValue, maxValue);
  if (stepped != ModelAfterStep(units, steps, minValue, maxValue)) {
    Finding("text after stepping", text, minValue, maxValue, steps);
  }
  if (!InRange(stepped, minValue, maxValue)) Finding("stepping left the range", text, minValue, maxValue, steps);
  if (SpinEditCanStep(units, steps, minValue, maxValue) != ModelCanStep(units, steps, minValue, maxValue)) {
    Finding("whether a step is possible", text, minValue, maxValue, steps);
  }
  return 0;
}
