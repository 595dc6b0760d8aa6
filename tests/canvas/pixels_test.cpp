#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "canvas/canvas.h"
#include "ground.h"
#include "print.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The trace dot: a plain write while the field draws in NotXor with a wide
// pen and a red brush.
TEST(SetPixel, IgnoresPenBrushAndMode) {
  Bitmap bitmap(10, 10, 0x345678);
  TCanvas canvas(bitmap);
  canvas.Pen = {clRed, 5, psDot, pmNotXor};
  canvas.Brush = {clRed, bsSolid};
  canvas.SetPixel(4, 6, clBlack);
  EXPECT_EQ(canvas.Pixel(4, 6), clBlack);
  canvas.SetPixel(4, 6, clBlack);
  EXPECT_EQ(canvas.Pixel(4, 6), clBlack);
  EXPECT_EQ(canvas.Pixel(5, 6), 0x345678u);
  EXPECT_EQ(canvas.Pixel(4, 7), 0x345678u);
  EXPECT_EQ(canvas.TakeDirty(), (PixelRect{4, 6, 5, 7}));
}

TEST(SetPixel, OutsideWritesAndMarksNothing) {
  const struct {
    std::int32_t X, Y;
  } outside[] = {{-1, 0}, {0, -1}, {10, 0}, {0, 8}, {10, 8}, {kMin, kMin}, {kMax, kMax}, {kMin, 3}, {3, kMax}};
  for (const auto& p : outside) {
    Bitmap bitmap(10, 8, clWhite);
    canvas_test::FillMixed(bitmap);
    const std::vector<TColor> before = canvas_test::Snapshot(bitmap);
    TCanvas canvas(bitmap);
    canvas.SetPixel(p.X, p.Y, clBlack);
    EXPECT_EQ(canvas_test::Snapshot(bitmap), before) << p.X << "," << p.Y;
    EXPECT_TRUE(canvas.TakeDirty().Empty());
    EXPECT_EQ(canvas.Pixel(p.X, p.Y), std::nullopt);
  }
}

// Only 24 bits of colour exist; the display reads the fourth byte as zero.
TEST(SetPixel, StoresOnlyTheColourBits) {
  Bitmap bitmap(2, 2, clWhite);
  TCanvas canvas(bitmap);
  canvas.SetPixel(1, 1, 0xFF123456);
  EXPECT_EQ(canvas.Pixel(1, 1), 0x123456u);
}

TEST(Marking, MoveToMarksNothing) {
  Bitmap bitmap(10, 10, clWhite);
  TCanvas canvas(bitmap);
  canvas.MoveTo(3, 3);
  canvas.MoveTo(kMin, kMax);
  EXPECT_TRUE(canvas.TakeDirty().Empty());
}

// Marks add up until collected, clipped to the bitmap, and collecting
// empties them.
TEST(Marking, MarksUniteUntilTaken) {
  Bitmap bitmap(40, 30, clWhite);
  TCanvas canvas(bitmap);
  canvas.Rectangle(-10, -10, 5, 6);
  EXPECT_EQ(canvas.TakeDirty(), (PixelRect{0, 0, 5, 6}));
  EXPECT_TRUE(canvas.TakeDirty().Empty());

  canvas.Ellipse(30, 20, 50, 40);
  canvas.SetPixel(2, 3, clBlack);
  canvas.MoveTo(10, 1);
  canvas.LineTo(14, 1);
  const PixelRect r = canvas.TakeDirty();
  EXPECT_EQ(r, (PixelRect{2, 1, 40, 30}));

  canvas.Rectangle(100, 100, 200, 200);
  canvas.MoveTo(-50, -50);
  canvas.LineTo(-20, 5);
  EXPECT_TRUE(canvas.TakeDirty().Empty());
}

}  // namespace
