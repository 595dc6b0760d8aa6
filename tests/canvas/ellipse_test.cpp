#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "common/dimensions.h"

namespace {

// "w...k...r...k...w...": white, a black run, red only between black runs.
bool IsRing(const std::string& line) {
  const std::size_t from = line.find_first_not_of('w');
  const std::size_t to = line.find_last_not_of('w');
  if (from == std::string::npos) return false;
  const std::string s = line.substr(from, to - from + 1);
  const std::size_t a = s.find_first_not_of('k');
  if (a == std::string::npos) return true;  // ring only
  const std::size_t b = s.find_last_not_of('k');
  return a > 0 && b + 1 < s.size() && s.substr(a, b - a + 1).find_first_not_of('r') == std::string::npos;
}

// The playing field's ball: on white, a red disc with a 2-pixel black
// outline drawn in NotXor must show pure colours only, red enclosed by
// black in every row and column, nothing outside its box.
TEST(Ellipse, BallOnWhiteShowsRedInsideBlackRing) {
  Bitmap bitmap(dimensions::kFieldWidth, dimensions::kFieldHeight, clWhite);
  TCanvas canvas(bitmap);
  canvas.Pen = {clBlack, 2, psSolid, pmNotXor};
  canvas.Brush = {clRed, bsSolid};
  canvas.Ellipse(180, 170, 220, 210);

  const auto code = [&](std::int32_t x, std::int32_t y) {
    const TColor c = bitmap.At(x, y);
    return c == clWhite ? 'w' : c == clBlack ? 'k' : c == clRed ? 'r' : '?';
  };
  std::int64_t red = 0;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) row += code(x, y);
    red += std::count(row.begin(), row.end(), 'r');
    if (y < 170 || y >= 210) {
      EXPECT_EQ(row.find_first_not_of('w'), std::string::npos) << "row " << y;
    } else {
      EXPECT_TRUE(IsRing(row)) << "row " << y;
      EXPECT_GE(row.find_first_not_of('w'), 180u);
      EXPECT_LT(row.find_last_not_of('w'), 220u);
    }
  }
  for (std::int32_t x = 180; x < 220; ++x) {
    std::string column;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) column += code(x, y);
    EXPECT_TRUE(IsRing(column)) << "column " << x;
  }
  // a disc of radius 18 holds about 1000 pixels
  EXPECT_GT(red, 900);
  EXPECT_LT(red, 1100);
}

// Pixel centres decide: a 4 x 4 box loses its corners, a 3 x 3 box keeps
// them (the corner centres lie inside the inscribed circle).
TEST(Ellipse, SmallBoxesFollowPixelCentres) {
  const struct {
    std::int32_t Size;
    std::vector<std::string> Rows;
  } cases[] = {
      {1, {"#"}},
      {2, {"##", "##"}},
      {3, {"###", "###", "###"}},
      {4, {".##.", "####", "####", ".##."}},
      {5, {".###.", "#####", "#####", "#####", ".###."}},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(c.Size, c.Size, clWhite);
    TCanvas canvas(bitmap);
    canvas.Brush.Color = clBlack;
    canvas.Ellipse(0, 0, c.Size, c.Size);
    for (std::int32_t y = 0; y < c.Size; ++y) {
      std::string row;
      for (std::int32_t x = 0; x < c.Size; ++x) row += bitmap.At(x, y) == clWhite ? '.' : '#';
      EXPECT_EQ(row, c.Rows[static_cast<std::size_t>(y)]) << "size " << c.Size << " row " << y;
    }
  }
}

// bsClear leaves the inside as it was; the ring is still painted.
TEST(Ellipse, ClearBrushPaintsOnlyTheRing) {
  Bitmap bitmap(20, 20, 0x00FF00);
  TCanvas canvas(bitmap);
  canvas.Pen = {clBlack, 2, psSolid, pmCopy};
  canvas.Brush = {clRed, bsClear};
  canvas.Ellipse(0, 0, 20, 20);
  EXPECT_EQ(bitmap.At(10, 10), 0x00FF00u);
  EXPECT_EQ(bitmap.At(0, 10), clBlack);
  EXPECT_EQ(bitmap.At(1, 10), clBlack);
  EXPECT_EQ(bitmap.At(2, 10), 0x00FF00u);
  EXPECT_EQ(bitmap.At(0, 0), 0x00FF00u);
}

// One canvas keeps the rows of the ellipse it drew last: each of these,
// drawn after the one before it, equals the same ellipse on a new canvas.
TEST(Ellipse, EachEllipseOfASequenceAsOnANewCanvas) {
  const struct {
    std::int32_t Width;
    std::int32_t Height;
    std::int32_t Pen;
  } sequence[] = {{40, 40, 2}, {40, 40, 2}, {40, 41, 2}, {41, 41, 2},
                  {41, 41, 5}, {41, 41, 1}, {12, 3, 1},  {40, 40, 2}};
  const auto draw = [](TCanvas& canvas, const auto& e) {
    canvas.Pen.Width = e.Pen;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, 64, 64);
    canvas.Brush.Color = clRed;
    canvas.Ellipse(3, 2, 3 + e.Width, 2 + e.Height);
  };
  Bitmap kept(64, 64, clWhite);
  TCanvas canvas(kept);
  for (const auto& e : sequence) {
    draw(canvas, e);
    Bitmap fresh(64, 64, clWhite);
    TCanvas freshCanvas(fresh);
    draw(freshCanvas, e);
    for (std::int32_t y = 0; y < 64; ++y)
      for (std::int32_t x = 0; x < 64; ++x)
        ASSERT_EQ(kept.At(x, y), fresh.At(x, y))
            << e.Width << "x" << e.Height << " pen " << e.Pen << " at " << x << "," << y;
  }
}

}  // namespace
