#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "output/csv.h"
#include "run/recorded_run.h"
#include "run/recording.h"
#include "run/run_world.h"
#include "simulation/random.h"

namespace {

constexpr TickSettings kSettings{5, 3, true, Quantity::Y};

// A day of ticks of a ball in flight, as the window records it.
RunRecording& DayOfTicks() {
  static RunRecording recording = [] {
    RunRecording r;
    StandaloneRun run;
    ClockSeededRandom random(1);
    StartNewRun(run.World(), NewRunSettings{}, random, r);
    StepInputs step;
    step.FrictionLevel = 3;
    for (std::uint64_t t = 0; t < RunRecording::kOneDayOfTicks; ++t) {
      run.Ball.Bewegen(step);
      r.Add(run.Ball, kSettings);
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
  StandaloneRun run;
  RunRecording recording;
  ClockSeededRandom random(1);
  // BM_Tick's flight, started again as often.
  constexpr std::int64_t kTicksBeforeRestart = 1024;
  std::int64_t ticks = 0;
  for (auto _ : state) {
    if (ticks++ % kTicksBeforeRestart == 0) {
      StartNewRun(run.World(), NewRunSettings{.GivenStartValues = true, .X = 100, .Y = 100, .Vx = 7, .Vy = -3}, random,
                  recording);
    }
    Tick(run.World(), TickSettings{5, 3, false, Quantity::Y}, recording);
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
