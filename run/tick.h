#pragma once

#include <optional>

#include "diagram/quantity.h"
#include "run/run_world.h"

// What a tick reads from the window's controls.
struct TickSettings {
  int GravityLevel = 5;
  int FrictionLevel = 0;
  bool FrictionOnlyInZone = false;
  std::optional<Quantity> Plotted = Quantity::Y;
};

// One timer tick: erase the ball, leave the trace dot at its old centre, one
// motion step, draw the ball, extend the diagram.
void Tick(RunWorld world, const TickSettings& settings);
