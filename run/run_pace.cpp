#include "run/run_pace.h"

#include "common/layout.h"

bool RunPace::Apply(PaceCommand command, bool repeatedByHeldKey) {
  if (Ignores(command, repeatedByHeldKey)) return false;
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

std::string RunPace::StateWords(std::string_view paused) const {
  std::string words;
  if (paused_) words = paused;
  if (paused_ && slowMotion_) words += ", ";
  if (slowMotion_) words += kSlowMotionEntry;
  return words;
}

std::string RunPace::Title() const {
  std::string title(layout::kCaption);
  if (const std::string words = StateWords("angehalten"); !words.empty()) title += " – " + words;
  return title;
}

std::string PaceKeysHint() {
  std::string hint;
  for (const PaceKey& key : kPaceKeys) {
    if (!hint.empty()) hint += ", ";
    hint += std::string(key.HintName) + ": Alt+" + key.AltLetter;
  }
  hint += " (am Mac mit der Wahltaste ⌥ statt Alt); auf einem angeklickten Bild auch ";
  for (const PicturePaceKey& key : kPicturePaceKeys) {
    if (&key != &kPicturePaceKeys[0]) hint += " und ";
    hint += key.HintName;
  }
  return hint += ", und im Kontextmenü der Bilder.";
}
