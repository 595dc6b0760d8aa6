/*
 * Reads a seed as a bare decimal number of 64 unsigned bits, and words the refusal that names
 * those bounds.
 */
#include "session/seed.h"

#include <limits>

#include "common/english.h"
#include "common/printable_text.h"
#include "common/texts.h"

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t seed = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Checked before multiplying, as unsigned overflow would wrap unnoticed: after
    // 1844674407370955161 a last digit 5 just fits, a 6 is refused.
    if (seed > (kMax - digit) / 10) return std::nullopt;
    seed = seed * 10 + digit;
  }
  return seed;
}

std::string SeedRefusal(std::string_view name, std::string_view text, Language language) {
  return Fill(Localized(texts::kNotWhole, language),
              {name, Printable(text), "0", std::to_string(std::numeric_limits<std::uint64_t>::max())});
}
