#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "canvas/bitmap.h"
#include "canvas/picture.h"
#include "common/dimensions.h"
#include "common/layout.h"
#include "diagram/quantity.h"
#include "output/csv.h"
#include "output/picture_choices.h"
#include "run/new_run.h"
#include "run/recording.h"
#include "run/run_pace.h"
#include "run/run_state.h"
#include "simulation/friction_zone.h"
#include "simulation/random.h"
#include "simulation/step_settings.h"

// The spin edits of the start values, in their order in a StartValues.
inline constexpr std::string_view kStartValueEdits[] = {"XposSpinEdit", "YposSpinEdit", "VxSpinEdit", "VySpinEdit"};

// The controls as a front end last reported them. A front end reports a
// control when it changes (or all of them before a handler runs); the
// handlers read nothing else. At first, the controls' values at start.
struct SessionSettings {
  SessionSettings();

  // GravitationTrackBar, ReibungTrackBar
  std::uint8_t GravityLevel = static_cast<std::uint8_t>(layout::InitialOf("GravitationTrackBar"));
  std::uint8_t FrictionLevel = static_cast<std::uint8_t>(layout::InitialOf("ReibungTrackBar"));
  bool ZoneSwitch = false;  // ReibungsrechteckCheckBox
  bool GivenStart = false;  // VorgabeCheckBox
  // The texts of kStartValueEdits as typed.
  std::array<std::u16string, std::size(kStartValueEdits)> StartTexts;
  int PlottedItem = static_cast<int>(kFirstPlotted);  // DiagrammRadioGroup's ItemIndex
  int WindowWidth = dimensions::kClientWidth;         // the window's outer width
  // A zone a front end gives itself (the companion's --zone) in place of
  // the one the switch draws; friction then acts inside it.
  std::optional<FrictionZone> GivenZone;

  // "Startwerte vorgeben" ticked, with these values in the spin edits.
  void GiveStart(const StartValues& start);
};

// The pictures a session shows, in the order the page's API numbers them.
enum class SessionPicture { Spielfeld, Diagramm };

// One session of the program: the run, its pace, the one generator, the
// controls as last reported, the picture a menu was opened on and the CSV
// form offered. The window, the page and the companion each hold one and
// turn their events into these calls; the handlers bear the names the
// window's form gives them.
class Session {
 public:
  // A recording capacity of 0 records nothing.
  explicit Session(std::uint64_t recordingCapacity = RunRecording::kOneDayOfTicks) : Run(recordingCapacity) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  RunState Run;
  RunPace Pace;
  RandomGenerator Generator;
  SessionSettings Settings;

  // A control's new state, by its name in the layout: a slider's level, a
  // check box, a spin edit's text. False, and nothing changed, for a name of
  // no such control or a level beyond the slider's range.
  bool ReportLevel(std::string_view trackBar, int level);
  bool ReportSwitch(std::string_view checkBox, bool on);
  bool ReportText(std::string_view spinEdit, std::u16string_view text);

  // The new runs draw from `random` from now on (a test's scripted source);
  // by default from Generator.
  void DrawFrom(RandomSource& random) { random_ = &random; }

  // Seeds Generator; without a seed, from the clock.
  void Seed(std::optional<std::uint64_t> seed);
  // Seeds Generator from a seed as the teacher typed it (ParseSeed). When
  // the text is none, an empty one too, seeds from the clock and returns
  // SeedRefusal's message for the seed given by `name`, "" otherwise.
  std::string SeedFromText(std::string_view name, std::string_view text, Language language);

  // The handlers.
  void FormCreate();
  void StartButtonClick();
  // The selector's item is `item` now; the diagram starts again.
  void DiagrammRadioGroupClick(int item);
  void FlugTimerTimer();
  // `count` ticks in a row, for a front end that looks at the pictures only
  // after the last (RunState::Ticks); `afterTick(n)` after the n-th.
  void FlugTimerTicks(std::uint64_t count, const std::function<void(std::uint64_t)>& afterTick = {});
  // The tick plots through the run; this is the same step on its own.
  void DiagrammZeichnen();

  // A pace command, and the tick it asks for: true when a tick ran.
  bool ApplyPace(PaceCommand command, bool repeatedByHeldKey = false);
  // The timer's interval in milliseconds; 0 while it does not run.
  int TimerInterval() const { return Pace.TimerRuns() ? Pace.TimerMilliseconds() : 0; }

  // The settings of a new run and of a tick, from the controls as reported.
  NewRunSettings NewRun() const;
  StepSettings Step() const;
  std::optional<Quantity> Plotted() const { return QuantityAtItem(Settings.PlottedItem); }

  Picture& PictureOf(SessionPicture which) { return which == SessionPicture::Spielfeld ? Run.Spielfeld : Run.Diagramm; }

  // A picture's menu opens: what it copies or saves is the picture of this
  // moment, while the run goes on. A picture without a bitmap yet has none.
  void OpenMenu(SessionPicture which);
  void CloseMenu() { menuPicture_.reset(); }
  // The picture the open menu was opened on; with no menu open, the
  // picture now.
  const Bitmap* MenuPicture(SessionPicture which);
  // What the diagram's curve showed at the same moment, for its annotated
  // picture; none for the field.
  std::optional<DiagramCurve> MenuCurve(SessionPicture which) const;

  // The CSV form offered first: the one a spreadsheet reads as numbers
  // where the decimal mark is `decimalMark`, as the front end's locale has
  // it.
  void OfferCsvFormFor(char32_t decimalMark) { OfferedCsvForm = CsvFormForDecimalMark(decimalMark); }
  CsvForm OfferedCsvForm = CsvForm::Plain;

 private:
  std::optional<DiagramCurve> CurveNow(SessionPicture which) const;

  RandomSource* random_ = &Generator;
  struct MenuSnapshot {
    SessionPicture Of;
    Bitmap Pixels;
    std::optional<DiagramCurve> Curve;
  };
  std::optional<MenuSnapshot> menuPicture_;
};
