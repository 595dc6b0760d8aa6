#include "simulation/extended.h"

#include <cmath>

#if SPIELFELD_LONG_DOUBLE_IS_X87

std::int32_t Round(long double e) {
  if (std::isnan(e)) return 0;
  // nearbyintl follows the current rounding mode, which the program never
  // leaves: to nearest, ties to even. std::round would send ties away from
  // zero.
  const long double r = std::nearbyintl(e);
  constexpr long double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long double kMin = std::numeric_limits<std::int32_t>::min();
  if (r >= kMax) return std::numeric_limits<std::int32_t>::max();
  if (r <= kMin) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

#endif
