#include <gtest/gtest.h>

#include <cstdint>

#include "canvas/picture.h"
#include "common/dimensions.h"
#include "print.h"

namespace {

TEST(Picture, HasNoBitmapBeforeFirstCanvasAccess) {
  Picture picture(dimensions::kFieldWidth, dimensions::kFieldHeight);
  EXPECT_FALSE(picture.HasBitmap());
  EXPECT_EQ(picture.Bitmap(), nullptr);
  EXPECT_TRUE(picture.TakeDirty().Empty());
}

// The bitmap takes the size the picture has at the first access, later
// size changes leave it alone.
TEST(Picture, FirstAccessCreatesWhiteBitmapOfCurrentSize) {
  Picture picture(10, 10);
  picture.SetSize(256, 340);
  picture.Canvas();
  ASSERT_TRUE(picture.HasBitmap());
  const Bitmap& bitmap = *picture.Bitmap();
  EXPECT_EQ(bitmap.Width(), 256);
  EXPECT_EQ(bitmap.Height(), 340);
  for (std::int32_t y = 0; y < 340; ++y) {
    for (std::int32_t x = 0; x < 256; ++x) ASSERT_EQ(bitmap.At(x, y), clWhite);
  }
  picture.SetSize(20, 20);
  picture.Canvas();
  EXPECT_EQ(picture.Bitmap(), &bitmap);
  EXPECT_EQ(picture.Bitmap()->Width(), 256);
}

TEST(Picture, FreshCanvasDefaults) {
  Picture picture(8, 8);
  const TCanvas& canvas = picture.Canvas();
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  EXPECT_EQ(canvas.Pen.Width, 1);
  EXPECT_EQ(canvas.Pen.Style, psSolid);
  EXPECT_EQ(canvas.Pen.Mode, pmCopy);
  EXPECT_EQ(canvas.Brush.Color, clWhite);
  EXPECT_EQ(canvas.Brush.Style, bsSolid);
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{0, 0}));
}

// Pen, brush and pen position outlive the call that set them.
TEST(Picture, LaterAccessesKeepTheCanvasState) {
  Picture picture(8, 8);
  TCanvas& first = picture.Canvas();
  first.Pen = {clRed, 2, psDot, pmNotXor};
  first.Brush = {0x00FF00, bsClear};
  first.MoveTo(3, 5);
  TCanvas& again = picture.Canvas();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.Pen.Color, clRed);
  EXPECT_EQ(again.Pen.Width, 2);
  EXPECT_EQ(again.Pen.Style, psDot);
  EXPECT_EQ(again.Pen.Mode, pmNotXor);
  EXPECT_EQ(again.Brush.Color, 0x00FF00u);
  EXPECT_EQ(again.Brush.Style, bsClear);
  EXPECT_EQ(again.PenPos(), (PixelPoint{3, 5}));
}

// A new bitmap has never been shown: the first collection asks for all of
// it, later ones only for what was drawn.
TEST(Picture, NewBitmapIsMarkedWhole) {
  Picture picture(50, 40);
  picture.Canvas().SetPixel(3, 4, clBlack);
  EXPECT_EQ(picture.TakeDirty(), (PixelRect{0, 0, 50, 40}));
  EXPECT_TRUE(picture.TakeDirty().Empty());
  picture.Canvas().SetPixel(3, 4, clBlack);
  EXPECT_EQ(picture.TakeDirty(), (PixelRect{3, 4, 4, 5}));
}

}  // namespace
