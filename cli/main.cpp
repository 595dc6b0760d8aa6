// spielfeld-daten: a run of Spielfeld computed without its window, written as
// the same CSV the window saves, and optionally its two pictures as PNG.

#include <cstdio>
#include <string>

#include "cli/options.h"
#include "cli/outputs.h"
#include "cli/png_file.h"
#include "cli/progress.h"
#include "common/dimensions.h"
#include "common/exit_status.h"
#include "output/csv.h"
#include "output/signal_cleanup.h"
#include "output/standard_descriptors.h"
#include "run/new_run.h"
#include "run/run_state.h"
#include "simulation/random.h"

#ifndef SPIELFELD_VERSION
#error "SPIELFELD_VERSION must be defined"
#endif

namespace {

int Complain(const std::string& message, int status) {
  std::fprintf(stderr, "spielfeld-daten: %s\n", message.c_str());
  return status;
}

void Compute(const CompanionOptions& o, RunState& run) {
  RandomGenerator generator(o.Seed.value_or(0));
  if (!o.Seed) generator.Randomize();

  NewRunSettings settings;
  settings.GivenStart = o.GivenStart;
  settings.ZoneSwitch = o.RandomZone;
  RunSetup setup = DrawNewRun(settings, generator, dimensions::kFieldWidth, dimensions::kFieldHeight);
  // A given zone takes the place of the drawn one: the run is the window's
  // run that drew this zone.
  if (o.GivenZone) setup.Zone = o.GivenZone;
  run.Begin(setup, settings.WindowWidth);

  ProgressLine progress(stderr, o.Ticks, ProgressLine::WorthShowing(stderr, o.Ticks));
  for (std::uint64_t t = 0; t < o.Ticks; ++t) {
    run.Tick(o.Step, o.Plotted);
    progress.At(t + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  SetUpSavingSignals();
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (!parsed.Error.empty()) return Complain(parsed.Error, exit_status::kBadArgument);
  const CompanionOptions& o = parsed.Options;
  if (o.Help) return exit_status::Answer(CompanionUsage().c_str());
  if (o.Version) return exit_status::Answer("spielfeld-daten " SPIELFELD_VERSION "\n");

  // A path that cannot be written fails before the run is computed.
  CompanionOutputs outputs(o.CsvPath, o.FieldPngPath, o.DiagramPngPath);
  if (const std::string error = outputs.Open(); !error.empty()) return Complain(error, exit_status::kFileFailed);

  RunState run;
  Compute(o, run);
  const RunRecording& recording = run.Recording;

  // Until the last tick the diagram may have no bitmap yet; it is white.
  const Bitmap& field = *run.Spielfeld.Bitmap();
  run.Diagramm.Canvas();
  const Bitmap& diagram = *run.Diagramm.Bitmap();

  const CompanionOutputs::Failure failure = outputs.Write(
      [&recording, &o](std::FILE* f) { return WriteCsv(recording, f, o.Form); },
      [&field](std::FILE* f) { return WritePng(field, f); }, [&diagram](std::FILE* f) { return WritePng(diagram, f); });
  if (!failure.Message.empty()) {
    return Complain(failure.Message,
                    failure.OnStandardOutput ? exit_status::kStandardOutputFailed : exit_status::kFileFailed);
  }
  return exit_status::kSuccess;
}
