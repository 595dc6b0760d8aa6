/*
 * Compares two grabs of the window, taken before and after a full repaint, and reports pixels that
 * the screen failed to update. scaledLayout turns the logical boxes into device pixels through
 * deviceEdge, and the other checks take their coordinates from its result. compareAcrossExpose
 * locates the ball and the newest diagram column in both grabs, leaves out the areas that ticks
 * may have changed, and counts differences in the rest of the two pictures. checkUniformPixels
 * needs one grab and looks for blocks of mixed colour. Problems come back as text, an empty list
 * meaning a pass.
 */
#include "screen_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace xvfb {
namespace {

// How far the ball may get in one tick, in window pixels: faster than the
// fastest ball under the strongest gravity.
constexpr int kStepSlack = 30;

// Converts edges, not sizes, so boxes that touch in window pixels still touch after rounding.
Box scaled(const Box& b, const ScaledLayout& l) { return {l.x(b.Left), l.y(b.Top), l.x(b.Right), l.y(b.Bottom)}; }

std::string where(int x, int y, std::uint32_t a, std::uint32_t b) {
  char text[96];
  std::snprintf(text, sizeof text, "(%d,%d) #%06x, after the expose #%06x", x, y, static_cast<unsigned>(a),
                static_cast<unsigned>(b));
  return text;
}

// The rightmost device column holding black in the diagram, or -1.
int newestDiagramColumn(const Frame& frame, const ScaledLayout& l) {
  // The diagram's first column lies beneath the field's last.
  const int left = l.x(layout::diagram.Left + 1);
  // Scanning from the right lets the first black pixel settle the answer.
  for (int x = std::min(l.diagram.Right, frame.width) - 1; x >= left; --x)
    for (int y = l.diagram.Top; y < std::min(l.diagram.Bottom, frame.height); ++y)
      if (frame.at(x, y) == black) return x;
  return -1;
}

}  // namespace

// Halves round up, and floor keeps that true for negative input. At scale 1.25, edge 301 gives 376
// and edge 302 gives 378, so window column 301 covers device columns 376 and 377, while column 300
// covers just 375.
int deviceEdge(int logical, double scale) {
  return static_cast<int>(std::floor(static_cast<double>(logical) * scale + 0.5));
}

// The origin is added before rounding; rounding the two apart could shift an edge. With scale
// 1.25, origin 1 and logical 1, the sum gives 3, but separate rounding gives 2.
int ScaledLayout::x(int logical) const { return deviceEdge(originX + logical, scale); }
int ScaledLayout::y(int logical) const { return deviceEdge(originY + logical, scale); }

ScaledLayout scaledLayout(double scale, int originX, int originY) {
  ScaledLayout l{scale, originX, originY, {}, {}, {}};
  l.field = scaled(layout::field, l);
  l.diagram = scaled(layout::diagram, l);
  l.selector = scaled(layout::selector, l);
  return l;
}

std::optional<Box> findScaledBall(const Frame& frame, const ScaledLayout& l) {
  // Starts inside out, so the first red pixel sets all four sides. Right and Bottom are exclusive,
  // hence the + 1 below.
  Box b{l.field.Right, l.field.Bottom, l.field.Left, l.field.Top};
  bool any = false;
  for (int y = l.field.Top; y < std::min(l.field.Bottom, frame.height); ++y)
    for (int x = l.field.Left; x < std::min(l.field.Right, frame.width); ++x)
      if (!l.selector.Contains(x, y) && frame.at(x, y) == red) {
        any = true;
        b = {std::min(b.Left, x), std::min(b.Top, y), std::max(b.Right, x + 1), std::max(b.Bottom, y + 1)};
      }
  if (!any) return std::nullopt;
  return b;
}

