// The ball is erased by drawing it a second time in NotXor: every pixel
// must come back exactly, on any ground and wherever the figure is clipped.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "canvas/canvas.h"
#include "draw_case.h"
#include "ground.h"

namespace canvas_test {
namespace {

constexpr std::int32_t kW = 64;
constexpr std::int32_t kH = 48;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Placement {
  const char* Name;
  std::int32_t X1, Y1, X2, Y2;
  // Line end points, where the box corners would miss the picture.
  std::int32_t LineX1 = 0, LineY1 = 0, LineX2 = 0, LineY2 = 0;
};

// Boxes (or line end points) inside, across each edge and corner, and
// reaching far out of the picture.
const Placement kPlacements[] = {
    {"Inside", 10, 8, 50, 40},
    {"AcrossLeft", -20, 5, 20, 45},
    {"AcrossRight", 40, 5, 80, 45},
    {"AcrossTop", 12, -17, 52, 23},
    {"AcrossBottom", 12, 30, 52, 70},
    {"AcrossTopLeft", -15, -11, 25, 29},
    {"AcrossBottomRight", 45, 30, 85, 70},
    {"Swapped", 50, 40, 10, 8},
    {"Huge", kMin, -1000000, 30, 1000048, kMin, -1000000, kMax, 1000048},
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.Name; }

class NotXorTwice : public ::testing::TestWithParam<std::tuple<Shape, std::int32_t, Placement>> {};

TEST_P(NotXorTwice, RestoresEveryPixel) {
  const auto [shape, width, place] = GetParam();
  Bitmap bitmap(kW, kH, clWhite);
  FillMixed(bitmap, 777);
  const std::vector<TColor> ground = Snapshot(bitmap);
  TCanvas canvas(bitmap);
  canvas.Pen = {clBlack, width, psSolid, pmNotXor};
  canvas.Brush = {clRed, bsSolid};
  const bool ownLine = shape == Shape::kLine && place.LineX1 != place.LineX2;
  const Call call = ownLine ? Call{shape, place.LineX1, place.LineY1, place.LineX2, place.LineY2}
                            : Call{shape, place.X1, place.Y1, place.X2, place.Y2};

  Draw(canvas, call);
  ASSERT_NE(Snapshot(bitmap), ground) << "the first call painted nothing";
  Draw(canvas, call);
  EXPECT_EQ(Snapshot(bitmap), ground);
}

INSTANTIATE_TEST_SUITE_P(Figures, NotXorTwice,
                         ::testing::Combine(::testing::Values(Shape::kRectangle, Shape::kEllipse, Shape::kLine),
                                            ::testing::Values(1, 2, 5), ::testing::ValuesIn(kPlacements)),
                         [](const auto& info) {
                           return std::string(ShapeName(std::get<0>(info.param))) + "_w" +
                                  std::to_string(std::get<1>(info.param)) + "_" + std::get<2>(info.param).Name;
                         });

}  // namespace
}  // namespace canvas_test
