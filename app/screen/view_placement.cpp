#include "app/screen/view_placement.h"

#include <QWidget>
#include <QWindow>

ViewPlacement ViewPlacement::Of(const QWidget& view) {
  // The window's own factor, not the widget's: that one is rounded to 1/65536,
  // which at a fitted scale such as 1800 / 453 moves some edges by a pixel
  // against those Qt paints.
  const QWindow* native = view.window()->windowHandle();
  return {view.mapTo(view.window(), QPoint(0, 0)),
          native != nullptr ? native->devicePixelRatio() : view.devicePixelRatioF()};
}

device_pixels::Rect ViewPlacement::DeviceRect(const QRect& rect) const {
  const QPoint topLeft = Origin + rect.topLeft();
  return device_pixels::FromLogical(topLeft.x(), topLeft.y(), topLeft.x() + rect.width(), topLeft.y() + rect.height(),
                                    Scale);
}
