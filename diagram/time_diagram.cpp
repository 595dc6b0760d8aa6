#include "diagram/time_diagram.h"

#include <cstdint>
#include <limits>

#include "canvas/canvas.h"
#include "canvas/color.h"
#include "simulation/extended.h"

namespace {

// The mapping's constants, named once for DiagramRow and DiagramScaleOf.
// x and y are moved up by this many rows.
constexpr std::int32_t kPositionShift = 20;
// vx and vy span this many pixels per tick over the picture's height, with
// zero at half of it (2^-1); the speed spans kSpeedSpan from the bottom up.
constexpr int kVelocitySpan = 30;
constexpr int kVelocityZeroExponent = -1;
constexpr Extended kHalf = MakeExtended(1, kVelocityZeroExponent);
constexpr int kSpeedSpan = 20;

// Round saturates at the ends of the 32-bit range; moving the row up by
// kPositionShift must not overflow there.
std::int32_t ShiftedUp(std::int32_t row) {
  if (row < std::numeric_limits<std::int32_t>::min() + kPositionShift) return std::numeric_limits<std::int32_t>::min();
  return row - kPositionShift;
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
      return Round((-Wide(ball.Vx) / kVelocitySpan + kHalf) * h);
    case Quantity::Vy:
      return Round((Wide(ball.Vy) / kVelocitySpan + kHalf) * h);
    case Quantity::V: {
      const Extended vx = Wide(ball.Vx);
      const Extended vy = Wide(ball.Vy);
      return Round((1 - Sqrt(vx * vx + vy * vy) / kSpeedSpan) * h);
    }
    case Quantity::Count:
      break;
  }
  return 0;
}

DiagramScale DiagramScaleOf(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight) {
  constexpr std::int64_t kZeroDenominator = std::int64_t{1} << -kVelocityZeroExponent;
  switch (quantity) {
    case Quantity::X:
      return {{kPositionShift * std::int64_t{fieldWidth}, fieldHeight}, {fieldWidth, fieldHeight}};
    case Quantity::Y:
      return {{kPositionShift, 1}, {1, 1}};
    case Quantity::Vx:
      return {{kVelocitySpan, kZeroDenominator}, {-kVelocitySpan, diagramHeight}};
    case Quantity::Vy:
      return {{-kVelocitySpan, kZeroDenominator}, {kVelocitySpan, diagramHeight}};
    case Quantity::V:
      return {{kSpeedSpan, 1}, {-kSpeedSpan, diagramHeight}};
    case Quantity::Count:
      break;
  }
  return {};
}

TBall BallShowing(Quantity quantity, float value) {
  TBall ball;
  switch (quantity) {
    case Quantity::X:
      ball.X = value;
      break;
    case Quantity::Y:
      ball.Y = value;
      break;
    case Quantity::Vx:
    case Quantity::V:
      // With Vy at zero the speed is exactly |Vx|.
      ball.Vx = value;
      break;
    case Quantity::Vy:
      ball.Vy = value;
      break;
    case Quantity::Count:
      break;
  }
  return ball;
}

bool AdvanceDiagramColumn(std::uint32_t& diagrammX, std::int32_t diagramWidth) {
  ++diagrammX;
  // Both sides widened, so a column above 2^31 is still a restart request.
  if (static_cast<std::int64_t>(diagrammX) <= static_cast<std::int64_t>(diagramWidth)) return false;
  diagrammX = 0;
  return true;
}

std::uint64_t LastDiagramClear(std::uint32_t diagrammX, std::int32_t diagramWidth, std::uint64_t ticks) {
  // Ticks until the column first clears, and from a clear to the next:
  // counted with the tick's own rule, so they cannot disagree with it.
  const auto ticksToClear = [diagramWidth, ticks](std::uint32_t column) -> std::uint64_t {
    for (std::uint64_t t = 1; t <= ticks; ++t)
      if (AdvanceDiagramColumn(column, diagramWidth)) return t;
    return 0;
  };
  const std::uint64_t first = ticksToClear(diagrammX);
  if (first == 0) return 0;
  const std::uint64_t period = ticksToClear(0);
  if (period == 0) return first;
  return first + (ticks - first) / period * period;
}

void DiagrammZeichnen(Picture& diagram, std::uint32_t& diagrammX, std::optional<Quantity> quantity, const TBall& ball,
                      int fieldWidth, int fieldHeight) {
  TCanvas& canvas = diagram.Canvas();
  if (AdvanceDiagramColumn(diagrammX, diagram.Width())) {
    ClearDiagram(diagram);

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
