/*
 * Turns the reports and events of a front end into changes of the settings and calls on the run.
 * Reports only store what a control shows; a handler then builds a fresh NewRunSettings or
 * StepSettings from that store and hands it to the run, so a report must come before the handler
 * meant to see it. An open menu keeps its own copy of a picture, apart from the run that goes on
 * drawing.
 */
#include "session/session.h"

#include "common/layout.h"
#include "diagram/time_diagram.h"
#include "session/seed.h"
#include "session/spin_edit_rules.h"

namespace {

constexpr layout::NumberRange kGravity = layout::Numbers("GravitationTrackBar");
constexpr layout::NumberRange kFriction = layout::Numbers("ReibungTrackBar");
// The ranges of the edits of kStartValueEdits, in their order.
constexpr std::array<layout::NumberRange, std::size(kStartValueEdits)> kStartRanges = [] {
  std::array<layout::NumberRange, std::size(kStartValueEdits)> ranges{};
  // Index i means the same edit here, in kStartValueEdits and in StartTexts; NewRun relies on that
  // to pair each text with its minimum.
  for (std::size_t i = 0; i < ranges.size(); ++i) ranges[i] = layout::Numbers(kStartValueEdits[i]);
  return ranges;
}();

}  // namespace

SessionSettings::SessionSettings() {
  for (std::size_t i = 0; i < StartTexts.size(); ++i) StartTexts[i] = SpinEditText(kStartRanges[i].Initial);
}

void SessionSettings::GiveStart(const StartValues& start) {
  GivenStart = true;
  // The order X, Y, Vx, Vy must match kStartValueEdits. The numbers are stored as text because
  // NewRun parses them back like typed input.
  StartTexts = {SpinEditText(start.X), SpinEditText(start.Y), SpinEditText(start.Vx), SpinEditText(start.Vy)};
}

void Session::Seed(std::optional<std::uint64_t> seed) {
  if (seed) {
    Generator = RandomGenerator(*seed);
  } else {
    Generator.Randomize();
  }
}

bool Session::ReportLevel(std::string_view trackBar, int level) {
  const bool gravity = trackBar == kGravity.Name;
  if (!gravity && trackBar != kFriction.Name) return false;
  const layout::NumberRange& range = gravity ? kGravity : kFriction;
  // Checked before the cast to a byte, where a level of 256 would wrap to 0.
  if (level < range.Min || level > range.Max) return false;
  std::uint8_t* setting = gravity ? &Settings.GravityLevel : &Settings.FrictionLevel;
  *setting = static_cast<std::uint8_t>(level);
  return true;
}

bool Session::ReportSwitch(std::string_view checkBox, bool on) {
  bool* setting = checkBox == "ReibungsrechteckCheckBox" ? &Settings.ZoneSwitch
                  : checkBox == "VorgabeCheckBox"        ? &Settings.GivenStart
                                                         : nullptr;
  if (setting == nullptr) return false;
  *setting = on;
  return true;
}

bool Session::ReportText(std::string_view spinEdit, std::u16string_view text) {
  for (std::size_t i = 0; i < std::size(kStartValueEdits); ++i) {
    if (kStartValueEdits[i] != spinEdit) continue;
    Settings.StartTexts[i] = std::u16string(text);
    return true;
  }
  return false;
}

std::string Session::SeedFromText(std::string_view name, std::string_view text, Language language) {
  const std::optional<std::uint64_t> seed = ParseSeed(text);
  // Runs for a refused text too: the empty optional leads Seed to Randomize, so the generator is
  // reseeded either way.
  Seed(seed);
  return seed ? std::string() : SeedRefusal(name, text, language);
}

NewRunSettings Session::NewRun() const {
  NewRunSettings settings;
  // With the switch off the texts are not read at all, and settings.GivenStart stays as
  // NewRunSettings initialises it.
  if (Settings.GivenStart) {
    std::array<int, std::size(kStartValueEdits)> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = SpinEditValue(Settings.StartTexts[i], kStartRanges[i].Min);
    settings.GivenStart = StartValues{values[0], values[1], values[2], values[3]};
  }
  settings.ZoneSwitch = Settings.ZoneSwitch;
  settings.GivenZone = Settings.GivenZone;
  settings.WindowWidth = Settings.WindowWidth;
  return settings;
}

StepSettings Session::Step() const { return {Settings.GravityLevel, Settings.FrictionLevel, Settings.ZoneSwitch}; }

void Session::FormCreate() { Run.StartNewRun(NewRun(), *random_); }

void Session::StartButtonClick() { Run.NeuStart(NewRun(), *random_); }

void Session::DiagrammRadioGroupClick(int item) {
  Settings.PlottedItem = item;
  Run.RequestDiagramRestart(Settings.WindowWidth);
}

void Session::FlugTimerTimer() { Run.Tick(Step(), Plotted()); }

void Session::FlugTimerTicks(std::uint64_t count, const std::function<void(std::uint64_t)>& afterTick) {
  // Step() is evaluated once for the whole batch, so a level changed from within afterTick counts
  // only from the next call.
  Run.Ticks(Step(), Plotted(), count, afterTick);
}

// The leading :: reaches the free function; without it the name would find this member, which
// takes no arguments.
void Session::DiagrammZeichnen() {
  ::DiagrammZeichnen(Run.Diagramm, Run.DiagrammX, Plotted(), Run.Ball, Run.Spielfeld.Width(), Run.Spielfeld.Height());
}

bool Session::ApplyPace(PaceCommand command, bool repeatedByHeldKey) {
  if (!Pace.Apply(command, repeatedByHeldKey)) return false;
  FlugTimerTimer();
  return true;
}

void Session::OpenMenu(SessionPicture which) {
  // Cleared first, so that a picture without a bitmap does not leave the snapshot of an earlier
  // menu behind.
  menuPicture_.reset();
  if (const Bitmap* bitmap = PictureOf(which).Bitmap()) menuPicture_ = MenuSnapshot{which, *bitmap, CurveNow(which)};
}

std::optional<DiagramCurve> Session::MenuCurve(SessionPicture which) const {
  if (menuPicture_ && menuPicture_->Of == which) return menuPicture_->Curve;
  return CurveNow(which);
}

std::optional<DiagramCurve> Session::CurveNow(SessionPicture which) const {
  if (which != SessionPicture::Diagramm) return std::nullopt;
  return DiagramCurveOf(Run);
}

const Bitmap* Session::MenuPicture(SessionPicture which) {
  // This pointer leads into the snapshot and dangles once CloseMenu or another OpenMenu resets it.
  if (menuPicture_ && menuPicture_->Of == which) return &menuPicture_->Pixels;
  return PictureOf(which).Bitmap();
}
