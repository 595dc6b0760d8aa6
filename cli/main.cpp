// spielfeld-daten: a run of Spielfeld computed without its window, written as
// the same CSV the window saves, and optionally its two pictures as PNG.

#include <cstdio>
#include <string>

#include "cli/given_zone.h"
#include "cli/options.h"
#include "cli/outputs.h"
#include "cli/png_file.h"
#include "output/csv.h"
#include "output/signal_cleanup.h"
#include "run/recorded_run.h"
#include "run/recording.h"
#include "run/run_world.h"
#include "simulation/random.h"

#ifndef SPIELFELD_VERSION
#error "SPIELFELD_VERSION must be defined"
#endif

namespace {

constexpr int kBadArgument = 2;
constexpr int kOutputFailed = 1;

int Complain(const std::string& message, int status) {
  std::fprintf(stderr, "spielfeld-daten: %s\n", message.c_str());
  return status;
}

void Compute(const CompanionOptions& o, StandaloneRun& run, RunRecording& recording) {
  ClockSeededRandom generator(o.Seed.value_or(0));
  if (!o.Seed) generator.Randomize();

  NewRunSettings start;
  start.GivenStartValues = !o.RandomStart;
  start.X = o.X;
  start.Y = o.Y;
  start.Vx = o.Vx;
  start.Vy = o.Vy;
  start.WithFrictionZone = o.RandomZone || o.GivenZone.has_value();
  if (o.GivenZone) {
    GivenZoneRandom random(generator, *o.GivenZone, o.RandomStart ? 4 : 0);
    StartNewRun(run.World(), start, random, recording);
  } else {
    StartNewRun(run.World(), start, generator, recording);
  }

  TickSettings tick;
  tick.GravityLevel = o.GravityLevel;
  tick.FrictionLevel = o.FrictionLevel;
  tick.FrictionOnlyInZone = start.WithFrictionZone;
  tick.Plotted = o.Plotted;
  for (std::uint64_t t = 0; t < o.Ticks; ++t) Tick(run.World(), tick, recording);
}

}  // namespace

int main(int argc, char** argv) {
  SetUpSavingSignals();
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (!parsed.Error.empty()) return Complain(parsed.Error, kBadArgument);
  const CompanionOptions& o = parsed.Options;
  if (o.Help) return std::fputs(kCompanionUsage, stdout) >= 0 ? 0 : kOutputFailed;
  if (o.Version) return std::puts("spielfeld-daten " SPIELFELD_VERSION) >= 0 ? 0 : kOutputFailed;

  // A path that cannot be written fails before the run is computed.
  CompanionOutputs outputs(o.CsvPath, o.FieldPngPath, o.DiagramPngPath);
  if (const std::string error = outputs.Open(); !error.empty()) return Complain(error, kBadArgument);

  StandaloneRun run;
  RunRecording recording;
  Compute(o, run, recording);

  // Until the last tick the diagram may have no bitmap yet; it is white.
  const Bitmap& field = *run.Spielfeld.Bitmap();
  run.Diagramm.Canvas();
  const Bitmap& diagram = *run.Diagramm.Bitmap();

  const CompanionOutputs::Failure failure = outputs.Write([&recording](std::FILE* f) { return WriteCsv(recording, f); },
                                                          [&field](std::FILE* f) { return WritePng(field, f); },
                                                          [&diagram](std::FILE* f) { return WritePng(diagram, f); });
  if (!failure.Message.empty())
    return Complain(failure.Message, failure.OnStandardOutput ? kOutputFailed : kBadArgument);
  return 0;
}
