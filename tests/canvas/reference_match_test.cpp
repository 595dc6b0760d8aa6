// The rasteriser steps from row to row and pixel to pixel; these tests hold
// every painted pixel, and the marked rectangle, against a per-pixel model
// of the drawing rules on a small mixed-colour bitmap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "canvas/canvas.h"
#include "draw_case.h"
#include "ground.h"
#include "print.h"
#include "reference_raster.h"

namespace canvas_test {
namespace {

constexpr std::int32_t kW = 41;
constexpr std::int32_t kH = 33;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct PenSetup {
  std::int32_t Width;
  TPenStyle Style;
  TPenMode Mode;
  TBrushStyle Brush;
  // Colours carry a top byte that no pixel may take.
  bool TopByte = false;
};

std::string PenName(const PenSetup& p) {
  return "w" + std::to_string(p.Width) + (p.Style == psDot ? "_dot" : "") + (p.Mode == pmCopy ? "_copy" : "_notxor") +
         (p.Brush == bsClear ? "_clear" : "") + (p.TopByte ? "_topbyte" : "");
}
void PrintTo(const PenSetup& p, std::ostream* os) { *os << PenName(p); }

// Draws the call on a mixed ground and compares with the model.
void ExpectMatchesModel(const Call& call, const PenSetup& setup) {
  Bitmap bitmap(kW, kH, clWhite);
  FillMixed(bitmap);
  TCanvas canvas(bitmap);
  const TColor top = setup.TopByte ? 0xFF000000 : 0;
  canvas.Pen = {top | 0x123456, setup.Width, setup.Style, setup.Mode};
  canvas.Brush = {top | 0xA0B0C0, setup.Brush};
  const reference::Expected expected =
      reference::Paint(bitmap, ReferenceRoles(kW, kH, call, canvas.Pen), canvas.Pen, canvas.Brush);

  Draw(canvas, call);

  const std::vector<TColor> actual = Snapshot(bitmap);
  std::int64_t wrong = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] != expected.Pixels[i]) {
      if (wrong++ < 5) ADD_FAILURE() << "pixel (" << i % kW << ", " << i / kW << ")";
    }
  }
  EXPECT_EQ(wrong, 0) << call << " " << PenName(setup);
  const PixelRect dirty = canvas.TakeDirty();
  EXPECT_EQ(dirty, expected.Dirty) << call << " " << PenName(setup);
}

// Figures of awkward sizes (odd, even, one pixel thin, taller than wide)
// at places inside the bitmap and across each of its edges, given in all
// four corner orders.
class FigureSweep : public ::testing::TestWithParam<std::tuple<Shape, PenSetup>> {};

TEST_P(FigureSweep, MatchesModel) {
  const auto [shape, setup] = GetParam();
  const std::vector<std::pair<std::int32_t, std::int32_t>> sizes = {{1, 1},  {1, 2},   {2, 1},   {2, 2},   {3, 3},
                                                                    {4, 4},  {5, 3},   {11, 10}, {12, 12}, {30, 7},
                                                                    {7, 30}, {40, 40}, {41, 40}, {60, 45}};
  const std::vector<std::pair<std::int32_t, std::int32_t>> places = {
      {2, 3}, {-5, 4}, {kW - 6, 2}, {3, -4}, {1, kH - 5}, {-9, -8}, {kW - 3, kH - 2}, {-20, -15}};
  for (const auto& [w, h] : sizes) {
    for (const auto& [x, y] : places) {
      ExpectMatchesModel({shape, x, y, x + w, y + h}, setup);
      ExpectMatchesModel({shape, x + w, y + h, x, y}, setup);
      ExpectMatchesModel({shape, x + w, y, x, y + h}, setup);
      ExpectMatchesModel({shape, x, y + h, x + w, y}, setup);
    }
  }
}

