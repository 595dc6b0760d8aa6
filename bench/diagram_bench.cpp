#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "canvas/picture.h"
#include "common/dimensions.h"
#include "diagram/time_diagram.h"
#include "simulation/ball.h"

// One tick of the diagram: a drawing call in mid-sweep, and the clearing
// call that starts a sweep, which paints the whole picture.
namespace {

constexpr int kFieldWidth = dimensions::kFieldWidth;
constexpr int kFieldHeight = dimensions::kFieldHeight;
constexpr int kWindowWidth = dimensions::kClientWidth;

// Heights of a ball bouncing between the walls in uneven steps, so that
// successive segments differ in length and direction.
std::vector<float> BouncingHeights() {
  std::vector<float> ys;
  float y = 21;
  float vy = 0;
  for (int i = 0; i < 1024; ++i) {
    vy += 0.15f;
    y += vy;
    if (y > 359) {
      y = 718 - y;
      vy = -vy;
    }
    ys.push_back(y);
  }
  return ys;
}

void BM_DiagramDrawingCall(benchmark::State& state) {
  Picture diagram(256, 340);
  std::uint32_t diagrammX = 0;
  TBall ball;
  ball.Init(100, 21, 0, 0, 20, 0x0000FF);
  const std::vector<float> heights = BouncingHeights();
  std::size_t next = 0;

  RequestDiagramRestart(diagrammX, kWindowWidth);
  DiagrammZeichnen(diagram, diagrammX, Quantity::Y, ball, kFieldWidth, kFieldHeight);
  for (auto _ : state) {
    if (diagrammX == 256) {
      // The clear that ends a sweep is measured on its own below.
      state.PauseTiming();
      DiagrammZeichnen(diagram, diagrammX, Quantity::Y, ball, kFieldWidth, kFieldHeight);
      state.ResumeTiming();
    }
    ball.Y = heights[next];
    next = (next + 1) % heights.size();
    DiagrammZeichnen(diagram, diagrammX, Quantity::Y, ball, kFieldWidth, kFieldHeight);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DiagramDrawingCall);

void BM_DiagramClearingCall(benchmark::State& state) {
  Picture diagram(256, 340);
  std::uint32_t diagrammX = 0;
  TBall ball;
  ball.Init(100, 100, 4, 0, 20, 0x0000FF);
  for (auto _ : state) {
    RequestDiagramRestart(diagrammX, kWindowWidth);
    DiagrammZeichnen(diagram, diagrammX, Quantity::Vx, ball, kFieldWidth, kFieldHeight);  // vx(t): with the zero line
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DiagramClearingCall);

// The row alone, for each quantity (0 x(t) .. 4 v(t)), over a ball's
// changing states: the arithmetic that the extended type carries.
void BM_DiagramRow(benchmark::State& state) {
  const Quantity quantity = *QuantityAtItem(static_cast<int>(state.range(0)));
  const std::vector<float> heights = BouncingHeights();
  TBall ball;
  ball.Init(100, 21, 3.5f, 0, 20, 0x0000FF);
  std::size_t next = 0;
  for (auto _ : state) {
    ball.Y = heights[next];
    ball.Vy = heights[next] / 36;
    next = (next + 1) % heights.size();
    benchmark::DoNotOptimize(DiagramRow(quantity, ball, kFieldWidth, kFieldHeight, 340));
  }
}
BENCHMARK(BM_DiagramRow)->DenseRange(0, 4);

}  // namespace
