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
      return 0x3ba16ed45594c8b2ull;
    case Operation::Subtract:
      return 0x0c84bb85f19127f5ull;
    case Operation::Multiply:
      return 0x2a2f3b7b6b2fef3dull;
    case Operation::Divide:
      return 0x12e921d7335311e7ull;
    case Operation::Sqrt:
      return 0x36e7340402778c12ull;
    case Operation::Negate:
      return 0x1a155f93d42e0926ull;
    case Operation::Compare:
      return 0xb12ecbcef9200498ull;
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
