/*
 * Builds a slider that moves one level per step; setValue clamps, so the range comes first.
 */
#include "app/track_bar.h"

TTrackBar::TTrackBar(int min, int max, int position, QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(min, max);
  setSingleStep(1);
  setPageStep(1);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  setValue(position);
  setFocusPolicy(Qt::StrongFocus);
}
