#pragma once

#include <cstdint>
#include <string_view>

#include "canvas/bitmap.h"
#include "canvas/color.h"

// A small pixel font of the program's own, for the labels of exported
// pictures: the same pixels on every platform, with no font file and no
// display. Each character is a cell of kGlyphWidth x kGlyphHeight pixels,
// its base line at row kBaseline; descenders (g, p, y, the comma) reach
// below it. It has the digits, the lower-case letters, the capitals the
// labels use and a few signs; any other character is drawn as a filled
// cell, so that a missing glyph shows.
namespace bitmap_font {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 9;
inline constexpr int kBaseline = 6;
// One pixel column between characters; one row between lines.
inline constexpr int kAdvance = kGlyphWidth + 1;
inline constexpr int kLineHeight = kGlyphHeight + 1;

bool HasGlyph(char c);

// The width the text covers, from its first pixel column to its last.
int TextWidth(std::string_view text);

// Draws the text in `color` with its cells' top left at (x, y), clipped to
// the bitmap; the pixels between the strokes stay as they were.
void DrawText(Bitmap& bitmap, std::int32_t x, std::int32_t y, std::string_view text, TColor color);

}  // namespace bitmap_font
