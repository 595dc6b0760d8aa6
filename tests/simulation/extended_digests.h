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
      return 0xd2d3426375b7eb03ull;
    case Operation::Subtract:
      return 0x39e4cc42973a37b6ull;
    case Operation::Multiply:
      return 0xcbddf793d52a6f7aull;
    case Operation::Divide:
      return 0xb9c9f01f3faddca5ull;
    case Operation::Sqrt:
      return 0xfdc533a1ccd35e08ull;
    case Operation::Negate:
      return 0x1a155f93d42e0926ull;
    case Operation::Compare:
      return 0x3c170b4c959cd8d6ull;
    case Operation::FromFloat:
      return 0x39d1886626f36277ull;
    case Operation::FromInt64:
      return 0x53480c7a26dee4acull;
    case Operation::FromUint64:
      return 0x7a2bd4fc05bd28f4ull;
    case Operation::ToFloat:
      return 0x25a0aa0462ba7530ull;
    case Operation::Round:
      return 0xde7c43ad74b7a898ull;
  }
  return 0;
}
