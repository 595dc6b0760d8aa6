// What "Link kopieren" costs when a picture's menu opens on a day-long run:
// the link reads every recorded tick's settings.

#include <benchmark/benchmark.h>

#include <string>

#include "session/lesson_link.h"
#include "session/session.h"

namespace {

// A day of ticks, the friction slider moved every 1000 of them.
Session& DayLongSession() {
  static Session session;
  static const bool ran = [] {
    session.Seed(3);
    session.FormCreate();
    for (std::uint64_t t = 0; t < RunRecording::kOneDayOfTicks; t += 1000) {
      session.ReportLevel("ReibungTrackBar", static_cast<int>(t / 1000 % 11));
      session.FlugTimerTicks(1000);
    }
    return true;
  }();
  benchmark::DoNotOptimize(ran);
  return session;
}

void BM_LinkOfADay(benchmark::State& state) {
  const Session& session = DayLongSession();
  std::size_t length = 0;
  for (auto _ : state) {
    const std::string address = LinkAddress(kInstalledPageAddress, *LinkOf(session));
    length = address.size();
    benchmark::DoNotOptimize(address.data());
  }
  state.counters["address_bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_LinkOfADay)->Unit(benchmark::kMillisecond);

}  // namespace
