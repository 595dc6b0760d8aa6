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

// The timer's interval at normal speed: as long as the model's tick, so that
// the ball moves in real time.
inline constexpr int kTimerMilliseconds = kTickMilliseconds;
// Slow motion: a tick every 200 ms instead of every 50 ms.
inline constexpr int kSlowMotionTimerMilliseconds = 4 * kTimerMilliseconds;

// The keys of the pace, for every front end and the page's hint. With Alt
// (Option on a Mac) wherever the focus is, J, K and L side by side: slower,
// pause, step. A held key repeats a command only where RunPace::Repeats
// says so.
struct PaceKey {
  PaceCommand Command;
  char AltLetter;             // A .. Z
  std::string_view HintName;  // the command, as the hint names it
};
inline constexpr PaceKey kPaceKeys[] = {
    {PaceCommand::PauseOrResume, 'K', texts::kPauseAndResumeKey},
    {PaceCommand::SingleStep, 'L', texts::kStepEntry},
    {PaceCommand::SlowMotion, 'J', texts::kSlowMotionEntry},
};

// On a focused picture without a modifier: Space pauses or resumes, Right
// steps.
enum class PictureKey { Space, Right };
struct PicturePaceKey {
  PictureKey Key;
  PaceCommand Command;
  std::string_view HintName;  // the key, as the hint names it
};
inline constexpr PicturePaceKey kPicturePaceKeys[] = {
    {PictureKey::Space, PaceCommand::PauseOrResume, texts::kSpaceKey},
    {PictureKey::Right, PaceCommand::SingleStep, texts::kRightKey},
};

// The keys in words, as the page tells them below the window: "Anhalten und
// Weiter: Alt+K, …; auf einem angeklickten Bild auch Leertaste und …, und
// im Kontextmenü der Bilder."
std::string PaceKeysHint(Language language = Language::German);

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
  // A command that Apply leaves without effect: one a held key repeats where
  // it must not.
  static constexpr bool Ignores(PaceCommand command, bool repeatedByHeldKey) {
    return repeatedByHeldKey && !Repeats(command);
  }

  // The timer: whether it fires, and how often.
  bool TimerRuns() const { return !paused_; }
  int TimerMilliseconds() const { return slowMotion_ ? kSlowMotionTimerMilliseconds : kTimerMilliseconds; }

  // The state in words: the window's title ("Spielfeld – angehalten"), the
  // start of the field's accessible description ("Angehalten, Zeitlupe", or
  // nothing while running at normal speed) and the text of the menu entry
  // that pauses or resumes.
  std::string Title(Language language = Language::German) const;
  std::string State(Language language = Language::German) const {
    return StateWords(texts::kPausedInDescription, language);
  }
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
