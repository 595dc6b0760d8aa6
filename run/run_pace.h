#pragma once

#include <string>
#include <string_view>

#include "common/language.h"
#include "common/texts.h"
#include "common/tick_length.h"

// What the teacher can do with the pace of a run.
enum class PaceCommand {
  PauseOrResume,  // "Anhalten" / "Weiter"
  SingleStep,     // "Einzelschritt": one tick, then paused
  SlowMotion,     // "Zeitlupe": a quarter of the speed, or back to normal
};

// Slow motion: a tick every 200 ms instead of every 50 ms.
inline constexpr int kSlowMotionTickMilliseconds = 4 * kTickMilliseconds;

// How a run goes on: running or paused, at normal speed or in slow motion.
// Only when the timer fires changes; a single step is the timer's own tick,
// so the motion, the pictures and the recording are the same at any pace.
// Each front end keeps one, drives its timer from it and shows its state in
// the words given here.
//
// "NeuStart" leaves the pace alone: a new run started while paused waits,
// its ball at the start, for "Weiter" or a single step.
class RunPace {
 public:
  bool Paused() const { return paused_; }
  bool SlowMotion() const { return slowMotion_; }

  // Carries out a command; true when the front end must now run one tick.
  // A single step is exactly one tick and leaves the run paused, so a step
  // of a running run stops it one tick on. A command repeated by a held key
  // counts only where Repeats says so.
  bool Apply(PaceCommand command, bool repeatedByHeldKey = false);
  // A held key steps again and again; it does not switch back and forth.
  static constexpr bool Repeats(PaceCommand command) { return command == PaceCommand::SingleStep; }

  // The timer: whether it fires, and how often.
  bool TimerRuns() const { return !paused_; }
  int TickMilliseconds() const { return slowMotion_ ? kSlowMotionTickMilliseconds : kTickMilliseconds; }

  // The state in words: the window's title ("Spielfeld – angehalten"), the
  // field's accessible description (the state first, then what the field
  // shows) and the text of the menu entry that pauses or resumes.
  std::string Title(Language language = Language::German) const;
  std::string FieldDescription(Language language = Language::German) const;
  std::string_view PauseEntry(Language language = Language::German) const;
  static constexpr std::string_view kStepEntry = texts::kStepEntry;
  static constexpr std::string_view kSlowMotionEntry = texts::kSlowMotionEntry;

 private:
  // `paused` (in the case its place needs), "Zeitlupe", both, or nothing
  // while running at normal speed.
  std::string StateWords(std::string_view paused, Language language) const;

  bool paused_ = false;
  bool slowMotion_ = false;
};
