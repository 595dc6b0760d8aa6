#include <benchmark/benchmark.h>

#include "canvas/picture.h"
#include "run/new_run.h"
#include "run/run_world.h"
#include "run/tick.h"
#include "simulation/ball.h"
#include "simulation/random.h"

namespace {

StepInputs FlightInputs() {
  StepInputs in;
  in.GravityLevel = 5;
  in.FrictionLevel = 3;
  return in;
}

// One motion step of a ball in flight in the standard field.
void BM_Bewegen(benchmark::State& state) {
  const StepInputs in = FlightInputs();
  TBall ball;
  ball.Init(100, 100, 7, -3, 20, clRed);
  for (auto _ : state) {
    ball.Bewegen(in);
    benchmark::DoNotOptimize(ball);
  }
}
BENCHMARK(BM_Bewegen);

// One whole tick of the run as the window calls it: erase, trace dot, move,
// draw, and the diagram's segment.
void BM_Tick(benchmark::State& state) {
  StandaloneRun run;
  ClockSeededRandom random(1);
  NewRunSettings start;
  start.GivenStartValues = true;
  start.X = 100;
  start.Y = 100;
  start.Vx = 7;
  start.Vy = -3;
  StartNewRun(run.World(), start, random);
  const TickSettings settings{5, 3, false, Quantity::Y};
  for (auto _ : state) {
    Tick(run.World(), settings);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Tick);

}  // namespace
