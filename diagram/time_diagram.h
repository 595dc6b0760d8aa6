#pragma once

#include <cstdint>
#include <optional>

#include "canvas/picture.h"
#include "diagram/quantity.h"
#include "simulation/ball.h"
#include "simulation/extended.h"

// The value of a quantity of a state (the ball's, or one recorded) in its
// unit (pixels, pixels per tick), stored to 32 bits: the speed is the root
// of the extended sum of squares. Inline, for the CSV writer's loop over a
// day of rows.
inline float QuantityValue(Quantity quantity, float x, float y, float vx, float vy) {
  switch (quantity) {
    case Quantity::X:
      return x;
    case Quantity::Y:
      return y;
    case Quantity::Vx:
      return vx;
    case Quantity::Vy:
      return vy;
    case Quantity::V:
      return Store(Sqrt(Wide(vx) * Wide(vx) + Wide(vy) * Wide(vy)));
    case Quantity::Count:
      break;
  }
  return 0;
}

inline float QuantityValue(Quantity quantity, const TBall& ball) {
  return QuantityValue(quantity, ball.X, ball.Y, ball.Vx, ball.Vy);
}

// The pixel row at which the diagram plots a quantity of the ball.
std::int32_t DiagramRow(Quantity quantity, const TBall& ball, int fieldWidth, int fieldHeight, int diagramHeight);

// A fraction of whole numbers, Denominator > 0: exact, for labels that come
// out the same on every platform.
struct Ratio {
  std::int64_t Numerator = 0;
  std::int64_t Denominator = 1;
};

// How the rows read as values: DiagramRow's mapping turned round, without
// its rounding. A value lies near row (value - ValueAtRowZero) / ValuePerRow.
struct DiagramScale {
  Ratio ValueAtRowZero;
  Ratio ValuePerRow;  // negative where larger values are drawn higher
};
DiagramScale DiagramScaleOf(Quantity quantity, int fieldWidth, int fieldHeight, int diagramHeight);

// A ball whose quantity has `value` (the speed through Vx alone): what the
// diagram would plot for that value, for the axes' ticks.
TBall BallShowing(Quantity quantity, float value);

// One tick of the time diagram: advances the column, clears and restarts
// when the column has passed the picture's width, draws the newest segment.
// With no quantity the diagram is still cleared, but nothing is plotted.
void DiagrammZeichnen(Picture& diagram, std::uint32_t& diagrammX, std::optional<Quantity> quantity, const TBall& ball,
                      int fieldWidth, int fieldHeight);

// The column's part of a tick: the next column, or 0 and true when the
// column has passed the picture's width and the diagram clears.
bool AdvanceDiagramColumn(std::uint32_t& diagrammX, std::int32_t diagramWidth);

// Which of the next `ticks` ticks (1 .. ticks) clears the diagram last,
// starting from column `diagrammX`; 0 when none does. Nothing drawn before
// that tick is left on the picture.
std::uint64_t LastDiagramClear(std::uint32_t diagrammX, std::int32_t diagramWidth, std::uint64_t ticks);

// Paints the whole diagram white, as a restart does, and leaves the pen
// black for the curve.
void ClearDiagram(Picture& diagram);

// Makes the next call clear the diagram and start at column 0: any value
// beyond the diagram's width will do, and the window's outer width is one.
void RequestDiagramRestart(std::uint32_t& diagrammX, int windowWidth);
