#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "canvas/picture.h"
#include "common/dimensions.h"
#include "diagram/time_diagram.h"
#include "simulation/ball.h"

namespace {

constexpr int kFieldWidth = dimensions::kFieldWidth;
constexpr int kFieldHeight = dimensions::kFieldHeight;
constexpr int kWindowWidth = dimensions::kClientWidth;
constexpr int kZeroRow = 170;

class DiagramSweep : public testing::Test {
 protected:
  DiagramSweep() { ball.Init(100, 100, 0, 0, 20, 0x0000FF); }

  // As the window calls it: the selector's item mapped onto its quantity.
  void Tick(int itemIndex) {
    DiagrammZeichnen(diagram, diagrammX, QuantityAtItem(itemIndex), ball, kFieldWidth, kFieldHeight);
  }
  void RequestRestart() { RequestDiagramRestart(diagrammX, kWindowWidth); }

  TColor At(int x, int y) const { return diagram.Bitmap()->At(x, y); }

  // The black pixels, as (x, y) pairs, in row order.
  std::vector<PixelPoint> BlackPixels() const {
    std::vector<PixelPoint> black;
    const Bitmap& b = *diagram.Bitmap();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.At(x, y) == clBlack) black.push_back({x, y});
    return black;
  }

  bool AllWhite() const {
    const Bitmap& b = *diagram.Bitmap();
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if (b.At(x, y) != clWhite) return false;
    return true;
  }

  // Blackens the whole picture, so that a clear shows.
  void Blacken() {
    TCanvas& c = diagram.Canvas();
    for (int y = 0; y < diagram.Height(); ++y)
      for (int x = 0; x < diagram.Width(); ++x) c.SetPixel(x, y, clBlack);
  }

  void ExpectPlainPen() {
    const TCanvas& c = diagram.Canvas();
    EXPECT_EQ(c.Pen.Color, clBlack);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_EQ(c.Brush.Color, clWhite);
    EXPECT_EQ(c.Brush.Style, bsSolid);
  }

  Picture diagram{256, 340};
  std::uint32_t diagrammX = 0;
  TBall ball;
};

TEST_F(DiagramSweep, FirstCallCreatesTheBitmapAndTurnsItWhite) {
  ASSERT_FALSE(diagram.HasBitmap());
  RequestRestart();
  Tick(1);
  ASSERT_TRUE(diagram.HasBitmap());
  EXPECT_EQ(diagram.Bitmap()->Width(), 256);
  EXPECT_EQ(diagram.Bitmap()->Height(), 340);
  EXPECT_TRUE(AllWhite());
  EXPECT_EQ(diagrammX, 0u);
  EXPECT_EQ(diagram.Canvas().PenPos(), (PixelPoint{0, 80}));
}

TEST_F(DiagramSweep, LastsOneClearAnd256DrawingCalls) {
  RequestRestart();
  Tick(1);
  Blacken();
  RequestRestart();

  Tick(1);  // clears and paints no segment
  EXPECT_TRUE(AllWhite());
  EXPECT_EQ(diagrammX, 0u);

  const int row = 80;  // Y = 100
  for (std::uint32_t column = 1; column <= 255; ++column) {
    Tick(1);
    ASSERT_EQ(diagrammX, column);
    // The newest sample's own pixel waits for the next call.
    ASSERT_EQ(At(static_cast<int>(column) - 1, row), clBlack) << column;
    ASSERT_EQ(At(static_cast<int>(column), row), clWhite) << column;
  }
  Tick(1);  // column 256 is not beyond the width: still draws
  EXPECT_EQ(diagrammX, 256u);
  const std::vector<PixelPoint> black = BlackPixels();
  ASSERT_EQ(black.size(), 256u);
  for (int x = 0; x < 256; ++x) EXPECT_EQ(black[static_cast<std::size_t>(x)], (PixelPoint{x, row}));

  Tick(1);  // 257 clears
  EXPECT_EQ(diagrammX, 0u);
  EXPECT_TRUE(AllWhite());
}

TEST_F(DiagramSweep, FollowsAMovingBall) {
  RequestRestart();
  ball.Y = 121;  // row 101
  Tick(1);
  ball.Y = 125;  // row 105
  Tick(1);
  ball.Y = 122.4f;  // row 102
  Tick(1);
  // (0,101) -> (1,105): x moves after half the rows; (1,105) -> (2,102).
  const std::vector<PixelPoint> expected = {{0, 101}, {0, 102}, {1, 103}, {1, 104}, {1, 105}, {2, 103}};
  const std::vector<PixelPoint> black = BlackPixels();
  ASSERT_EQ(black.size(), expected.size());
  for (const PixelPoint& p : expected) EXPECT_EQ(At(p.X, p.Y), clBlack) << p.X << "," << p.Y;
  EXPECT_EQ(diagram.Canvas().PenPos(), (PixelPoint{2, 102}));
}

