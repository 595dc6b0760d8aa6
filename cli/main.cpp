// spielfeld-daten: a run of Spielfeld computed without its window, written as
// the same CSV the window saves, and optionally its two pictures as PNG.

#include <cstdio>
#include <string>

#include "canvas/enlarged.h"
#include "cli/options.h"
#include "cli/outputs.h"
#include "cli/png_file.h"
#include "cli/progress.h"
#include "common/dimensions.h"
#include "common/exit_status.h"
#include "common/language.h"
#include "diagram/annotated_diagram.h"
#include "output/csv.h"
#include "output/signal_cleanup.h"
#include "output/standard_descriptors.h"
#include "run/run_state.h"
#include "session/lesson_link.h"
#include "session/session.h"
#include "simulation/random.h"

#ifndef SPIELFELD_VERSION
#error "SPIELFELD_VERSION must be defined"
#endif

namespace {

int Complain(const std::string& message, int status) {
  std::fprintf(stderr, "spielfeld-daten: %s\n", message.c_str());
  return status;
}

// The companion's options as the controls of a session: the run is the
// window's with these settings.
void Compute(const CompanionOptions& o, Session& session, Language language) {
  ProgressLine progress(stderr, o.Ticks, ProgressLine::WorthShowing(stderr, o.Ticks), language);
  const auto afterTick = [&progress](std::uint64_t done) { progress.At(done); };
  if (o.Link) return OpenLink(session, *o.Link, afterTick);

  session.Seed(o.Seed);
  SessionSettings& settings = session.Settings;
  settings.GravityLevel = o.Step.GravityLevel;
  settings.FrictionLevel = o.Step.FrictionLevel;
  settings.ZoneSwitch = o.Step.ZoneSwitch;
  settings.GivenZone = o.GivenZone;
  if (o.GivenStart) settings.GiveStart(*o.GivenStart);
  settings.PlottedItem = static_cast<int>(o.Plotted);
  session.FormCreate();
  session.FlugTimerTicks(o.Ticks, afterTick);
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardDescriptors();
  SetUpSavingSignals();
  const Language language = ChosenLanguage(argc, argv);
  const ParsedOptions parsed = ParseOptions(argc, argv, language);
  if (!parsed.Error.empty()) return Complain(parsed.Error, exit_status::kBadArgument);
  const CompanionOptions& o = parsed.Options;
  if (o.Help) return exit_status::Answer(CompanionUsage(language).c_str());
  if (o.Version) return exit_status::Answer("spielfeld-daten " SPIELFELD_VERSION "\n");

  // A path that cannot be written fails before the run is computed.
  CompanionOutputs outputs(o.CsvPath, o.FieldPngPath, o.DiagramPngPath, o.AnnotatedDiagramPngPath, language);
  if (const std::string error = outputs.Open(); !error.empty()) return Complain(error, exit_status::kFileFailed);

  Session session;
  Compute(o, session, language);
  RunState& run = session.Run;
  const RunRecording& recording = run.Recording;

  // Until the last tick the diagram may have no bitmap yet; it is white.
  const Bitmap& field = *run.Spielfeld.Bitmap();
  run.Diagramm.Canvas();
  const Bitmap& diagram = *run.Diagramm.Bitmap();

  // Each picture is made only when its file is asked for.
  const auto png = [&o](const auto& picture) {
    return [&o, &picture](std::FILE* f) { return WritePng(Enlarged(picture(), o.PngScale), f); };
  };
  const auto fieldPicture = [&field]() -> const Bitmap& { return field; };
  const auto diagramPicture = [&diagram]() -> const Bitmap& { return diagram; };
  const auto annotatedPicture = [&diagram, &o] {
    return Annotate(diagram, o.Plotted, dimensions::kFieldWidth, dimensions::kFieldHeight).Picture;
  };
  const CompanionOutputs::Failure failure =
      outputs.Write([&recording, &o](std::FILE* f) { return WriteCsv(recording, f, o.Form, o.Names); },
                    png(fieldPicture), png(diagramPicture), png(annotatedPicture));
  if (!failure.Message.empty()) {
    return Complain(failure.Message,
                    failure.OnStandardOutput ? exit_status::kStandardOutputFailed : exit_status::kFileFailed);
  }
  return exit_status::kSuccess;
}
