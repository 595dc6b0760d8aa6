#pragma once

#include <cstdint>

#include "canvas/picture.h"
#include "common/dimensions.h"
#include "simulation/ball.h"
#include "simulation/friction_zone.h"

// Everything a run reads and writes besides the controls: the two pictures
// and the program's shared state. The window hands in its own; the companion,
// the tests and the benchmarks use a StandaloneRun.
struct RunWorld {
  Picture& Spielfeld;
  Picture& Diagramm;
  TBall& Ball;
  FrictionZone& Reibungsrechteck;
  std::uint32_t& DiagrammX;
};

// A run that owns its pictures and state, at the window's sizes.
struct StandaloneRun {
  Picture Spielfeld{dimensions::kFieldWidth, dimensions::kFieldHeight};
  Picture Diagramm{dimensions::kDiagramWidth, dimensions::kDiagramHeight};
  TBall Ball;
  FrictionZone Reibungsrechteck{};
  std::uint32_t DiagrammX = 0;

  RunWorld World() { return {Spielfeld, Diagramm, Ball, Reibungsrechteck, DiagrammX}; }
};