struct ZeroLineCase {
  std::string Name;
  int ItemIndex;
  bool ZeroLine;
};

void PrintTo(const ZeroLineCase& c, std::ostream* os) { *os << c.Name; }

class DiagramZeroLine : public DiagramSweep, public testing::WithParamInterface<ZeroLineCase> {};

// The clearing call draws no segment, so only the zero line can be black.
TEST_P(DiagramZeroLine, OnlyForTheVelocityComponents) {
  const ZeroLineCase& c = GetParam();
  ball.Init(216.5f, 190, 0, 0, 20, 0x0000FF);  // every quantity on row 170
  RequestRestart();
  Tick(c.ItemIndex);
  ExpectPlainPen();

  if (!c.ZeroLine) {
    EXPECT_TRUE(AllWhite());
    return;
  }
  // Dotted from the line's start: every even column of the row.
  const std::vector<PixelPoint> black = BlackPixels();
  ASSERT_EQ(black.size(), 128u);
  for (int x = 0; x < 256; x += 2) EXPECT_EQ(At(x, kZeroRow), clBlack) << x;
  for (const PixelPoint& p : black) EXPECT_EQ(p.Y, kZeroRow);
}

INSTANTIATE_TEST_SUITE_P(Quantities, DiagramZeroLine,
                         testing::Values(ZeroLineCase{"X", 0, false}, ZeroLineCase{"Y", 1, false},
                                         ZeroLineCase{"Vx", 2, true}, ZeroLineCase{"Vy", 3, true},
                                         ZeroLineCase{"V", 4, false}, ZeroLineCase{"NoneSelected", -1, false},
                                         ZeroLineCase{"BeyondTheList", 5, false}),
                         [](const testing::TestParamInfo<ZeroLineCase>& info) { return info.param.Name; });

// The curve continues on the dotted line's row; the line stays dotted
// where the curve has not passed.
TEST_F(DiagramSweep, CurveOverTheZeroLine) {
  RequestRestart();
  for (int i = 0; i < 11; ++i) Tick(2);  // Vx 0: on row 170
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(x, kZeroRow), clBlack) << x;
  EXPECT_EQ(At(10, kZeroRow), clBlack);
  EXPECT_EQ(At(11, kZeroRow), clWhite);
  EXPECT_EQ(At(12, kZeroRow), clBlack);
}

TEST_F(DiagramSweep, PenIsPlainAfterEveryCall) {
  RequestRestart();
  for (int index : {2, 3, 4, 0, 1}) {
    for (int i = 0; i < 300; ++i) {
      ball.Vx = static_cast<float>(i % 40) - 20;
      Tick(index);
      ExpectPlainPen();
    }
    RequestRestart();
  }
}

TEST_F(DiagramSweep, NoSelectionClearsButNeverDraws) {
  RequestRestart();
  Tick(1);
  for (int i = 0; i < 100; ++i) Tick(1);
  ASSERT_FALSE(AllWhite());
  const PixelPoint pen = diagram.Canvas().PenPos();

  RequestRestart();
  Tick(-1);
  EXPECT_TRUE(AllWhite());
  EXPECT_EQ(diagrammX, 0u);
  EXPECT_EQ(diagram.Canvas().PenPos(), pen);  // no move either

  // The column still runs, and the sweep still ends with a clear.
  for (std::uint32_t column = 1; column <= 256; ++column) Tick(-1);
  EXPECT_EQ(diagrammX, 256u);
  EXPECT_TRUE(AllWhite());
  Blacken();
  Tick(-1);
  EXPECT_EQ(diagrammX, 0u);
  EXPECT_TRUE(AllWhite());
}

TEST_F(DiagramSweep, RestartRequestInMidSweep) {
  RequestRestart();
  for (int i = 0; i < 101; ++i) Tick(1);
  ASSERT_EQ(diagrammX, 100u);

  RequestRestart();
  EXPECT_EQ(diagrammX, static_cast<std::uint32_t>(kWindowWidth + 1));
  EXPECT_EQ(BlackPixels().size(), 100u);  // the request alone draws nothing

  ball.Vx = -10;  // row 283
  Tick(2);        // the newly selected quantity
  EXPECT_EQ(diagrammX, 0u);
  EXPECT_EQ(BlackPixels().size(), 128u);  // just the zero line
  Tick(2);
  EXPECT_EQ(diagrammX, 1u);
  EXPECT_EQ(At(0, 283), clBlack);
}

