#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "canvas/picture.h"
#include "common/dimensions.h"
#include "simulation/ball.h"

namespace {

// The field picture with its canvas as a run leaves it.
class BallDrawing : public testing::Test {
 protected:
  BallDrawing() {
    TCanvas& c = field_.Canvas();
    c.Pen.Color = clBlack;
    c.Pen.Style = psSolid;
    c.Pen.Width = 2;
    c.Pen.Mode = pmNotXor;
    c.Brush.Style = bsSolid;
  }

  TCanvas& Canvas() { return field_.Canvas(); }

  std::vector<TColor> Snapshot() {
    const Bitmap& b = *field_.Bitmap();
    return {b.Data(), b.Data() + static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height())};
  }

  // The half-open box around every pixel that is not white.
  PixelRect Painted() {
    PixelRect r{field_.Width(), field_.Height(), 0, 0};
    for (std::int32_t y = 0; y < field_.Height(); ++y) {
      for (std::int32_t x = 0; x < field_.Width(); ++x) {
        if (*Canvas().Pixel(x, y) == clWhite) continue;
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
    }
    return r;
  }

  Picture field_{dimensions::kFieldWidth, dimensions::kFieldHeight};
};

struct BoxCase {
  float X, Y;
  PixelRect Box;
};

TEST_F(BallDrawing, BoxRoundsTiesToEven) {
  // x - 20 and x + 20 fall on halves: 80.5 -> 80 but 81.5 -> 82.
  const BoxCase cases[] = {
      {100.5f, 100.5f, {80, 80, 120, 120}},
      {101.5f, 101.5f, {82, 82, 122, 122}},
      {100.25f, 200.75f, {80, 181, 120, 221}},
      // Just off a tie: x + 20 summed in float would land on the tie (41.5,
      // 42.5) and give a box 41 or 39 pixels wide.
      {0x1.57fffep+4f, 100, {1, 80, 41, 120}},  // 21.5 - 2^-19
      {0x1.680002p+4f, 100, {3, 80, 43, 120}},  // 22.5 + 2^-19
      {100, 0x1.57fffep+4f, {80, 1, 120, 41}},
      {100, 0x1.680002p+4f, {80, 3, 120, 43}},
  };
  for (const BoxCase& c : cases) {
    TBall ball;
    ball.Init(c.X, c.Y, 0, 0, 20, clRed);
    ball.Zeichnen(Canvas());
    const PixelRect painted = Painted();
    EXPECT_EQ(painted, c.Box) << "centre (" << c.X << ", " << c.Y << ")";
    EXPECT_EQ(painted.Width(), 40);
    EXPECT_EQ(painted.Height(), 40);
    ball.Zeichnen(Canvas());
    EXPECT_TRUE(Painted().Empty());
  }
}

TEST_F(BallDrawing, SecondCallRestoresThePicture) {
  // A mixed ground: a red zone under part of the disc and a trace of dots.
  TCanvas& c = Canvas();
  c.Brush.Color = clRed;
  c.Rectangle(90, 60, 200, 140);
  for (std::int32_t i = 0; i < 60; ++i) c.SetPixel(70 + i, 95 + (i % 7), clBlack);
  const std::vector<TColor> before = Snapshot();

  TBall ball;
  ball.Init(105.3f, 98.7f, 0, 0, 20, clRed);
  ball.Zeichnen(c);
  EXPECT_NE(Snapshot(), before);
  ball.Zeichnen(c);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(BallDrawing, LeavesBrushColourAtFarbe) {
  TCanvas& c = Canvas();
  c.Brush.Color = 0x00FF00;
  TBall ball;
  ball.Init(100, 100, 0, 0, 20, 0x123456);
  ball.Zeichnen(c);
  EXPECT_EQ(c.Brush.Color, 0x123456u);
  EXPECT_EQ(c.Pen.Width, 2);
  EXPECT_EQ(c.Pen.Mode, pmNotXor);
  // On white ground the disc shows in its own colour at the centre.
  EXPECT_EQ(*c.Pixel(100, 100), 0x123456u);
}

}  // namespace
