#pragma once

#include <cstddef>
#include <cstdint>

// A colour as $00BBGGRR: red in the lowest byte, the top byte always zero.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;

// The colour as opaque 0xFFRRGGBB, the word order of screens and image
// files: the one place that takes a TColor apart.
constexpr std::uint32_t OpaqueArgb(TColor c) {
  return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

// OpaqueArgb of `count` colours, into `out`, which must not overlap `from`:
// the screen's conversion of a picture at scale 1, in vector instructions.
void OpaqueArgbRow(const TColor* from, std::size_t count, std::uint32_t* out);
