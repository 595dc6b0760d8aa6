// spielfeld-daten: a run of Spielfeld computed without its window, written as
// the same CSV the window saves, and optionally its two pictures as PNG.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/png_file.h"
#include "common/dimensions.h"
#include "output/csv.h"
#include "output/safe_file.h"
#include "run/new_run.h"
#include "run/run_state.h"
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

int CannotWrite(const std::string& path, int error) {
  return Complain("cannot write '" + path + "': " + std::strerror(error), kBadArgument);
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

  for (std::uint64_t t = 0; t < o.Ticks; ++t) run.Tick(o.Step, o.Plotted);
}

struct Output {
  const std::string& path;
  std::function<bool(std::FILE*)> fill;
};

}  // namespace

int main(int argc, char** argv) {
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (!parsed.Error.empty()) return Complain(parsed.Error, kBadArgument);
  const CompanionOptions& o = parsed.Options;
  if (o.Help) return std::fputs(kCompanionUsage, stdout) >= 0 ? 0 : kOutputFailed;
  if (o.Version) return std::puts("spielfeld-daten " SPIELFELD_VERSION) >= 0 ? 0 : kOutputFailed;

  // A path that cannot be written fails before the run is computed.
  for (const std::string* path : {&o.CsvPath, &o.FieldPngPath, &o.DiagramPngPath}) {
    if (path->empty()) continue;
    PendingFile probe;
    if (const int error = probe.Write(*path, [](std::FILE*) { return true; })) return CannotWrite(*path, error);
  }

  RunState run;
  Compute(o, run);
  const RunRecording& recording = run.Recording;

  // Until the last tick the diagram may have no bitmap yet; it is white.
  const Bitmap& field = *run.Spielfeld.Bitmap();
  run.Diagramm.Canvas();
  const Bitmap& diagram = *run.Diagramm.Bitmap();

  const Output outputs[] = {
      {o.CsvPath, [&recording](std::FILE* f) { return WriteCsv(recording, f); }},
      {o.FieldPngPath, [&field](std::FILE* f) { return WritePng(field, f); }},
      {o.DiagramPngPath, [&diagram](std::FILE* f) { return WritePng(diagram, f); }},
  };
  // Every file is written before any takes its place: all or none.
  std::vector<PendingFile> files(std::size(outputs));
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    if (outputs[i].path.empty()) continue;
    if (const int error = files[i].Write(outputs[i].path, outputs[i].fill)) return CannotWrite(outputs[i].path, error);
  }
  for (std::size_t i = 0; i < std::size(outputs); ++i) {
    if (outputs[i].path.empty()) continue;
    if (const int error = files[i].Commit()) return CannotWrite(outputs[i].path, error);
  }

  if (o.CsvPath.empty() && !(WriteCsv(recording, stdout) && std::fflush(stdout) == 0)) {
    return Complain("cannot write the CSV to standard output", kOutputFailed);
  }
  return 0;
}
