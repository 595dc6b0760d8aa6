#include <algorithm>
#include <cstdint>

#include "canvas/canvas.h"
#include "canvas/detail/bounds.h"
#include "canvas/detail/line_steps.h"
#include "canvas/detail/mix.h"
#include "canvas/detail/row_painter.h"

using raster::IndexRange;
using raster::LineSteps;

namespace {

// Where one walk starts and how it moves through the raster.
struct Walk {
  std::int64_t At;         // index of the first pixel in the raster
  std::int64_t First;      // its index along the line
  std::int64_t Last;       // index of the last pixel walked
  std::int64_t Remainder;  // r(First), see LineSteps
  std::int64_t MinorGain;  // 2a
  std::int64_t MinorCost;  // 2b
  std::int64_t MajorStep;  // raster offsets of one step
  std::int64_t MinorStep;
};

// The per-pixel loop, one instance per mode and dash so that it holds no
// test but the minor-axis step. Returns the number of minor steps taken
// up to the last pixel.
template <TPenMode Mode, bool Dotted>
std::int64_t WalkPixels(TColor* pixels, const Walk& w, TColor color) {
  const TColor paint = color & raster::kColorMask;
  const TColor flip = ~color & raster::kColorMask;
  std::int64_t at = w.At;
  std::int64_t rem = w.Remainder;
  std::int64_t minorMoves = 0;
  for (std::int64_t i = w.First;; ++i) {
    if (!Dotted || (i & 1) == 0) {
      if constexpr (Mode == pmCopy) {
        pixels[at] = paint;
      } else {
        pixels[at] = (pixels[at] ^ flip) & raster::kColorMask;
      }
    }
    if (i == w.Last) break;
    rem += w.MinorGain;
    if (rem >= w.MinorCost) {
      rem -= w.MinorCost;
      at += w.MinorStep;
      ++minorMoves;
    }
    at += w.MajorStep;
  }
  return minorMoves;
}

// One pixel per step, walked incrementally over the visible indices only.
PixelRect DrawThinLine(Bitmap& bitmap, const LineSteps& line, bool endsInside, TColor color, TPenMode mode,
                       bool dotted) {
  const std::int64_t width = bitmap.Width();
  // A line between two pixels of the bitmap stays inside it; only others
  // need the exact clipping.
  IndexRange visible{0, line.Count() - 1};
  if (!endsInside) {
    visible = raster::Intersect(line.WhereX(0, width - 1), line.WhereY(0, bitmap.Height() - 1));
    if (visible.Empty()) return {};
  }
  const std::int64_t first = visible.First;
  const std::int64_t xFirst = line.X(first);
  const std::int64_t yFirst = line.Y(first);
  const std::int64_t stepX = line.StepX();
  const std::int64_t stepY = line.StepY() * width;
  const Walk walk{yFirst * width + xFirst,
                  first,
                  visible.Last,
                  line.Remainder(first),
                  2 * line.MinorDistance(),
                  2 * line.MajorDistance(),
                  line.XMajor() ? stepX : stepY,
                  line.XMajor() ? stepY : stepX};
  TColor* const pixels = bitmap.Row(0);
  std::int64_t minorMoves = 0;
  if (mode == pmCopy) {
    minorMoves =
        dotted ? WalkPixels<pmCopy, true>(pixels, walk, color) : WalkPixels<pmCopy, false>(pixels, walk, color);
  } else {
    minorMoves =
        dotted ? WalkPixels<pmNotXor, true>(pixels, walk, color) : WalkPixels<pmNotXor, false>(pixels, walk, color);
  }

  // The first and last visible pixels bound the rest; a dotted line may
  // have left either out.
  std::int64_t markFirst = first;
  std::int64_t markLast = visible.Last;
  if (dotted) {
    markFirst += markFirst & 1;
    markLast -= markLast & 1;
    if (markFirst > markLast) return {};
  }
  raster::Bounds bounds;
  if (markFirst == first) {
    bounds.AddPoint(xFirst, yFirst);
  } else {
    bounds.AddPoint(line.X(markFirst), line.Y(markFirst));
  }
  if (markLast == visible.Last) {
    const std::int64_t majorMoves = visible.Last - first;
    bounds.AddPoint(xFirst + line.StepX() * (line.XMajor() ? majorMoves : minorMoves),
                    yFirst + line.StepY() * (line.XMajor() ? minorMoves : majorMoves));
  } else {
    bounds.AddPoint(line.X(markLast), line.Y(markLast));
  }
  return bounds.Rect();
}

// The union of w x w stamps. Along a line its pixels' x and y never go
// back, so in each row the stamps that reach it form one unbroken run
// from the first such pixel's stamp to the last one's.
PixelRect DrawWideLine(Bitmap& bitmap, const LineSteps& line, std::int64_t w, TColor color, TPenMode mode) {
  const std::int64_t before = (w - 1) / 2;
  const std::int64_t after = w / 2;
  const std::int64_t y0 = line.Y(0);
  const std::int64_t y1 = line.Y(line.Count() - 1);
  const std::int64_t top = std::max<std::int64_t>(std::min(y0, y1) - before, 0);
  const std::int64_t bottom = std::min<std::int64_t>(std::max(y0, y1) + after, bitmap.Height() - 1);
  raster::RowPainter painter(bitmap, mode);
  for (std::int64_t y = top; y <= bottom; ++y) {
    const IndexRange reaching = line.WhereY(y - after, y + before);
    if (reaching.Empty()) continue;
    const std::int64_t xa = line.X(reaching.First);
    const std::int64_t xb = line.X(reaching.Last);
    painter.Paint(y, std::min(xa, xb) - before, std::max(xa, xb) + after, color);
  }
  return painter.Painted();
}

}  // namespace

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const LineSteps line(penPos_.X, penPos_.Y, x, y);
  const bool endsInside = bitmap_.Contains(penPos_.X, penPos_.Y) && bitmap_.Contains(x, y);
  penPos_ = {x, y};
  if (line.Count() == 0) return;
  const std::int64_t w = std::max<std::int64_t>(Pen.Width, 1);
  Mark(w == 1 ? DrawThinLine(bitmap_, line, endsInside, Pen.Color, Pen.Mode, Pen.Style == psDot)
              : DrawWideLine(bitmap_, line, w, Pen.Color, Pen.Mode));
}
