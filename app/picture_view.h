#pragma once

#include <QImage>
#include <QWidget>

#include "canvas/picture.h"

// Shows a core picture's bitmap unscaled from the top-left corner. Until the
// picture's first drawing access, and wherever the bitmap does not reach, the
// window's background shows.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  // The picture, sized to this control at the moment of the call.
  ::Picture& Picture();
  const ::Picture& Picture() const { return picture_; }

  // Copies what was drawn since the last call to the screen image and
  // schedules a repaint of exactly that area.
  void RepaintMarked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ::Picture picture_;
  // What the screen shows: the bitmap as of the last RepaintMarked, in a
  // format with an opaque alpha byte so every paint path reads it right.
  QImage shown_;
};
