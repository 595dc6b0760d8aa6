#pragma once

#include <cstdint>

// A colour as $00BBGGRR: red in the lowest byte, the top byte always zero.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
