#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "common/language.h"
#include "diagram/quantity.h"

class Announcer;
class PictureView;
class RunPace;
class RunState;
class TTrackBar;

// The run as a screen reader hears it: the pictures' descriptions with the
// numbers of the moment, Return or Enter on a focused picture to hear them
// now (the ball's place and speed, the diagram's newest value), and each
// slider's move as its level and what it does. The texts come from the core
// (output/screen_reader_texts.h); the pace and "NeuStart" announce
// themselves.
class SpokenRun : public QObject {
  Q_OBJECT

 public:
  // `plotted` says what the diagram plots now.
  SpokenRun(PictureView& field, PictureView& diagram, const RunState& run, const RunPace& pace,
            std::function<std::optional<Quantity>()> plotted, Announcer& announcer);

  // Each move of the slider is said as its level's meaning
  // (output/readout.h), as the slider's description says it.
  void AnnounceLevels(TTrackBar& slider, std::string (*meaning)(int, Language));

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PictureView& field_;
  PictureView& diagram_;
  const RunState& run_;
  std::function<std::optional<Quantity>()> plotted_;
  Announcer& announcer_;
};
