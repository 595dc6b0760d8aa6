#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/dimensions.h"
#include "output/csv.h"
#include "output/safe_file.h"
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
    r.Start({ball.X, ball.Y, ball.Vx, ball.Vy, {0, 0, dimensions::kFieldWidth, dimensions::kFieldHeight}});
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

// A day's CSV saved to disk, in SPIELFELD_BENCH_DIR or the temporary folder:
// 0, a plain write straight into the target with no sync; 1, the same with
// the file synced; 2, as the programs save it (a file without a name,
// synced, linked into place, its folder synced). 2 against 0 is the price of
// a save that survives a power cut; the sync alone is most of it.
void BM_DayCsvToDisk(benchmark::State& state) {
  const RunRecording& day = DayOfTicks();
  const char* folder = std::getenv("SPIELFELD_BENCH_DIR");
  const std::string path =
      (folder != nullptr ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) /
      ("spielfeld_bench." + std::to_string(::getpid()) + ".csv");
  const auto way = state.range(0);
  for (auto _ : state) {
    if (way == 2) {
      if (WriteFileSafely(path, [&day](std::FILE* f) { return WriteCsv(day, f); })) state.SkipWithError("save failed");
      continue;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || !WriteCsv(day, f) || std::fflush(f) != 0 || (way == 1 && ::fsync(::fileno(f)) != 0)) {
      state.SkipWithError("write failed");
    }
    if (f != nullptr) std::fclose(f);
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
  state.SetLabel(way == 0 ? "plain, no sync" : way == 1 ? "plain, file synced" : "safe save");
}
BENCHMARK(BM_DayCsvToDisk)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
