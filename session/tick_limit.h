#pragma once

#include <cstdint>

// The most ticks one run is computed for, by the companion's --ticks and by
// a lesson link: about 580 days of the model's time.
inline constexpr std::uint64_t kMaxTicks = 1'000'000'000;
