#include "canvas/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace {

// Where doubles are reckoned in wider registers (x87), a scale must be the
// double the toolkit is handed, or a quotient near a half rounds the other
// way than the toolkit's own does.
double Stored(double value) {
  volatile double stored = value;
  return stored;
}

}  // namespace

int ScreenFit::Left() const { return (Width - WindowWidth) / 2; }
int ScreenFit::Top() const { return (Height - WindowHeight) / 2; }

ScreenFit FitOnScreen(int deviceWidth, int deviceHeight, int width, int height) {
  const double w = deviceWidth, h = deviceHeight;
  const double fit = std::min(w / width, h / height);
  ScreenFit best{0, 0, 0, width, height};
  // Every pair of sizes a little above the fit's, keeping the largest scale
  // at which both come out whole; on the screens tried (640 to 4000 device
  // pixels wide) one lies within a few window pixels.
  const int firstColumns = static_cast<int>(std::ceil(w / fit)), firstRows = static_cast<int>(std::ceil(h / fit));
  for (int rows = firstRows; rows < firstRows + 64; ++rows) {
    for (int columns = firstColumns; columns < firstColumns + 64; ++columns) {
      // The smallest scale at which these window pixels cover the screen.
      const double scale = Stored(std::max(w / columns, h / rows));
      if (scale > fit || scale <= best.Scale) continue;
      // The toolkit rounds the screen's size in window pixels to these.
      if (std::lround(w / scale) != columns || std::lround(h / scale) != rows) continue;
      best.Scale = scale;
      best.Width = columns;
      best.Height = rows;
    }
  }
  // None found: the plain fit, its last device row or column maybe bare.
  if (best.Scale == 0)
    best = {Stored(fit), static_cast<int>(std::lround(w / fit)), static_cast<int>(std::lround(h / fit)), width, height};
  return best;
}
