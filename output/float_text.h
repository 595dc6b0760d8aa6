#pragma once

#include <cstddef>

// The shortest text that reads back to exactly `value`, as std::to_chars
// writes it without a format: of the shortest decimals that round to the
// float the nearest (ties to an even last digit), in plain or scientific
// notation, whichever is shorter, plain on a tie; "inf", "nan" with the sign
// of the value. Written here because not every standard library has the
// float overload of std::to_chars.
inline constexpr std::size_t kFloatTextMax = 16;  // "-1.17549435e-38" is 15

// Writes at `out` (kFloatTextMax chars at least) and returns the end.
char* WriteFloatText(char* out, float value);