std::vector<std::string> checkUniformPixels(const Frame& frame, const ScaledLayout& l) {
  struct Part {
    const char* name;
    Box logical;
  };
  const Part parts[] = {{"field", layout::field}, {"diagram", layout::diagram}};
  std::vector<std::string> failures;
  for (const Part& part : parts) {
    int mixed = 0;
    std::string first;
    for (int ly = part.logical.Top; ly < part.logical.Bottom; ++ly)
      for (int lx = part.logical.Left; lx < part.logical.Right; ++lx) {
        const Box block{l.x(lx), l.y(ly), l.x(lx + 1), l.y(ly + 1)};
        if (block.Right > frame.width || block.Bottom > frame.height) continue;
        // Someone else's pixel shows there.
        if (layout::selector.Contains(lx, ly) || (&part == &parts[1] && lx == layout::diagram.Left)) continue;
        const std::uint32_t c = frame.at(block.Left, block.Top);
        bool same = true;
        for (int y = block.Top; y < block.Bottom && same; ++y)
          for (int x = block.Left; x < block.Right && same; ++x) same = frame.at(x, y) == c;
        // The counter advances just for mixed blocks, so `first` keeps the earliest one in row
        // order.
        if (!same && mixed++ == 0) first = "window pixel (" + std::to_string(lx) + "," + std::to_string(ly) + ")";
      }
    if (mixed > 0)
      failures.push_back(std::string(part.name) + ": " + std::to_string(mixed) +
                         " window pixels show more than one colour on their device pixels, first " + first);
  }
  return failures;
}

ExposeComparison compareAcrossExpose(const Frame& before, const Frame& after, const ScaledLayout& l, int ticks) {
  ExposeComparison result;
  if (before.width != after.width || before.height != after.height) {
    result.failures.push_back("the window changed its size between the grabs");
    return result;
  }
  const std::optional<Box> ballBefore = findScaledBall(before, l);
  const std::optional<Box> ballAfter = findScaledBall(after, l);
  if (!ballBefore || !ballAfter) {
    result.failures.push_back("field: no red ball on one of the grabs");
    return result;
  }
  // Beyond the box spanned by the ball's two places: a step per tick between
  // (a bounce may overshoot them) and the outline.
  const int slack = deviceEdge(kStepSlack * ticks + 4, l.scale);
  // With the ball's box at columns 100 to 140, then 130 to 170, scale 1 and 2 ticks, slack is 64
  // and the path spans columns 36 to 234.
  const Box path{std::min(ballBefore->Left, ballAfter->Left) - slack, std::min(ballBefore->Top, ballAfter->Top) - slack,
                 std::max(ballBefore->Right, ballAfter->Right) + slack,
                 std::max(ballBefore->Bottom, ballAfter->Bottom) + slack};

  const int newestBefore = newestDiagramColumn(before, l);
  const int newestAfter = newestDiagramColumn(after, l);
  if (newestAfter < newestBefore) {
    // A restart in between leaves only the few columns drawn since.
    if (newestAfter < l.x(layout::diagram.Left + ticks + 2)) {
      // No failure is recorded; the caller must grab again. An empty diagram afterwards (-1) also
      // lands here.
      result.diagramRestarted = true;
    } else {
      result.failures.push_back("diagram: its newest column went back from device column " +
                                std::to_string(newestBefore) + " to " + std::to_string(newestAfter));
    }
    return result;
  }
  // Columns the ticks between the grabs drew: from the newest one before on.
  const int grown = newestBefore < 0 ? l.diagram.Left : newestBefore - deviceEdge(2, l.scale);

  int differing = 0;
  std::string first;
  for (int y = 0; y < before.height; ++y)
    for (int x = 0; x < before.width; ++x) {
      const bool inField = l.field.Contains(x, y) && !l.selector.Contains(x, y);
      const bool inDiagram = l.diagram.Contains(x, y) && !inField;
      if (!inField && !inDiagram) continue;
      if (inField && path.Contains(x, y)) continue;
      // If the earlier grab had no curve, this skips the whole diagram. With newest device column
      // 1001 at scale 2, columns from 997 on are skipped.
      if (inDiagram && x >= grown) continue;
      if (before.at(x, y) != after.at(x, y) && differing++ == 0) first = where(x, y, before.at(x, y), after.at(x, y));
    }
  if (differing > 0)
    result.failures.push_back(std::to_string(differing) +
                              " device pixels of the pictures differ from a fresh paint, first " + first);
  return result;
}

}  // namespace xvfb
