#include "app/widgets/whole_number.h"

#include <cstdint>
#include <limits>

WholeNumberText ReadWholeNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  qsizetype pos = 0;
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
    const QChar c = trimmed[pos];
    if (c < u'0' || c > u'9') return {};
    if (magnitude < cap) magnitude = magnitude * 10 + (c.unicode() - u'0');
  }

  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return {WholeNumberText::Kind::TooLarge, 0};
  if (value < std::numeric_limits<int>::min()) return {WholeNumberText::Kind::TooSmall, 0};
  return {WholeNumberText::Kind::Fits, static_cast<int>(value)};
}
