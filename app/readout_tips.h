#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "diagram/quantity.h"

class PictureView;
class RunState;
class TTrackBar;

// The numbers behind the pictures, as tooltips: over the field the point's
// x and y, over the diagram the tick, the time and the plotted quantity's
// value of that column. The texts come from the core (output/readout.h).
class PictureToolTips : public QObject {
  Q_OBJECT

 public:
  // `plotted` says what the diagram plots now.
  PictureToolTips(PictureView* field, PictureView* diagram, const RunState& run,
                  std::function<std::optional<Quantity>()> plotted);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PictureView* field_;
  PictureView* diagram_;
  const RunState& run_;
  std::function<std::optional<Quantity>()> plotted_;
};

// Each slider's level and what it does to the motion, as its tooltip and as
// the description a screen reader reads after its name and value, kept up
// to date as it moves.
void DescribeLevels(TTrackBar* gravitation, TTrackBar* reibung);
