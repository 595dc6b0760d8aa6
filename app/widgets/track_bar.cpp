#include "app/widgets/track_bar.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

TTrackBar::TTrackBar(int min, int max, int position, QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(min, max);
  setSingleStep(1);
  setPageStep(1);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  setValue(position);
  setFocusPolicy(Qt::StrongFocus);
}

void TTrackBar::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  if (!hasFocus()) return;
  // The style draws no focus mark on a slider; this frame shows which of
  // the two the arrow keys move, however the focus came.
  QStylePainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.backgroundColor = palette().color(QPalette::Window);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
