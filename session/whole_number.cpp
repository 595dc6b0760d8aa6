#include "session/whole_number.h"

#include <cstdint>
#include <limits>

namespace {

// The separators of Unicode and the controls among the white space: all of
// them lie in the Basic Multilingual Plane, so one code unit each.
bool IsBlank(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

WholeNumberText ReadWholeNumber(std::u16string_view text) {
  const std::u16string_view trimmed = Trimmed(text);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < trimmed.size() && (trimmed[pos] == u'+' || trimmed[pos] == u'-')) {
    negative = trimmed[pos] == u'-';
    ++pos;
  }
  if (pos == trimmed.size()) return {};

  // The magnitude is accumulated in 64 bits and capped just above the int
  // range, so a text of any length cannot overflow.
  constexpr std::int64_t cap = std::int64_t{std::numeric_limits<int>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; pos < trimmed.size(); ++pos) {
    const char16_t c = trimmed[pos];
    if (c < u'0' || c > u'9') return {};
    if (magnitude < cap) magnitude = magnitude * 10 + (c - u'0');
  }

  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return {WholeNumberText::Kind::TooLarge, 0};
  if (value < std::numeric_limits<int>::min()) return {WholeNumberText::Kind::TooSmall, 0};
  return {WholeNumberText::Kind::Fits, static_cast<int>(value)};
}

bool CanBecomeWholeNumber(std::u16string_view text) {
  std::u16string_view trimmed = Trimmed(text);
  if (!trimmed.empty() && (trimmed.front() == u'+' || trimmed.front() == u'-')) trimmed.remove_prefix(1);
  for (const char16_t c : trimmed) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}
