#pragma once

#include <cstdint>

#include "canvas/picture.h"
#include "simulation/ball.h"

// The quantities the selector offers, by item index.
enum class Quantity : int { X = 0, Y = 1, Vx = 2, Vy = 3, V = 4 };

// The pixel row of the selected quantity; only meaningful for index 0 .. 4.
std::int32_t DiagrammZeile(int itemIndex, const TBall& ball, int fieldWidth, int fieldHeight,
                           int diagramHeight);

// One tick of the time diagram: advances the column, clears and restarts
// when the column has passed the picture's width, draws the newest segment.
void DiagrammZeichnen(Picture& diagram, std::uint32_t& diagrammX, int itemIndex, const TBall& ball,
                      int fieldWidth, int fieldHeight);

// Makes the next call clear the diagram and start at column 0.
void DiagrammNeustartAnfordern(std::uint32_t& diagrammX, int windowWidth);
