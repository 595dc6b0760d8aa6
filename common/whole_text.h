#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

// Whole numbers and lists as the command lines and lesson links take them:
// strict, so that a value is taken whole or refused whole.

// Decimal digits with an optional leading "-", nothing else around them,
// within min .. max. `value` is set only when the text is one.
template <typename Int>
bool ParseWhole(std::string_view text, Int min, Int max, Int& value) {
  Int read{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || read < min || read > max)
    return false;
  value = read;
  return true;
}

// The pieces of `text` between the `at`s: "1,2,,3" gives four, "" one.
inline std::vector<std::string_view> SplitAt(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto end = text.find(at);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}
