#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/language.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "run/new_run.h"
#include "session/lesson_link.h"
#include "session/tick_limit.h"
#include "simulation/friction_zone.h"
#include "simulation/step_settings.h"

// What the command line asks for.
struct CompanionOptions {
  bool Help = false;
  bool Version = false;

  // Start values: given (--start), or drawn from the generator (--zufall).
  std::optional<StartValues> GivenStart;
  std::optional<std::uint64_t> Seed;  // none: seeded from the clock
  // Friction zone: none, given, or drawn at random. Either way friction then
  // acts only inside it, as with "Reibungsrechteck" ticked for the whole run.
  std::optional<FrictionZone> GivenZone;
  bool RandomZone = false;

  // The levels of every tick; ZoneSwitch is on when there is a zone.
  StepSettings Step;
  std::uint64_t Ticks = 0;
  Quantity Plotted = kFirstPlotted;
  // The run of a lesson link, in place of the options above; Ticks and
  // Plotted are then the link's.
  std::optional<LessonLink> Link;
  CsvForm Form = CsvForm::Plain;
  CsvNames Names = CsvNames::Current;

  std::string CsvPath;  // empty: stdout
  std::string FieldPngPath;
  std::string DiagramPngPath;
  std::string AnnotatedDiagramPngPath;
  int PngScale = 1;  // one of kPictureScales
};

// A run this long takes a moment or more; on a terminal it shows how far it
// has come.
inline constexpr std::uint64_t kProgressFromTicks = 100'000;

// The options, or the one line that says what is wrong with them.
struct ParsedOptions {
  CompanionOptions Options;
  std::string Error;  // empty when the command line is fine
};

// Its messages are in `language`.
ParsedOptions ParseOptions(int argc, const char* const* argv, Language language = Language::German);

// The text of --help.
std::string CompanionUsage(Language language = Language::German);
