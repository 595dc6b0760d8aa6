#pragma once
// Checks that the screen shows exactly the program's pictures, on grabs of
// the window at any scale factor. No X, no Qt, so the checks can be tested.
//
// The screen test grabs the running window twice: once as the ticks left it,
// and once after a full expose, which makes the program paint everything
// afresh from its bitmaps. Between the grabs a few ticks run, so the ball's
// path between its two places and the diagram's newest columns may differ;
// anywhere else a differing pixel is one the screen failed to update.

#include <string>
#include <vector>

#include "frame_check.h"

namespace xvfb {

// The window's parts in device pixels at `scale`: a window pixel L covers the
// device pixels round(L * scale) .. round((L + 1) * scale) - 1. A window
// shown full screen has its pixel (0, 0) at `origin` (in window pixels of
// the screen-wide window around it).
struct ScaledLayout {
  double scale = 1;
  int originX = 0, originY = 0;
  Box field, diagram, selector;
  // The first device column or row of window column or row `logical`.
  int x(int logical) const;
  int y(int logical) const;
};
ScaledLayout scaledLayout(double scale, int originX = 0, int originY = 0);
int deviceEdge(int logical, double scale);

// The red pixels' bounding box inside the field, outside the selector.
std::optional<Box> findScaledBall(const Frame& frame, const ScaledLayout& layout);

// Each window pixel of the pictures must show one colour on all its device
// pixels; a sliver of another colour is a stale remnant.
std::vector<std::string> checkUniformPixels(const Frame& frame, const ScaledLayout& layout);

struct ExposeComparison {
  std::vector<std::string> failures;
  bool diagramRestarted = false;  // between the grabs: compare again
};
// `beforeExpose` as the ticks left the screen, `afterExpose` at most `ticks`
// ticks later, after a full expose.
ExposeComparison compareAcrossExpose(const Frame& beforeExpose, const Frame& afterExpose, const ScaledLayout& layout,
                                     int ticks);

}  // namespace xvfb
