#include "diagram/time_diagram.h"

#include <cstdint>
#include <limits>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "simulation/extended.h"

namespace {

constexpr Extended kHalf = MakeExtended(1, -1);

// Round saturates at the ends of the 32-bit range; moving the row up by 20
// must not overflow there.
std::int32_t ShiftedUp(std::int32_t row) {
  constexpr std::int32_t kShift = 20;
  if (row < std::numeric_limits<std::int32_t>::min() + kShift) return std::numeric_limits<std::int32_t>::min();
  return row - kShift;
}

}  // namespace

std::int32_t DiagramRow(Quantity quantity, const TBall& ball, int fieldWidth, int fieldHeight, int diagramHeight) {
  const Extended h = diagramHeight;
  switch (quantity) {
    case Quantity::X:
      // The field's width is mapped onto its height, then treated like y.
      return ShiftedUp(Round(Wide(ball.X) / Extended(fieldWidth) * Extended(fieldHeight)));
    case Quantity::Y:
      return ShiftedUp(Round(Wide(ball.Y)));
    case Quantity::Vx:
      // Moving right is drawn above the zero line.
      return Round((-Wide(ball.Vx) / 30 + kHalf) * h);
    case Quantity::Vy:
      return Round((Wide(ball.Vy) / 30 + kHalf) * h);
    case Quantity::V: {
      const Extended vx = Wide(ball.Vx);
      const Extended vy = Wide(ball.Vy);
      return Round((1 - Sqrt(vx * vx + vy * vy) / 20) * h);
    }
    case Quantity::Count:
      break;
  }
  return 0;
}

void DiagrammZeichnen(Picture& diagram, std::uint32_t& diagrammX, std::optional<Quantity> quantity, const TBall& ball,
                      int fieldWidth, int fieldHeight) {
  TCanvas& canvas = diagram.Canvas();
  ++diagrammX;

  // Both sides widened, so a column above 2^31 is still a restart request.
  if (static_cast<std::int64_t>(diagrammX) > static_cast<std::int64_t>(diagram.Width())) {
    ClearDiagram(diagram);
    diagrammX = 0;

    if (quantity && HasZeroLine(*quantity)) {
      const std::int32_t zero = diagram.Height() / 2;
      canvas.Pen.Style = psDot;
      canvas.MoveTo(0, zero);
      canvas.LineTo(diagram.Width(), zero);
      canvas.Pen.Style = psSolid;
    }
    if (quantity) {
      canvas.MoveTo(0, DiagramRow(*quantity, ball, fieldWidth, fieldHeight, diagram.Height()));
    }
  }

  // On a clearing call this is a line to the pen position and paints
  // nothing; otherwise it is the segment from the previous sample.
  if (quantity) {
    canvas.LineTo(static_cast<std::int32_t>(diagrammX),
                  DiagramRow(*quantity, ball, fieldWidth, fieldHeight, diagram.Height()));
  }
}

void ClearDiagram(Picture& diagram) {
  TCanvas& canvas = diagram.Canvas();
  canvas.Pen.Color = clWhite;
  canvas.Rectangle(0, 0, diagram.Width(), diagram.Height());
  canvas.Pen.Color = clBlack;
}

void RequestDiagramRestart(std::uint32_t& diagrammX, int windowWidth) {
  diagrammX = static_cast<std::uint32_t>(static_cast<std::int64_t>(windowWidth) + 1);
}
