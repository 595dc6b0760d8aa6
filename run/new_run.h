#pragma once

#include "common/dimensions.h"
#include "run/run_world.h"
#include "simulation/random.h"

// What a new run reads from the window at the moment it starts.
struct NewRunSettings {
  bool GivenStartValues = false;  // "Startwerte vorgeben": take the four values below
  int X = 21;
  int Y = 21;
  int Vx = 0;
  int Vy = 0;
  bool WithFrictionZone = false;  // "Reibungsrechteck": choose and draw a random zone
  // The window's outer width, stored as the diagram's restart request.
  int WindowWidth = dimensions::kClientWidth;
};

// Wipes the field, sets its canvas up for the run, places and draws the ball,
// fixes the friction zone and requests a restart of the diagram.
void StartNewRun(RunWorld world, const NewRunSettings& settings, RandomSource& random);

// "NeuStart": back to plain copying, then a new run.
void NeuStart(RunWorld world, const NewRunSettings& settings, RandomSource& random);
