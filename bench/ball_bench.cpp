#include <benchmark/benchmark.h>

#include <cstdint>

#include "canvas/picture.h"
#include "common/dimensions.h"
#include "run/new_run.h"
#include "run/run_state.h"
#include "simulation/ball.h"

namespace {

StepInputs FlightInputs() {
  StepInputs in;
  in.Settings.GravityLevel = 5;
  in.Settings.FrictionLevel = 3;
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
// Without a recording; record_bench has the tick with it.
void BM_Tick(benchmark::State& state) {
  RunState run(0);
  const RunSetup start{{100, 100, 7, -3}, std::nullopt};
  const StepSettings settings{5, 3, false};
  std::int64_t ticks = 0;
  for (auto _ : state) {
    if (ticks++ % kStepsBeforeRestart == 0) run.Begin(start, dimensions::kClientWidth);
    run.Tick(settings, Quantity::Y);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Tick);

}  // namespace
