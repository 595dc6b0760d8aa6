/*
 * Switches two independent flags, paused and slow motion, and words the result. Apply changes
 * them, and its return value asks the caller for a tick; Title, through StateWords, and PauseEntry
 * only read them, so they show a command once Apply has run.
 */
#include "run/run_pace.h"

#include "common/english.h"

bool RunPace::Apply(PaceCommand command, bool repeatedByHeldKey) {
  if (Ignores(command, repeatedByHeldKey)) return false;
  switch (command) {
    case PaceCommand::PauseOrResume:
      // slowMotion_ is left as it is, so a run paused in slow motion resumes in slow motion.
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

std::string_view RunPace::PauseEntry(Language language) const {
  return Localized(paused_ ? texts::kResumeEntry : texts::kPauseEntry, language);
}

std::string PaceKeysHint(Language language) {
  const auto say = [language](std::string_view german) { return std::string(Localized(german, language)); };
  std::string hint;
  for (const PaceKey& key : kPaceKeys) {
    if (!hint.empty()) hint += ", ";
    hint += say(key.HintName) + ": Alt+" + key.AltLetter;
  }
  hint += say(texts::kKeysOnAMac);
  for (const PicturePaceKey& key : kPicturePaceKeys) {
    // The address tells the first entry apart; hint is no longer empty here, so the test used for
    // the commas would not work.
    if (&key != &kPicturePaceKeys[0]) hint += say(texts::kKeysAnd);
    hint += say(key.HintName);
  }
  return hint += say(texts::kKeysInTheMenu);
}