std::vector<PenSetup> FigurePens() {
  std::vector<PenSetup> pens;
  for (std::int32_t w : {1, 2, 5}) {
    for (TPenMode m : {pmCopy, pmNotXor}) pens.push_back({w, psSolid, m, bsSolid});
  }
  pens.push_back({2, psSolid, pmNotXor, bsClear});
  pens.push_back({1, psDot, pmNotXor, bsSolid});  // outlines stay solid
  pens.push_back({0, psSolid, pmNotXor, bsSolid});
  pens.push_back({2, psSolid, pmCopy, bsSolid, true});
  pens.push_back({2, psSolid, pmNotXor, bsSolid, true});
  return pens;
}

INSTANTIATE_TEST_SUITE_P(Figures, FigureSweep,
                         ::testing::Combine(::testing::Values(Shape::kRectangle, Shape::kEllipse),
                                            ::testing::ValuesIn(FigurePens())),
                         [](const auto& info) {
                           return std::string(ShapeName(std::get<0>(info.param))) + "_" +
                                  PenName(std::get<1>(info.param));
                         });

// Every ellipse size up to beyond the bitmap, and tips of boxes around the
// sizes where the exact arithmetic changes from 64 to 128 bits: square ones,
// and tall narrow and wide flat ones, where only one side passes the limit.
TEST(EllipseSizes, MatchModel) {
  for (std::int32_t width : {1, 2, 5}) {
    const PenSetup setup{width, psSolid, pmNotXor, bsSolid};
    for (std::int32_t w = 1; w <= 48; ++w) {
      for (std::int32_t h = 1; h <= 40; ++h) ExpectMatchesModel({Shape::kEllipse, -3, -2, w - 3, h - 2}, setup);
    }
    for (std::int32_t size : {1000, 32766, 32767, 32768, 32769, 32770, 65535, 65536, 1 << 20, kMax - 40}) {
      ExpectMatchesModel({Shape::kEllipse, 30 - size, 16 - size / 2, 30, 16 + (size - size / 2)}, setup);
      ExpectMatchesModel({Shape::kEllipse, 20 - size / 2, 10, 20 + (size - size / 2), 10 + size}, setup);
      ExpectMatchesModel({Shape::kEllipse, 10 - size, 12 - size, 10, 12}, setup);
      for (std::int32_t thin : {1, 2, 3, 37}) {
        ExpectMatchesModel({Shape::kEllipse, 4, 3, 4 + thin, 3 + size}, setup);                          // top tip
        ExpectMatchesModel({Shape::kEllipse, 5, 8 - size / 2, 5 + thin, 8 + (size - size / 2)}, setup);  // middle
        ExpectMatchesModel({Shape::kEllipse, 2, 6, 2 + size, 6 + thin}, setup);                          // left tip
        ExpectMatchesModel({Shape::kEllipse, 9 - size / 2, 4, 9 + (size - size / 2), 4 + thin}, setup);  // middle
      }
    }
  }
}

// Lines between every pair of a set of points inside, on the edge of and
// outside the bitmap: all eight directions, ties, steep and shallow slopes.
class LineSweep : public ::testing::TestWithParam<PenSetup> {};

TEST_P(LineSweep, MatchesModel) {
  const std::vector<std::int32_t> xs = {-9, 0, 3, 17, 20, kW - 1, kW + 6};
  const std::vector<std::int32_t> ys = {-7, 0, 5, 16, kH - 1, kH + 4};
  for (std::int32_t x0 : xs) {
    for (std::int32_t y0 : ys) {
      for (std::int32_t x1 : xs) {
        for (std::int32_t y1 : ys) ExpectMatchesModel({Shape::kLine, x0, y0, x1, y1}, GetParam());
      }
    }
  }
}

std::vector<PenSetup> LinePens() {
  std::vector<PenSetup> pens;
  for (std::int32_t w : {1, 2, 5}) {
    for (TPenStyle s : {psSolid, psDot}) pens.push_back({w, s, pmNotXor, bsSolid});
  }
  pens.push_back({1, psSolid, pmCopy, bsSolid});
  pens.push_back({4, psSolid, pmCopy, bsSolid});
  pens.push_back({1, psSolid, pmCopy, bsSolid, true});
  pens.push_back({3, psDot, pmNotXor, bsSolid, true});
  return pens;
}

