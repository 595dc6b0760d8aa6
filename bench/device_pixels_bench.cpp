#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "canvas/bitmap.h"
#include "canvas/device_pixels.h"

namespace {

// The ball's box of 45 x 45 window pixels converted for a screen at the
// scale given in hundredths: what a screen output does per picture a tick.
void BM_RenderBallBox(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0)) / 100;
  constexpr int kBox = 45;
  Bitmap bitmap(kBox, kBox, clWhite);
  for (int y = 0; y < kBox; ++y)
    for (int x = 0; x < kBox; ++x) bitmap.At(x, y) = static_cast<TColor>((x * 7 + y * 13) & 0xFFFFFF);
  const device_pixels::Rect area = device_pixels::FromLogical(0, 0, kBox, kBox, scale);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
  for (auto _ : state) {
    device_pixels::Render(bitmap, 0, 0, scale, area, out.data());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderBallBox)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Arg(250)->Arg(300);

}  // namespace
