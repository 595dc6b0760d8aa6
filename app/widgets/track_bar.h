#pragma once

#include <QSlider>

// A horizontal slider over whole levels with a tick mark at every level
// below the bar; arrow keys, Page keys and clicks beside the thumb all move
// it by one. While it has the focus a focus frame surrounds it.
class TTrackBar : public QSlider {
  Q_OBJECT

 public:
  TTrackBar(int min, int max, int position, QWidget* parent = nullptr);

  int Position() const { return value(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