INSTANTIATE_TEST_SUITE_P(Lines, LineSweep, ::testing::ValuesIn(LinePens()),
                         [](const auto& info) { return PenName(info.param); });

// Coordinates near the ends of the 32-bit range: the visible part must be
// exactly that of the whole figure, computed without overflow.
struct ExtremeCase {
  const char* Name;
  Call What;
  bool Shows;  // whether anything of it reaches the bitmap
};
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.Name; }

class ExtremeCoordinates : public ::testing::TestWithParam<std::tuple<ExtremeCase, std::int32_t>> {};

TEST_P(ExtremeCoordinates, MatchesModel) {
  const auto [c, width] = GetParam();
  const TPen pen{clBlack, width, psSolid, pmCopy};
  const reference::RoleMap roles = ReferenceRoles(kW, kH, c.What, pen);
  const bool shows = std::count(roles.Roles.begin(), roles.Roles.end(), reference::kNone) != kW * kH;
  ASSERT_EQ(shows, c.Shows) << "the case no longer tests what its name says";
  ExpectMatchesModel(c.What, {width, psSolid, pmNotXor, bsSolid});
  ExpectMatchesModel(c.What, {width, psDot, pmCopy, bsClear});
}

const ExtremeCase kExtremeCases[] = {
    {"RectWhole", {Shape::kRectangle, kMin, kMin, kMax, kMax}, true},
    {"RectSwapped", {Shape::kRectangle, kMax, kMax, kMin, kMin}, true},
    {"RectEdgeCrossing", {Shape::kRectangle, kMin, 3, 20, kMax}, true},
    {"RectFarOff", {Shape::kRectangle, kMax - 10, kMax - 10, kMax, kMax}, false},
    {"RectEmptyHuge", {Shape::kRectangle, kMin, 5, kMax, 5}, false},
    {"EllipseWhole", {Shape::kEllipse, kMin, kMin, kMax, kMax}, true},
    {"EllipseSwapped", {Shape::kEllipse, kMax, kMax, kMin, kMin}, true},
    {"EllipseRightTip", {Shape::kEllipse, kMin, kMin, 20, kMax}, true},
    {"EllipseTopTip", {Shape::kEllipse, kMin, 10, kMax, kMax}, true},
    {"EllipseArc", {Shape::kEllipse, -750, -750, 150, 150}, true},
    {"EllipseBigArc", {Shape::kEllipse, -136549, -102410, 23451, 17590}, true},
    {"EllipseHugeArc", {Shape::kEllipse, -1832991929, -1832991933, 314491719, 314491715}, true},
    {"EllipseTallThin", {Shape::kEllipse, 10, kMin, 13, kMax}, true},
    {"EllipseWideFlat", {Shape::kEllipse, kMin, 5, kMax, 8}, true},
    {"EllipseFarOff", {Shape::kEllipse, kMin, kMin, kMin + 100, kMin + 100}, false},
    {"LineDiagonal", {Shape::kLine, kMin, kMin, kMax, kMax}, true},
    {"LineAntiDiagonal", {Shape::kLine, kMax, kMin + 30, kMin + 30, kMax}, true},
    {"LineShallow", {Shape::kLine, kMin, 5, kMax, 20}, true},
    {"LineShallowBack", {Shape::kLine, kMax, 20, kMin, 5}, true},
    {"LineSteep", {Shape::kLine, -3000000, kMax, 3000040, kMin}, true},
    {"LineFromFar", {Shape::kLine, kMin, kMax, 10, 10}, true},
    {"LineToFar", {Shape::kLine, 10, 10, kMax, kMin}, true},
    {"LineMissesCorner", {Shape::kLine, kMin, 1000, 1000, kMin}, false},
    {"LineNearCorner", {Shape::kLine, -2000000000, 2000000000, 2000000000, -2000000000 + 40}, true},
    {"LineFarOff", {Shape::kLine, kMin, kMin, kMax, kMin}, false},
};

INSTANTIATE_TEST_SUITE_P(Clipping, ExtremeCoordinates,
                         ::testing::Combine(::testing::ValuesIn(kExtremeCases), ::testing::Values(1, 2, 5)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_w" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace canvas_test
