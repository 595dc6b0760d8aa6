#include <benchmark/benchmark.h>

#include "canvas/picture.h"
#include "simulation/ball.h"
#include "simulation/extended.h"

namespace {

StepInputs FlightInputs() {
  StepInputs in;
  in.Gravitation = 5;
  in.Reibung = 3;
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

// The ball's share of a tick: erase, trace dot, move, draw, on the field
// picture set up as a run leaves it.
void BM_BallTick(benchmark::State& state) {
  Picture field(433, 380);
  TCanvas& canvas = field.Canvas();
  canvas.Pen.Width = 2;
  canvas.Pen.Mode = pmNotXor;
  canvas.Brush.Style = bsSolid;
  const StepInputs in = FlightInputs();
  TBall ball;
  ball.Init(100, 100, 7, -3, 20, clRed);
  ball.Zeichnen(canvas);
  for (auto _ : state) {
    ball.Zeichnen(canvas);
    canvas.SetPixel(Round(Wide(ball.X)), Round(Wide(ball.Y)), clBlack);
    ball.Bewegen(in);
    ball.Zeichnen(canvas);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BallTick);

}  // namespace
