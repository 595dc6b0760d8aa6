/*
 * Checks a window grab by reading pixels at fixed layout positions and returns each problem as a
 * sentence, so an empty list means a pass. The size test comes first in each check, because
 * Frame::at indexes the pixel array without a bounds check. The box of red pixels from findBall
 * drives the rest: it is judged as a disc, masked out of the field's colour counts, and compared
 * with the height at which the diagram's curve ends. Pixel failures are counted over a whole scan
 * and reported once, with the first position where that helps.
 */
#include "frame_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace xvfb {
namespace {

std::string hex(std::uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

std::string at(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string boxText(const Box& b) {
  return std::to_string(b.Width()) + "x" + std::to_string(b.Height()) + " at " + at(b.Left, b.Top);
}

bool plain(std::uint32_t c) { return c == white || c == black; }

// The selector lies above the field's last column; what shows there is its own.
bool hiddenFieldPixel(int x, int y) { return layout::selector.Contains(x, y); }

// Distance from the field's nearest border, 0 on the outermost ring.
int depthInField(int x, int y) {
  const Box& f = layout::field;
  // Right and Bottom are exclusive, hence the -1. A point outside the field gives a negative
  // depth.
  return std::min({x - f.Left, f.Right - 1 - x, y - f.Top, f.Bottom - 1 - y});
}

// The pen's 5-pixel edge and the ball's 2-pixel outline combine under NotXor
// near the border, so nothing is asserted about the ball's outline there.
constexpr int edgeBand = 5;

// Probes three pixels outward from the middle of each side of the red box; one black pixel among
// them is enough. A side with a probe in the edge band is skipped, so a ball at a wall is judged
// by its other sides.
void checkBallOutline(const Frame& frame, const Box& ball, std::vector<std::string>& failures) {
  const int cx = (ball.Left + ball.Right - 1) / 2;
  const int cy = (ball.Top + ball.Bottom - 1) / 2;
  struct Side {
    const char* name;
    int x, y, dx, dy;
  };
  const Side sides[] = {
      {"left", ball.Left - 1, cy, -1, 0},
      {"right", ball.Right, cy, 1, 0},
      {"top", cx, ball.Top - 1, 0, -1},
      {"bottom", cx, ball.Bottom, 0, 1},
  };
  for (const Side& s : sides) {
    bool checkable = true;
    bool found = false;
    for (int i = 0; i < 3; ++i) {
      const int x = s.x + i * s.dx;
      const int y = s.y + i * s.dy;
      if (!layout::field.Contains(x, y) || depthInField(x, y) < edgeBand) {
        checkable = false;
        break;
      }
      found = found || frame.at(x, y) == black;
    }
    if (checkable && !found)
      failures.push_back(std::string("field: the ball has no black outline on its ") + s.name + " side");
  }
}

}  // namespace

std::optional<Box> findBall(const Frame& frame) {
  if (!checkSize(frame).empty()) return std::nullopt;
  const Box& f = layout::field;
  // Starts inside out so that the first red pixel sets all four sides: a lone one at (x, y) gives
  // {x, y, x+1, y+1}. Any stray red pixel in the field stretches the box.
  Box b{f.Right, f.Bottom, f.Left, f.Top};
  bool any = false;
  for (int y = f.Top; y < f.Bottom; ++y)
    for (int x = f.Left; x < f.Right; ++x)
      if (!hiddenFieldPixel(x, y) && frame.at(x, y) == red) {
        any = true;
        b.Left = std::min(b.Left, x);
        b.Right = std::max(b.Right, x + 1);
        b.Top = std::min(b.Top, y);
        b.Bottom = std::max(b.Bottom, y + 1);
      }
  if (!any) return std::nullopt;
  return b;
}

std::vector<std::string> checkSize(const Frame& frame) {
  if (frame.width == layout::clientWidth && frame.height == layout::clientHeight) return {};
  return {"window: client area is " + std::to_string(frame.width) + "x" + std::to_string(frame.height) + ", expected " +
          std::to_string(layout::clientWidth) + "x" + std::to_string(layout::clientHeight)};
}

std::vector<std::string> checkField(const Frame& frame) {
  std::vector<std::string> failures = checkSize(frame);
  if (!failures.empty()) return failures;

  const std::optional<Box> ball = findBall(frame);
  Box spared{};  // the ball with its outline: colours there depend on what lies beneath
  if (!ball) {
    failures.push_back("field: no red ball");
  } else {
    const int diameter = 2 * layout::ballRadius;
    int redCount = 0;
    for (int y = ball->Top; y < ball->Bottom; ++y)
      for (int x = ball->Left; x < ball->Right; ++x) redCount += frame.at(x, y) == red;
    // The box holds at least one red pixel, so the divisor is never zero.
    const double fill = static_cast<double>(redCount) / (ball->Width() * ball->Height());
    // The outline takes 2 pixels per side, so a ball in the open measures 36 of the 40 allowed.
    // Over the black edge NotXor turns red into another colour and the box shrinks, which the
    // lower limit of 30 tolerates. Two discs 30 pixels apart span 66 and fail.
    if (ball->Width() < diameter - 10 || ball->Width() > diameter || ball->Height() < diameter - 10 ||
        ball->Height() > diameter) {
      // A disc fills about pi/4, or 78%, of its box, while a solid square fills 100%.
      failures.push_back("field: red area " + boxText(*ball) + " is not one ball of radius 20");
    } else if (fill < 0.6 || fill > 0.9) {
      failures.push_back("field: red area " + boxText(*ball) + " is not a disc (" +
                         std::to_string(static_cast<int>(fill * 100)) + "% of its box is red)");
    } else {
      checkBallOutline(frame, *ball, failures);
    }
    spared = Box{ball->Left - 4, ball->Top - 4, ball->Right + 4, ball->Bottom + 4};
  }

  int odd = 0, edgeNotBlack = 0, inside = 0, insideWhite = 0;
  std::string firstOdd, firstEdge;
  const Box& f = layout::field;
  for (int y = f.Top; y < f.Bottom; ++y) {
    for (int x = f.Left; x < f.Right; ++x) {
      if (hiddenFieldPixel(x, y) || spared.Contains(x, y)) continue;
      const std::uint32_t c = frame.at(x, y);
      const int depth = depthInField(x, y);
      // The && counts only offending pixels, and the count is still 0 at the first one, so its
      // position is kept. Scanning by rows makes that the topmost.
      if (!plain(c) && odd++ == 0) firstOdd = at(x, y) + " " + hex(c);
      if (depth == 0 && c != black && edgeNotBlack++ == 0) firstEdge = at(x, y) + " " + hex(c);
      // Depths 1 to 5 need only be white or black, since the pen's edge ends somewhere among them.
      if (depth > edgeBand) {
        ++inside;
        insideWhite += c == white;
      }
    }
  }
  if (odd > 0)
    failures.push_back("field: " + std::to_string(odd) +
                       " pixels away from the ball are neither white nor black, first " + firstOdd);
  if (edgeNotBlack > 0)
    failures.push_back("field: " + std::to_string(edgeNotBlack) + " pixels of the edge are not black, first " +
                       firstEdge);
  // The 5% allowance leaves room for black trace dots.
  if (insideWhite < inside * 0.95)
    failures.push_back("field: only " + std::to_string(insideWhite * 100 / std::max(inside, 1)) +
                       "% of the inside is white");
  return failures;
}

std::vector<std::string> checkDiagram(const Frame& frame) {
  std::vector<std::string> failures = checkSize(frame);
  if (!failures.empty()) return failures;

  // The diagram's column 0 lies beneath the field's last column.
  const Box shown{layout::diagram.Left + 1, layout::diagram.Top, layout::diagram.Right, layout::diagram.Bottom};
  int odd = 0, whites = 0, rightmost = -1;
  std::string firstOdd;
  for (int y = shown.Top; y < shown.Bottom; ++y)
    for (int x = shown.Left; x < shown.Right; ++x) {
      const std::uint32_t c = frame.at(x, y);
      if (!plain(c) && odd++ == 0) firstOdd = at(x, y) + " " + hex(c);
      whites += c == white;
      // The curve grows to the right, so the rightmost black column holds its newest point.
      if (c == black) rightmost = std::max(rightmost, x);
    }
  const int total = shown.Width() * shown.Height();
  if (odd > 0)
    failures.push_back("diagram: " + std::to_string(odd) + " pixels are neither white nor black, first " + firstOdd);
  if (whites < total * 0.8)
    failures.push_back("diagram: only " + std::to_string(whites * 100 / total) + "% of it is white");
  if (rightmost < 0) {
    failures.push_back("diagram: no curve");
    return failures;
  }

  // y(t) plots the ball's centre row minus 20, so the newest segment must end
  // at the height of the ball on the field. A segment leaves out its end
  // point, so look at the last two columns.
  const std::optional<Box> ball = findBall(frame);
  // Not reported here; checkField already names a missing ball.
  if (!ball) return failures;
  // An inverted range again; column rightmost holds a black pixel, so both ends get set below.
  int lo = shown.Bottom, hi = shown.Top - 1;
  for (int x = std::max(shown.Left, rightmost - 1); x <= rightmost; ++x)
    for (int y = shown.Top; y < shown.Bottom; ++y)
      if (frame.at(x, y) == black) {
        lo = std::min(lo, y);
        hi = std::max(hi, y);
      }
  // A ball centred on field row 150 has red rows 132 to 167, so Top + Bottom halves to 150 and the
  // curve should end at diagram row 130. A curve ending at row 150 misses by far more than the
  // slack.
  const double centre = (ball->Top + ball->Bottom) / 2.0 - layout::field.Top;
  const int expected = layout::diagram.Top + static_cast<int>(std::lround(centre)) - layout::ballRadius;
  constexpr int slack = 3;
  if (expected < lo - slack || expected > hi + slack)
    failures.push_back("diagram: the curve ends in rows " + std::to_string(lo) + ".." + std::to_string(hi) +
                       " but the ball's height calls for row " + std::to_string(expected));
  return failures;
}

std::vector<std::string> checkFrame(const Frame& frame, Parts parts) {
  std::vector<std::string> failures = checkField(frame);
  // The size is tested again because checkDiagram would repeat the complaint checkField has
  // already made. FieldOnly suits a grab taken before the diagram is first drawn.
  if (parts == Parts::FieldAndDiagram && checkSize(frame).empty()) {
    std::vector<std::string> more = checkDiagram(frame);
    failures.insert(failures.end(), more.begin(), more.end());
  }
  return failures;
}

}  // namespace xvfb
