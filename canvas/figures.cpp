#include <algorithm>
#include <cstdint>

#include "canvas/canvas.h"
#include "canvas/detail/ellipse_rows.h"
#include "canvas/detail/row_painter.h"

using raster::RowPainter;

namespace {

std::int64_t EffectiveWidth(const TPen& pen) { return std::max<std::int64_t>(pen.Width, 1); }

}  // namespace

void TCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const WideRect box = WideRect::Normalised(x1, y1, x2, y2);
  if (box.Empty()) return;
  const std::int64_t w = EffectiveWidth(Pen);
  const bool fill = Brush.Style == bsSolid;
  RowPainter painter(bitmap_, Pen.Mode);
  const std::int64_t end = raster::EndVisibleRow(box, bitmap_.Height());
  // Left band, inside and right band never overlap: each ends where the
  // next begins, clamped to the box.
  const std::int64_t leftBandEnd = std::min(box.Left + w, box.Right);
  const std::int64_t rightBandBegin = std::max(box.Right - w, leftBandEnd);
  for (std::int64_t y = raster::FirstVisibleRow(box); y < end; ++y) {
    if (y < box.Top + w || y >= box.Bottom - w) {
      painter.Paint(y, box.Left, box.Right - 1, Pen.Color);
      continue;
    }
    if (fill) {
      painter.PaintBanded(y, box.Left, box.Right - 1, leftBandEnd, rightBandBegin - 1, Pen.Color, Brush.Color);
    } else {
      painter.Paint(y, box.Left, leftBandEnd - 1, Pen.Color);
      painter.Paint(y, rightBandBegin, box.Right - 1, Pen.Color);
    }
  }
  Mark(painter.Painted());
}

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  const WideRect box = WideRect::Normalised(x1, y1, x2, y2);
  if (box.Empty()) return;
  const std::int64_t w = EffectiveWidth(Pen);
  const std::int64_t dx = box.Right - box.Left;
  const std::int64_t dy = box.Bottom - box.Top;
  const bool fill = Brush.Style == bsSolid;

  ellipseSpans_.Prepare(dx, dy, w);

  // Doubled offset X = 2px - cx; a half span h covers px = (cx - h) / 2 ..
  // (cx + h) / 2, both exact as h has the parity of cx.
  const std::int64_t cx = box.Left + box.Right - 1;
  RowPainter painter(bitmap_, Pen.Mode);
  const std::int64_t end = raster::EndVisibleRow(box, bitmap_.Height());
  // Rows go in blocks: first the spans of the whole block, which the
  // processor can overlap freely, then the painting.
  constexpr std::int64_t kBlock = 32;
  std::int64_t outerHalf[kBlock];
  std::int64_t innerHalf[kBlock];
  for (std::int64_t top = raster::FirstVisibleRow(box); top < end; top += kBlock) {
    const std::int64_t rows = std::min(kBlock, end - top);
    ellipseSpans_.Get(top - box.Top, rows, outerHalf, innerHalf);
    for (std::int64_t k = 0; k < rows; ++k) {
      const std::int64_t y = top + k;
      const std::int64_t ho = outerHalf[k];
      const std::int64_t hi = innerHalf[k];
      if (ho < 0) continue;
      if (hi < 0) {
        painter.Paint(y, (cx - ho) / 2, (cx + ho) / 2, Pen.Color);
      } else if (fill) {
        painter.PaintBanded(y, (cx - ho) / 2, (cx + ho) / 2, (cx - hi) / 2, (cx + hi) / 2, Pen.Color, Brush.Color);
      } else {
        painter.Paint(y, (cx - ho) / 2, (cx - hi) / 2 - 1, Pen.Color);
        painter.Paint(y, (cx + hi) / 2 + 1, (cx + ho) / 2, Pen.Color);
      }
    }
  }
  Mark(painter.Painted());
}