// A segment far outside is clipped, and the pen stays where the sample
// was: the next segment starts from outside, not from the picture's edge.
TEST_F(DiagramSweep, FarOutsideValueIsClippedAndRemembered) {
  RequestRestart();
  Tick(3);        // Vy 0: row 170
  ball.Vy = 100;  // row 1303
  Tick(3);
  EXPECT_EQ(diagram.Canvas().PenPos(), (PixelPoint{1, 1303}));
  ball.Vy = 0;
  Tick(3);

  // (0,170) -> (1,1303) leaves column 0 near row 736, beyond the picture;
  // (1,1303) -> (2,170) reaches column 2 there too.
  for (int y = 171; y < 340; ++y) {
    EXPECT_EQ(At(0, y), clBlack) << y;
    EXPECT_EQ(At(1, y), clWhite) << y;
    EXPECT_EQ(At(2, y), clBlack) << y;
  }
  EXPECT_EQ(At(2, kZeroRow), clBlack);  // a dot of the zero line
  EXPECT_EQ(At(1, kZeroRow), clWhite);
}

TEST_F(DiagramSweep, ColumnAbove2To31IsARestart) {
  RequestRestart();
  Tick(1);
  Tick(1);
  diagrammX = 0x7FFFFFFFu;  // incremented to 2^31, negative if read as int32
  Tick(1);
  EXPECT_EQ(diagrammX, 0u);
  EXPECT_TRUE(AllWhite());
}

// Widths and heights are read from the picture at each call. The zero line
// lies on half the height, truncated; a velocity of zero is plotted on that
// height times one half, rounded to even, which is the row below the line
// when the height is 3 more than a multiple of 4.
struct PictureSizeCase {
  int Width, Height;
  int ZeroLineRow, ZeroVelocityRow;

  friend void PrintTo(const PictureSizeCase& c, std::ostream* os) { *os << c.Width << "x" << c.Height; }
};

class DiagramPictureSize : public testing::TestWithParam<PictureSizeCase> {};

TEST_P(DiagramPictureSize, SweepAndZeroLineFollowThePicture) {
  const PictureSizeCase& c = GetParam();
  Picture diagram{c.Width, c.Height};
  std::uint32_t diagrammX = 0;
  TBall ball;
  ball.Init(100, 100, 0, 0, 20, 0x0000FF);
  RequestDiagramRestart(diagrammX, kWindowWidth);

  DiagrammZeichnen(diagram, diagrammX, Quantity::Vy, ball, kFieldWidth, kFieldHeight);
  EXPECT_EQ(diagram.Bitmap()->At(0, c.ZeroLineRow), clBlack);
  EXPECT_EQ(diagram.Bitmap()->At(1, c.ZeroLineRow), clWhite);  // dotted
  for (int y = 0; y < c.Height; ++y) {
    if (y != c.ZeroLineRow) {
      EXPECT_EQ(diagram.Bitmap()->At(0, y), clWhite) << "row " << y;
    }
  }
  EXPECT_EQ(diagram.Canvas().PenPos(), (PixelPoint{0, c.ZeroVelocityRow}));
  for (int i = 0; i < c.Width; ++i) DiagrammZeichnen(diagram, diagrammX, Quantity::Vy, ball, kFieldWidth, kFieldHeight);
  EXPECT_EQ(diagrammX, static_cast<std::uint32_t>(c.Width));
  DiagrammZeichnen(diagram, diagrammX, Quantity::Vy, ball, kFieldWidth, kFieldHeight);
  EXPECT_EQ(diagrammX, 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DiagramPictureSize,
                         testing::Values(PictureSizeCase{100, 60, 30, 30}, PictureSizeCase{100, 61, 30, 30},
                                         PictureSizeCase{40, 63, 31, 32}, PictureSizeCase{256, 341, 170, 170}));

TEST(DiagramRestartRequest, StoresWindowWidthPlusOne) {
  for (int width : {688, 700, 1920}) {
    std::uint32_t diagrammX = 5;
    RequestDiagramRestart(diagrammX, width);
    EXPECT_EQ(diagrammX, static_cast<std::uint32_t>(width + 1));
  }
}

}  // namespace
