#include "canvas/screen_fit.h"

#include <algorithm>
#include <cmath>

int ScreenFit::Left() const { return (Width - WindowWidth) / 2; }
int ScreenFit::Top() const { return (Height - WindowHeight) / 2; }

ScreenFit FitOnScreen(int deviceWidth, int deviceHeight, int width, int height) {
  const double w = deviceWidth, h = deviceHeight;
  const double fit = std::min(w / width, h / height);
  ScreenFit best{0, 0, 0, width, height};
  // A few window pixels more than the fit's on either side always hold a
  // scale where both sides come out whole (at the latest where the scale
  // is W / columns); the search stops at the first that works per row.
  const int firstColumns = static_cast<int>(std::ceil(w / fit)), firstRows = static_cast<int>(std::ceil(h / fit));
  for (int rows = firstRows; rows < firstRows + 64; ++rows) {
    for (int columns = firstColumns; columns < firstColumns + 64; ++columns) {
      // The smallest scale at which these window pixels cover the screen.
      const double scale = std::max(w / columns, h / rows);
      if (scale > fit || scale <= best.Scale) continue;
      // The toolkit rounds the screen's size in window pixels to these.
      if (std::lround(w / scale) != columns || std::lround(h / scale) != rows) continue;
      best.Scale = scale;
      best.Width = columns;
      best.Height = rows;
    }
  }
  return best;
}
