#pragma once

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

  // Schedules a repaint of exactly what was drawn since the last call.
  void RepaintMarked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ::Picture picture_;
};
