#pragma once
// What both reference floors show: the program's window size, a white field
// in a black edge where the program has its field, a red ball with a black
// outline moving two pixels a tick, and a white diagram gaining a black
// segment a tick. The screen checks that time the program's first frame
// recognise this field too.

#include "common/dimensions.h"
#include "run/run_pace.h"

namespace floor_scene {

using namespace dimensions;

inline constexpr int kBallBox = 45;  // the disc's 40 pixels and a margin that erases the last position
inline constexpr int kStep = 2;

struct State {
  int ballLeft = 100;
  int ballTop = kFieldTop + 100;
  int dx = kStep;
  int dy = kStep;
  int diagramColumn = 0;
  int diagramRow = 0;      // the ball's height mapped onto the diagram
  int diagramPrevRow = 0;  // the same a tick before: the newest segment runs between them

  // One tick: the ball moves and bounces inside the field, the diagram grows.
  void Advance() {
    if (ballLeft + dx < kFieldLeft + 5 || ballLeft + dx + kBallBox > kFieldLeft + kFieldWidth - 5) dx = -dx;
    if (ballTop + dy < kFieldTop + 5 || ballTop + dy + kBallBox > kFieldTop + kFieldHeight - 5) dy = -dy;
    ballLeft += dx;
    ballTop += dy;
    diagramColumn = (diagramColumn + 1) % kDiagramWidth;
    diagramPrevRow = diagramRow;
    diagramRow = (ballTop - kFieldTop) * kDiagramHeight / kFieldHeight;
  }
};

// 0xRRGGBB of the ball box's pixel (x, y): a red disc of radius 20 with a
// 2-pixel black outline, on white.
inline unsigned BallPixel(int x, int y) {
  const double cx = x + 0.5 - kBallBox / 2.0;
  const double cy = y + 0.5 - kBallBox / 2.0;
  const double r2 = cx * cx + cy * cy;
  if (r2 <= 18.0 * 18.0) return 0xFF0000;
  if (r2 <= 20.0 * 20.0) return 0x000000;
  return 0xFFFFFF;
}

}  // namespace floor_scene
