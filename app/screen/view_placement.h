#pragma once

#include <QPoint>
#include <QRect>

#include "canvas/device_pixels.h"

class QWidget;

// Where a view's pixels lie among its window's device pixels.
struct ViewPlacement {
  QPoint Origin;  // the view's pixel (0, 0) in window pixels
  double Scale = 1;

  static ViewPlacement Of(const QWidget& view);
  // The device pixels of a rectangle of the view's pixels.
  device_pixels::Rect DeviceRect(const QRect& rect) const;
  friend bool operator==(const ViewPlacement&, const ViewPlacement&) = default;
};
