#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "ground.h"
#include "print.h"

namespace {

constexpr TColor kInk = 0x112233;

struct Segment {
  std::int32_t X0, Y0, X1, Y1;
};

// The pixels painted (in ink) as a string, row after row, '.' for ground.
std::string Picture(const Bitmap& bitmap) {
  std::string s;
  for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
    for (std::int32_t x = 0; x < bitmap.Width(); ++x) s += bitmap.At(x, y) == kInk ? '#' : '.';
    s += '\n';
  }
  return s;
}

// In every direction: the start pixel is painted, the end pixel is not,
// the pen ends at the end point, and exactly max(|dx|, |dy|) pixels show.
TEST(LineTo, LeavesOutEndPointAndMovesPen) {
  const Segment segments[] = {{5, 5, 12, 5},  {12, 5, 5, 5},  {5, 5, 5, 12}, {5, 12, 5, 5},  {2, 3, 13, 9},
                              {13, 9, 2, 3},  {3, 2, 9, 13},  {9, 13, 3, 2}, {2, 13, 13, 2}, {13, 2, 2, 13},
                              {4, 4, 11, 11}, {11, 11, 4, 4}, {6, 6, 7, 7},  {6, 6, 7, 6}};
  for (const Segment& s : segments) {
    Bitmap bitmap(16, 16, clWhite);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = kInk;
    canvas.MoveTo(s.X0, s.Y0);
    canvas.LineTo(s.X1, s.Y1);
    const std::string picture = Picture(bitmap);
    const auto count = std::count(picture.begin(), picture.end(), '#');
    EXPECT_EQ(count, std::max(std::abs(s.X1 - s.X0), std::abs(s.Y1 - s.Y0)))
        << s.X0 << "," << s.Y0 << " -> " << s.X1 << "," << s.Y1 << "\n"
        << picture;
    EXPECT_EQ(bitmap.At(s.X0, s.Y0), kInk);
    EXPECT_EQ(bitmap.At(s.X1, s.Y1), clWhite);
    EXPECT_EQ(canvas.PenPos(), (PixelPoint{s.X1, s.Y1}));
  }
}

// A line to the pen position paints and marks nothing, even with a wide
// pen: the diagram relies on this right after it moves.
TEST(LineTo, ToCurrentPositionPaintsNothing) {
  for (std::int32_t width : {1, 2, 5}) {
    Bitmap bitmap(16, 16, clWhite);
    TCanvas canvas(bitmap);
    canvas.Pen = {kInk, width, psSolid, pmCopy};
    canvas.MoveTo(7, 8);
    canvas.LineTo(7, 8);
    EXPECT_EQ(Picture(bitmap).find('#'), std::string::npos) << "width " << width;
    EXPECT_TRUE(canvas.TakeDirty().Empty());
    EXPECT_EQ(canvas.PenPos(), (PixelPoint{7, 8}));
  }
}

// Halves on the minor axis round away from the start point.
TEST(LineTo, TiesRoundAwayFromStart) {
  Bitmap forward(5, 3, clWhite);
  TCanvas a(forward);
  a.Pen.Color = kInk;
  a.MoveTo(0, 0);
  a.LineTo(4, 2);
  EXPECT_EQ(Picture(forward),
            "#....\n"
            ".##..\n"
            "...#.\n");

  Bitmap backward(5, 3, clWhite);
  TCanvas b(backward);
  b.Pen.Color = kInk;
  b.MoveTo(4, 2);
  b.LineTo(0, 0);
  EXPECT_EQ(Picture(backward),
            ".#...\n"
            "..##.\n"
            "....#\n");
}

// Successive segments meet without a gap or a double pixel: each leaves
// out the pixel the next one starts on, so NotXor polylines stay clean.
TEST(LineTo, PolylineJoinsPaintEachPixelOnce) {
  Bitmap bitmap(20, 20, clWhite);
  TCanvas canvas(bitmap);
  canvas.Pen = {clBlack, 1, psSolid, pmNotXor};
  canvas.MoveTo(0, 10);
  canvas.LineTo(1, 4);
  canvas.LineTo(2, 15);
  canvas.LineTo(3, 15);
  canvas.LineTo(4, 9);
  // every painted pixel is black (painted once), no white hole at a joint
  for (std::int32_t x = 0; x < 4; ++x) {
    std::int32_t black = 0;
    for (std::int32_t y = 0; y < 20; ++y) black += bitmap.At(x, y) == clBlack ? 1 : 0;
    EXPECT_GT(black, 0) << "column " << x;
  }
  EXPECT_EQ(bitmap.At(0, 10), clBlack);
  EXPECT_EQ(bitmap.At(1, 4), clBlack);
  EXPECT_EQ(bitmap.At(2, 15), clBlack);
  EXPECT_EQ(bitmap.At(3, 15), clBlack);
  EXPECT_EQ(bitmap.At(4, 9), clWhite);
}

