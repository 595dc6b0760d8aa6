#pragma once

#include <cstdint>

#include "canvas/picture.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"

// The window's settings that a new run reads.
struct RunSettings {
  bool Vorgabe = false;  // "Startwerte vorgeben": take the four values below
  int Xpos = 21;
  int Ypos = 21;
  int Vx = 0;
  int Vy = 0;
  bool Reibungsrechteck = false;  // choose and draw a random friction zone
};

// Everything a new run writes.
struct RunState {
  Picture& Spielfeld;
  TBall& Ball;
  TReibungsrechteck& Reibungsrechteck;
  std::uint32_t& DiagrammX;
};

// Wipes the field, sets its canvas up for the run, places and draws the ball,
// fixes the friction zone and requests a restart of the diagram.
// windowWidth is the main window's outer width.
void NeuerLauf(RunState state, const RunSettings& settings, RandomSource& random, int windowWidth);

// "NeuStart": back to plain copying, then a new run.
void NeuStart(RunState state, const RunSettings& settings, RandomSource& random, int windowWidth);
