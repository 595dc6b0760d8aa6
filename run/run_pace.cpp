#include "run/run_pace.h"

#include "common/english.h"

bool RunPace::Apply(PaceCommand command, bool repeatedByHeldKey) {
  if (repeatedByHeldKey && !Repeats(command)) return false;
  switch (command) {
    case PaceCommand::PauseOrResume:
      paused_ = !paused_;
      return false;
    case PaceCommand::SingleStep:
      paused_ = true;
      return true;
    case PaceCommand::SlowMotion:
      slowMotion_ = !slowMotion_;
      return false;
  }
  return false;
}

std::string RunPace::StateWords(std::string_view paused, Language language) const {
  std::string words;
  if (paused_) words = Localized(paused, language);
  if (paused_ && slowMotion_) words += ", ";
  if (slowMotion_) words += Localized(kSlowMotionEntry, language);
  return words;
}

std::string RunPace::Title(Language language) const {
  std::string title(Localized(layout::kCaption, language));
  if (const std::string words = StateWords(texts::kPausedInTitle, language); !words.empty()) title += " – " + words;
  return title;
}

std::string RunPace::FieldDescription(Language language) const {
  // The state first, so that a screen reader says it before the rest.
  std::string description = StateWords(texts::kPausedInDescription, language);
  if (!description.empty()) description += ". ";
  return description += Localized(layout::Accessible("SpielfeldImage").Description, language);
}

std::string_view RunPace::PauseEntry(Language language) const {
  return Localized(paused_ ? texts::kResumeEntry : texts::kPauseEntry, language);
}
