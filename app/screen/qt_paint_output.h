#pragma once

#include <QRegion>

#include "app/screen/screen_output.h"

class Bitmap;
class QPainter;
class QWidget;

// Qt's own painting: the marked area is repainted into Qt's backing store
// when the event loop next runs, and Qt brings it to the screen. Every
// platform that no other output serves takes this way; the others leave to
// it the exposes and whatever they cannot show themselves.
class QtPaintOutput final : public ScreenOutput {
 public:
  explicit QtPaintOutput(QWidget& view) : view_(view) {}
  void Show(const QRect& rect) override;

 private:
  QWidget& view_;
};

// Paints `region` (the view's own pixels, within the bitmap) from the
// bitmap, converted in device pixels exactly as the other outputs put them,
// so that a repaint shows what they showed.
void PaintPicture(QPainter& painter, const QWidget& view, const Bitmap& bitmap, const QRegion& region);
