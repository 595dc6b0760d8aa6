#pragma once

#include "run/new_run.h"
#include "run/recording.h"
#include "run/run_world.h"
#include "run/tick.h"
#include "simulation/random.h"

// The run's steps with the recording fed from the same state and settings;
// the window and the companion both go through these.

// What a new run has just set up.
inline RunStart StartOf(const RunWorld& world) {
  const TBall& b = world.Ball;
  return {b.X, b.Y, b.Vx, b.Vy, world.Reibungsrechteck};
}

inline void StartNewRun(RunWorld world, const NewRunSettings& settings, RandomSource& random, RunRecording& recording) {
  StartNewRun(world, settings, random);
  recording.Start(StartOf(world));
}

inline void NeuStart(RunWorld world, const NewRunSettings& settings, RandomSource& random, RunRecording& recording) {
  NeuStart(world, settings, random);
  recording.Start(StartOf(world));
}

inline void Tick(RunWorld world, const TickSettings& settings, RunRecording& recording) {
  Tick(world, settings);
  recording.Add(world.Ball, settings);
}
