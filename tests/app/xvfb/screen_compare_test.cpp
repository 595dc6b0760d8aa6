// The screen comparison must pass a screen that shows the pictures, allow for
// what the ticks between its two grabs legitimately changed, and catch stale
// pixels anywhere else; otherwise the screen tests prove nothing.

#include "screen_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace xvfb {
namespace {

// A window at `scale`: white pictures, a red square for the ball, a diagram
// curve up to window column `newest`, every window pixel a uniform block.
Frame scaledFrame(double scale, int ballLeft, int newest) {
  const int width = deviceEdge(layout::clientWidth, scale);
  const int height = deviceEdge(layout::clientHeight, scale);
  Frame f(width, height, 0xEFEFEF);
  auto paint = [&](int lx, int ly, std::uint32_t c) {
    for (int y = deviceEdge(ly, scale); y < deviceEdge(ly + 1, scale); ++y)
      for (int x = deviceEdge(lx, scale); x < deviceEdge(lx + 1, scale); ++x) f.set(x, y, c);
  };
  for (const Box& b : {layout::diagram, layout::field})
    for (int y = b.Top; y < b.Bottom; ++y)
      for (int x = b.Left; x < b.Right; ++x) paint(x, y, white);
  for (int y = 200; y < 240; ++y)
    for (int x = ballLeft; x < ballLeft + 40; ++x) paint(x, y, red);
  for (int x = layout::diagram.Left + 1; x <= newest; ++x) paint(x, 300, black);
  return f;
}

struct Case {
  const char* name;
  double scale;
  std::function<void(Frame& ticks, Frame& exposed, double scale)> change;
  const char* complaint;  // nullptr: the screen passes
  bool restarted = false;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ScreenCompare : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenCompare, PassesOrNamesTheFault) {
  const Case& c = GetParam();
  Frame ticks = scaledFrame(c.scale, 100, 500);
  Frame exposed = scaledFrame(c.scale, 100, 500);
  c.change(ticks, exposed, c.scale);
  const ScaledLayout layout = scaledLayout(c.scale);
  const ExposeComparison comparison = compareAcrossExpose(ticks, exposed, layout, 2);
  std::vector<std::string> failures = checkUniformPixels(ticks, layout);
  failures.insert(failures.end(), comparison.failures.begin(), comparison.failures.end());
  std::string all;
  for (const std::string& s : failures) all += s + "\n";
  EXPECT_EQ(comparison.diagramRestarted, c.restarted);
  if (c.complaint == nullptr) {
    EXPECT_TRUE(failures.empty()) << all;
  } else {
    EXPECT_NE(all.find(c.complaint), std::string::npos) << all;
  }
}

void setLogical(Frame& f, double scale, int lx, int ly, std::uint32_t c) {
  f.set(deviceEdge(lx, scale), deviceEdge(ly, scale), c);
}

const Case cases[] = {
    {"SameScreen", 1.25, [](Frame&, Frame&, double) {}, nullptr},
    {"BallMovedBetweenTheGrabs", 1.75, [](Frame&, Frame& exposed, double s) { exposed = scaledFrame(s, 130, 502); },
     nullptr},
    {"StaleTracePixelFarFromTheBall", 1, [](Frame& ticks, Frame&, double s) { setLogical(ticks, s, 350, 400, black); },
     "differ from a fresh paint"},
    {"StaleDiagramColumnBeforeTheNewest", 2,
     [](Frame& ticks, Frame&, double s) { setLogical(ticks, s, 460, 150, black); }, "differ from a fresh paint"},
    {"SliverOfOneDevicePixel", 1.25,
     [](Frame& ticks, Frame& exposed, double s) {
       // Window pixel 301 at 1.25 has two device columns; one shows black.
       ticks.set(deviceEdge(301, s) + 1, deviceEdge(300, s), black);
       exposed.set(deviceEdge(301, s) + 1, deviceEdge(300, s), black);
     },
     "more than one colour"},
    {"DiagramRestartedBetween", 1.5,
     [](Frame&, Frame& exposed, double s) { exposed = scaledFrame(s, 100, layout::diagram.Left + 2); }, nullptr, true},
    {"OldDiagramAfterTheExpose", 1, [](Frame&, Frame& exposed, double s) { exposed = scaledFrame(s, 100, 480); },
     "newest column went back"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScreenCompare, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace xvfb
