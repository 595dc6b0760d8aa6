#include "canvas/bitmap_font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace bitmap_font;

// The bitmap as rows of '#' (black) and '.' (white).
std::vector<std::string> Rows(const Bitmap& b) {
  std::vector<std::string> rows;
  for (std::int32_t y = 0; y < b.Height(); ++y) {
    std::string row;
    for (std::int32_t x = 0; x < b.Width(); ++x) row += b.At(x, y) == clBlack ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

// "1," at (1, 1): the glyphs' pixels, one column between the cells, the
// comma's tail below the base line, and nothing else touched.
TEST(BitmapFont, TextLandsCellByCellFromItsTopLeft) {
  Bitmap b(13, 11, clWhite);
  DrawText(b, 1, 1, "1,", clBlack);
  const std::vector<std::string> expected = {
      ".............",  //
      "...#.........",  //
      "..##.........",  //
      "...#.........",  //
      "...#.........",  //
      "...#.........",  //
      "...#....##...",  //
      "..###...##...",  //
      ".........#...",  //
      "........#....",  //
      ".............",  //
  };
  EXPECT_EQ(Rows(b), expected);
}

TEST(BitmapFont, TextOverTheEdgesIsClipped) {
  Bitmap b(3, 3, clWhite);
  DrawText(b, -2, -3, "7", clBlack);  // "#####", "....#", "...#.", "..#..", ...
  EXPECT_EQ(Rows(b), (std::vector<std::string>{"#..", "...", "..."}));
}

// A character the font lacks must not vanish silently.
TEST(BitmapFont, AMissingGlyphIsAFilledCell) {
  EXPECT_FALSE(HasGlyph('#'));
  Bitmap b(kGlyphWidth, kGlyphHeight, clWhite);
  DrawText(b, 0, 0, "#", clBlack);
  for (const std::string& row : Rows(b)) EXPECT_EQ(row, std::string(kGlyphWidth, '#'));
}

TEST(BitmapFont, TextWidthCoversFirstToLastPixelColumn) {
  const struct {
    std::string_view Text;
    int Width;
  } cases[] = {{"", 0}, {"1", kGlyphWidth}, {"12", 2 * kGlyphWidth + 1}, {"t in s", 6 * kAdvance - 1}};
  for (const auto& c : cases) EXPECT_EQ(TextWidth(c.Text), c.Width) << c.Text;
}

}  // namespace