// A dotted 1-pixel pen paints every other pixel, counted from the start,
// whichever way the line runs; a wider dotted pen draws solid.
TEST(LineTo, DottedPenRhythm) {
  const struct {
    Segment S;
    std::int32_t Width;
    const char* Row;  // row 1 of a 12 x 3 bitmap, or column 1 for vertical
    bool Vertical;
  } cases[] = {
      {{0, 1, 11, 1}, 1, "#.#.#.#.#.#.", false},  {{11, 1, 0, 1}, 1, ".#.#.#.#.#.#", false},
      {{10, 1, 0, 1}, 1, "..#.#.#.#.#.", false},  {{1, 0, 1, 11}, 1, "#.#.#.#.#.#.", true},
      {{-3, 1, 11, 1}, 1, ".#.#.#.#.#..", false}, {{0, 1, 11, 1}, 2, "############", false},
  };
  for (const auto& c : cases) {
    Bitmap bitmap(12, 12, clWhite);
    TCanvas canvas(bitmap);
    canvas.Pen = {kInk, c.Width, psDot, pmCopy};
    canvas.MoveTo(c.S.X0, c.S.Y0);
    canvas.LineTo(c.S.X1, c.S.Y1);
    std::string got;
    for (std::int32_t i = 0; i < 12; ++i) {
      got += (c.Vertical ? bitmap.At(1, i) : bitmap.At(i, 1)) == kInk ? '#' : '.';
    }
    EXPECT_EQ(got, c.Row) << c.S.X0 << "," << c.S.Y0 << " -> " << c.S.X1 << "," << c.S.Y1 << " width " << c.Width;
  }
}

// The diagram's zero line: dotted across the full width of the picture.
TEST(LineTo, DottedZeroLineSpansThePicture) {
  Bitmap bitmap(256, 340, clWhite);
  TCanvas canvas(bitmap);
  canvas.Pen.Style = psDot;
  canvas.MoveTo(0, 170);
  canvas.LineTo(256, 170);
  for (std::int32_t x = 0; x < 256; ++x) EXPECT_EQ(bitmap.At(x, 170), x % 2 == 0 ? clBlack : clWhite) << x;
  EXPECT_EQ(canvas.TakeDirty(), (PixelRect{0, 170, 255, 171}));
}

// Wide stamps are centred on the line: offsets -(w-1)/2 .. w/2.
TEST(LineTo, WidePenStampsSquares) {
  const struct {
    std::int32_t Width;
    std::int32_t FirstRow, LastRow;
  } cases[] = {{2, 5, 6}, {3, 4, 6}, {4, 4, 7}, {5, 3, 7}};
  for (const auto& c : cases) {
    Bitmap bitmap(16, 12, clWhite);
    TCanvas canvas(bitmap);
    canvas.Pen = {kInk, c.Width, psSolid, pmNotXor};
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(6, 5);
    canvas.LineTo(9, 5);
    for (std::int32_t y = 0; y < 12; ++y) {
      for (std::int32_t x = 0; x < 16; ++x) {
        const bool in = y >= c.FirstRow && y <= c.LastRow && x >= 6 - (c.Width - 1) / 2 && x <= 8 + c.Width / 2;
        ASSERT_EQ(bitmap.At(x, y), in ? clBlack : clWhite) << x << "," << y << " width " << c.Width;
      }
    }
  }
}

// An absurd pen width must neither hang nor overflow: the stamps simply
// cover the whole picture once.
TEST(LineTo, HugePenWidthCoversPictureOnce) {
  Bitmap bitmap(30, 20, clWhite);
  canvas_test::FillMixed(bitmap);
  const std::vector<TColor> ground = canvas_test::Snapshot(bitmap);
  TCanvas canvas(bitmap);
  canvas.Pen = {clBlack, std::numeric_limits<std::int32_t>::max(), psSolid, pmNotXor};
  canvas.MoveTo(std::numeric_limits<std::int32_t>::min(), 3);
  canvas.LineTo(std::numeric_limits<std::int32_t>::max(), 7);
  const std::vector<TColor> once = canvas_test::Snapshot(bitmap);
  for (std::size_t i = 0; i < once.size(); ++i) ASSERT_EQ(once[i], ~ground[i] & 0xFFFFFF) << i;
  canvas.Rectangle(std::numeric_limits<std::int32_t>::min(), 0, 5, 5);
  canvas.Ellipse(0, std::numeric_limits<std::int32_t>::min(), 5, std::numeric_limits<std::int32_t>::max());
  canvas.Rectangle(std::numeric_limits<std::int32_t>::min(), 0, 5, 5);
  canvas.Ellipse(0, std::numeric_limits<std::int32_t>::min(), 5, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(canvas_test::Snapshot(bitmap), once);
}

}  // namespace
