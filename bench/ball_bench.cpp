#include <benchmark/benchmark.h>

#include <cstdint>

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

// A ball left alone comes to rest under friction: after some 15000 steps its
// velocity falls below float's normal range and then to zero, cases the
// arithmetic treats apart. Starting it again every 1024 steps times the
// motion of a run's first minute instead.
constexpr std::int64_t kStepsBeforeRestart = 1024;

// One motion step of a ball in flight in the standard field.
void BM_Bewegen(benchmark::State& state) {
  const StepInputs in = FlightInputs();
  TBall ball;
  std::int64_t steps = 0;
  for (auto _ : state) {
    if (steps++ % kStepsBeforeRestart == 0) ball.Init(100, 100, 7, -3, 20, clRed);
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
  const TickSettings settings{5, 3, false, Quantity::Y};
  std::int64_t ticks = 0;
  for (auto _ : state) {
    if (ticks++ % kStepsBeforeRestart == 0) StartNewRun(run.World(), start, random);
    Tick(run.World(), settings);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Tick);

}  // namespace
