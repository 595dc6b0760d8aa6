#include <benchmark/benchmark.h>

#include <cstdint>

#include "canvas/bitmap.h"
#include "canvas/canvas.h"
#include "common/dimensions.h"

// The ball as the field draws it, a short diagram segment, and plain loops
// touching as many pixels, to state the drawing cost as a ratio.
namespace {

constexpr std::int32_t kFieldW = dimensions::kFieldWidth;
constexpr std::int32_t kFieldH = dimensions::kFieldHeight;

void SetUpBall(TCanvas& canvas) {
  canvas.Pen = {clBlack, 2, psSolid, pmNotXor};
  canvas.Brush = {clRed, bsSolid};
}

// The pixels a 40 x 40 ball covers, outline and inside.
std::int64_t BallPixels() {
  Bitmap bitmap(kFieldW, kFieldH, clWhite);
  TCanvas canvas(bitmap);
  SetUpBall(canvas);
  canvas.Ellipse(180, 170, 220, 210);
  std::int64_t n = 0;
  for (std::int32_t y = 0; y < kFieldH; ++y) {
    for (std::int32_t x = 0; x < kFieldW; ++x) n += bitmap.At(x, y) != clWhite ? 1 : 0;
  }
  return n;
}

void BM_Ellipse40NotXor(benchmark::State& state) {
  Bitmap bitmap(kFieldW, kFieldH, clWhite);
  TCanvas canvas(bitmap);
  SetUpBall(canvas);
  for (auto _ : state) {
    canvas.Ellipse(180, 170, 220, 210);
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(BallPixels());
}
BENCHMARK(BM_Ellipse40NotXor);

// Inverting the ball's number of pixels in one run: no geometry at all.
void BM_InvertBallPixelsBaseline(benchmark::State& state) {
  Bitmap bitmap(kFieldW, kFieldH, clWhite);
  const std::int64_t n = BallPixels();
  TColor* p = bitmap.Row(170);
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    for (std::int64_t i = 0; i < n; ++i) p[i] = ~p[i] & 0xFFFFFF;
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(n);
}
BENCHMARK(BM_InvertBallPixelsBaseline);

// A diagram segment of n pixels (10 is a typical one), sloping down by
// half as many rows.
void BM_LineTo(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  Bitmap bitmap(256, 340, clWhite);
  TCanvas canvas(bitmap);
  for (auto _ : state) {
    canvas.MoveTo(100, 170);
    canvas.LineTo(100 + n, 170 + n / 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineTo)->Arg(10)->Arg(100);

void BM_WritePixelsBaseline(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  Bitmap bitmap(256, 340, clWhite);
  TColor* p = bitmap.Row(170) + 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    for (std::int64_t i = 0; i < n; ++i) p[i] = clBlack;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WritePixelsBaseline)->Arg(10)->Arg(100);

// The new run's wipe of the whole field: the largest figure drawn.
void BM_RectangleWholeField(benchmark::State& state) {
  Bitmap bitmap(kFieldW, kFieldH, clWhite);
  TCanvas canvas(bitmap);
  canvas.Pen.Width = 5;
  for (auto _ : state) {
    canvas.Rectangle(0, 0, kFieldW, kFieldH);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RectangleWholeField);

}  // namespace
