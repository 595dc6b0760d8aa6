// The pixel checks must pass a window that looks right and catch the ways a
// window can look wrong; otherwise the run under Xvfb proves nothing.

#include "frame_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace xvfb {
namespace {

constexpr std::uint32_t background = 0xEFEFEF;

// The diagram less its first column, which the field's last column covers.
constexpr Box diagramShown{layout::diagram.Left + 1, layout::diagram.Top, layout::diagram.Right,
                           layout::diagram.Bottom};

void fill(Frame& f, const Box& b, std::uint32_t c) {
  for (int y = std::max(b.Top, 0); y < std::min(b.Bottom, f.height); ++y)
    for (int x = std::max(b.Left, 0); x < std::min(b.Right, f.width); ++x) f.set(x, y, c);
}

// The field's drawing mode: drawing the same figure twice restores the field.
void notXor(Frame& f, int x, int y, std::uint32_t c) { f.set(x, y, ~(c ^ f.at(x, y)) & 0xFFFFFF); }

// A disc of radius 20 centred at field coordinates (cx, cy): a 2-pixel black
// outline round a red fill, drawn the way the field draws the ball.
void ball(Frame& f, int cx, int cy, std::uint32_t fillColour = red, bool outline = true) {
  const int ox = layout::field.Left + cx;
  const int oy = layout::field.Top + cy;
  for (int y = oy - 20; y < oy + 20; ++y)
    for (int x = ox - 20; x < ox + 20; ++x) {
      if (!layout::field.Contains(x, y)) continue;
      const double d = std::hypot(x - (ox - 0.5), y - (oy - 0.5));
      if (d <= 18)
        notXor(f, x, y, fillColour);
      else if (d <= 20 && outline)
        notXor(f, x, y, black);
    }
}

// A y(t) curve from column 1 up to `lastColumn`, ending at `row` of the picture.
void curve(Frame& f, int lastColumn, int row) {
  for (int c = 1; c <= lastColumn; ++c)
    f.set(layout::diagram.Left + c, layout::diagram.Top + row - (lastColumn - c) / 4, black);
}

constexpr int ballX = 200;
constexpr int ballY = 150;

// How the window looks a second into a run: field framed, ball drawn, a few
// trace dots, diagram white with a curve ending at the ball's height.
Frame goodFrame() {
  Frame f(layout::clientWidth, layout::clientHeight, background);
  fill(f, layout::diagram, white);
  curve(f, 20, ballY - 20);
  const Box& fb = layout::field;
  fill(f, fb, black);
  fill(f, Box{fb.Left + 3, fb.Top + 3, fb.Right - 3, fb.Bottom - 3}, white);
  for (int i = 0; i < 6; ++i) f.set(fb.Left + 120 + 9 * i, fb.Top + 100 + 2 * i, black);
  ball(f, ballX, ballY);
  fill(f, layout::selector, background);
  return f;
}

struct Case {
  const char* name;
  std::function<void(Frame&)> change;
  Parts parts;
  const char* complaint;  // nullptr: the frame passes
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class FrameCheck : public ::testing::TestWithParam<Case> {};

TEST_P(FrameCheck, PassesOrNamesTheFault) {
  Frame f = goodFrame();
  GetParam().change(f);
  const std::vector<std::string> failures = checkFrame(f, GetParam().parts);
  std::string all;
  for (const std::string& s : failures) all += s + "\n";
  if (GetParam().complaint == nullptr) {
    EXPECT_TRUE(failures.empty()) << all;
  } else {
    EXPECT_NE(all.find(GetParam().complaint), std::string::npos) << all;
  }
}

const Case cases[] = {
    {"LooksRight", [](Frame&) {}, Parts::FieldAndDiagram, nullptr},
    {"BallAtTheLeftWallOverTheEdge",
     [](Frame& f) {
       ball(f, ballX, ballY);
       ball(f, 20, ballY);
     },
     Parts::FieldAndDiagram, nullptr},
    {"BallInTheBottomRightCorner",
     [](Frame& f) {
       ball(f, ballX, ballY);
       ball(f, 412, 359);
       fill(f, diagramShown, white);
       curve(f, 30, 359 - 20);
     },
     Parts::FieldAndDiagram, nullptr},
    {"BallOverTraceDots",
     [](Frame& f) {
       ball(f, ballX, ballY);
       for (int i = -15; i <= 15; i += 5) f.set(ballX + i, layout::field.Top + ballY, black);
       ball(f, ballX, ballY);
     },
     Parts::FieldAndDiagram, nullptr},
    {"DiagramBeforeTheFirstTickWhenOnlyTheFieldCounts", [](Frame& f) { fill(f, diagramShown, background); },
     Parts::FieldOnly, nullptr},
    {"EmptyPlaceholderWindow", [](Frame& f) { f = Frame(layout::clientWidth, layout::clientHeight, background); },
     Parts::FieldAndDiagram, "field: no red ball"},
    {"WrongClientSize", [](Frame& f) { f = Frame(690, 453, white); }, Parts::FieldOnly, "client area is 690x453"},
    {"NoBall", [](Frame& f) { ball(f, ballX, ballY); }, Parts::FieldOnly, "field: no red ball"},
    {"BallNotErasedLeavesTwoDiscs", [](Frame& f) { ball(f, ballX + 30, ballY); }, Parts::FieldOnly, "is not one ball"},
    {"SquareInsteadOfDisc",
     [](Frame& f) {
       ball(f, ballX, ballY);
       fill(f, Box{ballX - 18, layout::field.Top + ballY - 18, ballX + 18, layout::field.Top + ballY + 18}, red);
     },
     Parts::FieldOnly, "is not a disc"},
    {"BallWithoutOutline",
     [](Frame& f) {
       ball(f, ballX, ballY);
       ball(f, ballX, ballY, red, false);
     },
     Parts::FieldOnly, "no black outline"},
    {"BallInAnotherColour",
     [](Frame& f) {
       ball(f, ballX, ballY);
       ball(f, ballX, ballY, 0x0000FF);
     },
     Parts::FieldOnly, "field: no red ball"},
    {"FieldWithoutEdge",
     [](Frame& f) {
       const Box& fb = layout::field;
       for (int y = fb.Top; y < fb.Bottom; ++y) f.set(fb.Left, y, white);
     },
     Parts::FieldOnly, "pixels of the edge are not black"},
    {"FieldLeftGrey",
     [](Frame& f) {
       fill(f, Box{20, 300, 60, 340}, background);
     },
     Parts::FieldOnly, "neither white nor black"},
    {"DiagramStillBackground", [](Frame& f) { fill(f, diagramShown, background); }, Parts::FieldAndDiagram,
     "diagram: 86700 pixels are neither white nor black"},
    {"DiagramWithoutCurve", [](Frame& f) { fill(f, diagramShown, white); }, Parts::FieldAndDiagram,
     "diagram: no curve"},
    {"CurveNotAtTheBallsHeight",
     [](Frame& f) {
       fill(f, diagramShown, white);
       curve(f, 20, ballY);
     },
     Parts::FieldAndDiagram, "calls for row"},
    {"DiagramBlack", [](Frame& f) { fill(f, diagramShown, black); }, Parts::FieldAndDiagram, "% of it is white"},
};

INSTANTIATE_TEST_SUITE_P(Frames, FrameCheck, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xvfb
