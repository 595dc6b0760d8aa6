#pragma once

#include <cstdint>

// The friction zone in pixels of the field, borders included; Left <= Right
// and Top <= Bottom.
struct TReibungsrechteck {
  std::uint32_t Left = 0;
  std::uint32_t Top = 0;
  std::uint32_t Right = 0;
  std::uint32_t Bottom = 0;
  friend bool operator==(const TReibungsrechteck&, const TReibungsrechteck&) = default;
};
