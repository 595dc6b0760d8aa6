/*
 * Finds a view's offset in its window and its scale factor, and uses both to turn view rectangles
 * into device pixels.
 */
#include "app/screen/view_placement.h"

#include <QWidget>

ViewPlacement ViewPlacement::Of(const QWidget& view) {
  return {view.mapTo(view.window(), QPoint(0, 0)), view.devicePixelRatioF()};
}

device_pixels::Rect ViewPlacement::DeviceRect(const QRect& rect) const {
  const QPoint topLeft = Origin + rect.topLeft();
  return device_pixels::FromLogical(topLeft.x(), topLeft.y(), topLeft.x() + rect.width(), topLeft.y() + rect.height(),
                                    Scale);
}
