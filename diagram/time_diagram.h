#pragma once

#include <cstdint>
#include <optional>

#include "canvas/picture.h"
#include "diagram/quantity.h"
#include "simulation/ball.h"
#include "simulation/extended.h"

// The value of a quantity of the ball in its unit (pixels, pixels per
// tick), stored to 32 bits: the speed is the root of the extended sum of
// squares. Inline, for the CSV writer's loop over a day of rows.
inline float QuantityValue(Quantity quantity, const TBall& ball) {
  switch (quantity) {
    case Quantity::X:
      return ball.X;
    case Quantity::Y:
      return ball.Y;
    case Quantity::Vx:
      return ball.Vx;
    case Quantity::Vy:
      return ball.Vy;
    case Quantity::V:
      return Store(Sqrt(Wide(ball.Vx) * Wide(ball.Vx) + Wide(ball.Vy) * Wide(ball.Vy)));
    case Quantity::Count:
      break;
  }
  return 0;
}

// The pixel row at which the diagram plots a quantity of the ball.
std::int32_t DiagramRow(Quantity quantity, const TBall& ball, int fieldWidth, int fieldHeight, int diagramHeight);

// One tick of the time diagram: advances the column, clears and restarts
// when the column has passed the picture's width, draws the newest segment.
// With no quantity the diagram is still cleared, but nothing is plotted.
void DiagrammZeichnen(Picture& diagram, std::uint32_t& diagrammX, std::optional<Quantity> quantity, const TBall& ball,
                      int fieldWidth, int fieldHeight);

// Paints the whole diagram white, as a restart does, and leaves the pen
// black for the curve.
void ClearDiagram(Picture& diagram);

// Makes the next call clear the diagram and start at column 0: any value
// beyond the diagram's width will do, and the window's outer width is one.
void RequestDiagramRestart(std::uint32_t& diagrammX, int windowWidth);
