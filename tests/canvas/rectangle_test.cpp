#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "canvas/canvas.h"
#include "ground.h"
#include "print.h"

namespace {

constexpr TColor kPen = 0x102030;
constexpr TColor kBrush = 0x405060;
constexpr TColor kGround = 0x00FF00;

// A 1-pixel pen over the whole picture: the outline lies on the edge
// pixels, the brush fills the rest, nothing is left over.
TEST(Rectangle, WholePictureIsCovered) {
  Bitmap bitmap(256, 340, kGround);
  TCanvas canvas(bitmap);
  canvas.Pen.Color = kPen;
  canvas.Brush.Color = kBrush;
  canvas.Rectangle(0, 0, 256, 340);
  for (std::int32_t y = 0; y < 340; ++y) {
    for (std::int32_t x = 0; x < 256; ++x) {
      const bool edge = x == 0 || y == 0 || x == 255 || y == 339;
      ASSERT_EQ(bitmap.At(x, y), edge ? kPen : kBrush) << x << "," << y;
    }
  }
  EXPECT_EQ(canvas.TakeDirty(), (PixelRect{0, 0, 256, 340}));
}

// Column x2 and row y2 stay outside, whichever corners are given first.
TEST(Rectangle, CornerOrderDoesNotMatterAndFarEdgesStayOut) {
  const struct { std::int32_t X1, Y1, X2, Y2; } orders[] = {{3, 4, 9, 12}, {9, 12, 3, 4}, {9, 4, 3, 12}, {3, 12, 9, 4}};
  for (const auto& o : orders) {
    Bitmap bitmap(16, 16, kGround);
    TCanvas canvas(bitmap);
    canvas.Pen.Color = kPen;
    canvas.Brush.Color = kBrush;
    canvas.Rectangle(o.X1, o.Y1, o.X2, o.Y2);
    for (std::int32_t y = 0; y < 16; ++y) {
      for (std::int32_t x = 0; x < 16; ++x) {
        const bool in = x >= 3 && x < 9 && y >= 4 && y < 12;
        const bool edge = x == 3 || x == 8 || y == 4 || y == 11;
        ASSERT_EQ(bitmap.At(x, y), !in    ? kGround
                                   : edge ? kPen
                                          : kBrush)
            << x << "," << y << " from (" << o.X1 << "," << o.Y1 << ")";
      }
    }
  }
}

// The outline is a band of the pen's width inside the box, on every side.
TEST(Rectangle, WidePenBandLiesInsideTheBox) {
  const struct {
    std::int32_t PenWidth;
    std::int32_t Band;
  } cases[] = {{1, 1}, {2, 2}, {5, 5}, {0, 1}, {-3, 1}};
  for (const auto& c : cases) {
    Bitmap bitmap(40, 30, kGround);
    TCanvas canvas(bitmap);
    canvas.Pen = {kPen, c.PenWidth, psSolid, pmCopy};
    canvas.Brush.Color = kBrush;
    canvas.Rectangle(5, 4, 35, 26);
    const auto run = [&](std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
      std::int32_t n = 0;
      while (bitmap.At(x, y) == kPen) {
        ++n;
        x += dx;
        y += dy;
      }
      return n;
    };
    EXPECT_EQ(run(5, 15, 1, 0), c.Band) << "left, pen " << c.PenWidth;
    EXPECT_EQ(run(34, 15, -1, 0), c.Band) << "right, pen " << c.PenWidth;
    EXPECT_EQ(run(20, 4, 0, 1), c.Band) << "top, pen " << c.PenWidth;
    EXPECT_EQ(run(20, 25, 0, -1), c.Band) << "bottom, pen " << c.PenWidth;
    EXPECT_EQ(bitmap.At(4, 15), kGround);
    EXPECT_EQ(bitmap.At(35, 15), kGround);
    EXPECT_EQ(bitmap.At(20, 3), kGround);
    EXPECT_EQ(bitmap.At(20, 26), kGround);
    EXPECT_EQ(bitmap.At(20, 15), kBrush);
  }
}

// A box narrower than twice the pen's width has no inside left.
TEST(Rectangle, NarrowBoxIsAllOutline) {
  Bitmap bitmap(20, 20, kGround);
  TCanvas canvas(bitmap);
  canvas.Pen = {kPen, 5, psSolid, pmCopy};
  canvas.Brush.Color = kBrush;
  canvas.Rectangle(2, 2, 11, 18);
  for (std::int32_t y = 2; y < 18; ++y) {
    for (std::int32_t x = 2; x < 11; ++x) ASSERT_EQ(bitmap.At(x, y), kPen) << x << "," << y;
  }
}

// Zero width or height: nothing painted, nothing marked; the random
// friction zone can come out like this.
TEST(Rectangle, EmptyBoxDrawsNothing) {
  const struct { std::int32_t X1, Y1, X2, Y2; } boxes[] = {{5, 5, 5, 12}, {5, 5, 12, 5}, {7, 7, 7, 7}, {12, 9, 12, 2}};
  for (const auto& b : boxes) {
    for (bool ellipse : {false, true}) {
      Bitmap bitmap(16, 16, kGround);
      canvas_test::FillMixed(bitmap);
      const std::vector<TColor> before = canvas_test::Snapshot(bitmap);
      TCanvas canvas(bitmap);
      canvas.Pen = {kPen, 2, psSolid, pmNotXor};
      if (ellipse) {
        canvas.Ellipse(b.X1, b.Y1, b.X2, b.Y2);
      } else {
        canvas.Rectangle(b.X1, b.Y1, b.X2, b.Y2);
      }
      EXPECT_EQ(canvas_test::Snapshot(bitmap), before);
      EXPECT_TRUE(canvas.TakeDirty().Empty());
    }
  }
}

// The friction zone: red inside a black 2-pixel frame on white.
TEST(Rectangle, NotXorOnWhiteShowsOwnColours) {
  Bitmap bitmap(30, 30, clWhite);
  TCanvas canvas(bitmap);
  canvas.Pen = {clBlack, 2, psSolid, pmNotXor};
  canvas.Brush = {clRed, bsSolid};
  canvas.Rectangle(4, 4, 20, 24);
  EXPECT_EQ(bitmap.At(4, 10), clBlack);
  EXPECT_EQ(bitmap.At(5, 10), clBlack);
  EXPECT_EQ(bitmap.At(6, 10), clRed);
  EXPECT_EQ(bitmap.At(19, 23), clBlack);
  EXPECT_EQ(bitmap.At(20, 24), clWhite);
  // a white fill in NotXor changes nothing
  canvas.Pen.Color = clWhite;
  canvas.Brush.Color = clWhite;
  const std::vector<TColor> before = canvas_test::Snapshot(bitmap);
  canvas.Rectangle(0, 0, 30, 30);
  EXPECT_EQ(canvas_test::Snapshot(bitmap), before);
}

}  // namespace
