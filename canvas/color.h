#pragma once

#include <cstddef>
#include <cstdint>

// A colour as $00BBGGRR: red in the lowest byte, the top byte always zero.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;

// How a front end's 32-bit pixel words order a colour's bytes.
enum class PixelFormat {
  Argb32,  // 0xFFRRGGBB: the screens' and image files' word order
  Abgr32,  // 0xFFBBGGRR: the bytes R, G, B, A of a <canvas>'s ImageData in little-endian memory
};

// The colour as an opaque pixel word: the one place that takes a TColor
// apart.
constexpr std::uint32_t OpaquePixel(TColor c, PixelFormat format) {
  if (format == PixelFormat::Abgr32) return 0xFF000000u | c;
  return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

constexpr std::uint32_t OpaqueArgb(TColor c) { return OpaquePixel(c, PixelFormat::Argb32); }

// OpaquePixel of `count` colours, into `out`, which must not overlap `from`:
// a picture's row at scale 1, in vector instructions.
void OpaquePixelRow(const TColor* from, std::size_t count, std::uint32_t* out, PixelFormat format);
