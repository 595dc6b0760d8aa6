#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "common/dimensions.h"
#include "output/csv.h"
#include "run/recording.h"
#include "run/run_state.h"

namespace {

constexpr StepSettings kSettings{5, 3, true};

// A day of ticks of a ball in flight, as the window records it.
RunRecording& DayOfTicks() {
  static RunRecording recording = [] {
    RunRecording r;
    TBall ball;
    ball.Init(100, 100, 7, -3, 20, 0xFF);
    r.Start({ball.X, ball.Y, ball.Vx, ball.Vy, {0, 0, 433, 380}});
    StepInputs step;
    step.Settings.FrictionLevel = 3;
    for (std::uint64_t t = 0; t < RunRecording::kOneDayOfTicks; ++t) {
      ball.Bewegen(step);
      r.Add(ball, kSettings);
    }
    return r;
  }();
  return recording;
}

// Recording one tick, alone; the ring wraps once the day is full.
void BM_RecordTick(benchmark::State& state) {
  RunRecording recording;
  TBall ball;
  ball.Init(100, 100, 7, -3, 20, 0xFF);
  for (auto _ : state) {
    ball.X += 0.5f;
    recording.Add(ball, kSettings);
    benchmark::ClobberMemory();
  }
  const RunRecording& day = DayOfTicks();
  state.counters["bytes_per_tick"] =
      static_cast<double>(day.BytesHeld()) / static_cast<double>(RunRecording::kOneDayOfTicks);
}
BENCHMARK(BM_RecordTick);

// The window's whole tick with its recording, to set against BM_Tick.
void BM_TickRecorded(benchmark::State& state) {
  RunState run;
  // BM_Tick's flight, started again as often.
  constexpr std::int64_t kTicksBeforeRestart = 1024;
  const RunSetup start{{100, 100, 7, -3}, std::nullopt};
  std::int64_t ticks = 0;
  for (auto _ : state) {
    if (ticks++ % kTicksBeforeRestart == 0) run.Begin(start, dimensions::kClientWidth);
    run.Tick(StepSettings{5, 3, false}, Quantity::Y);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TickRecorded);

// Writing a day's CSV, text only (no disk).
void BM_CsvOfADay(benchmark::State& state) {
  const RunRecording& day = DayOfTicks();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    WriteCsv(day, [&bytes](std::string_view text) {
      bytes += text.size();
      benchmark::DoNotOptimize(text.data());
      return true;
    });
  }
  state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(RunRecording::kOneDayOfTicks),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["csv_bytes_per_row"] = static_cast<double>(bytes) / static_cast<double>(RunRecording::kOneDayOfTicks);
}
BENCHMARK(BM_CsvOfADay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
