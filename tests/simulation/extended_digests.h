#pragma once

// Digests of the outcomes of each operation on its hand-picked cases and a
// seeded sample, as the x87 unit gives them; the software type must reach
// the same on every CPU.

#include <cstdint>

#include "tests/simulation/extended_sample.h"

inline constexpr std::uint64_t kDigestStart = 1469598103934665603ull;
inline constexpr std::uint64_t kDigestSeed = 20261222;
inline constexpr int kDigestCount = 20000;

constexpr std::uint64_t PinnedDigest(Operation op) {
  switch (op) {
    case Operation::Add:
      return 0x2f9c9e041d39f866ull;
    case Operation::Subtract:
      return 0x81d32baf8652a2b4ull;
    case Operation::Multiply:
      return 0x352867e2006ffde7ull;
    case Operation::Divide:
      return 0xf49cec2bfc8b9b0ull;
    case Operation::Sqrt:
      return 0x264dc5223d823273ull;
    case Operation::Negate:
      return 0x98820df1a22e4eb8ull;
    case Operation::Compare:
      return 0x2c244cf6de4ca74dull;
    case Operation::FromFloat:
      return 0x39d1886626f36277ull;
    case Operation::FromInt64:
      return 0x8ce1cf9461660bfeull;
    case Operation::FromUint64:
      return 0x72941dccd6d95657ull;
    case Operation::ToFloat:
      return 0x2f9b778e0d321b4eull;
    case Operation::Round:
      return 0xbf5cef455178f6bbull;
  }
  return 0;
}
