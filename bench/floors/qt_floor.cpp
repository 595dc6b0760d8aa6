// The Qt floor: the least a Qt Widgets program does for what Spielfeld shows
// per tick, two small update()s every 50 ms, painted by Qt's backing store.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "floor_scene.h"

namespace {

using namespace floor_scene;

class FloorWidget : public QWidget {
 public:
  FloorWidget() {
    setWindowTitle(QStringLiteral("Qt floor"));
    setFixedSize(kClientWidth, kClientHeight);
    // Qt then leaves out erasing the background, so paintEvent has to cover every pixel it is
    // asked for; its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTimerMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] {
      // Taken before Advance, so that the united rectangle covers the old and the new ball. A
      // diagonal step of 2 pixels makes it 47 x 47.
      const QRect before = BallRect();
      state_.Advance();
      update(BallRect().united(before));
      update(kDiagramLeft + state_.diagramColumn, kDiagramTop, 1, kDiagramHeight);
    });
    timer_.start();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // The calls below describe the whole window on every event; the clip confines the painting to
    // the parts that were marked by update().
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), QColor(0xEF, 0xEF, 0xEF));
    painter.fillRect(kFieldLeft, kFieldTop, kFieldWidth, kFieldHeight, Qt::black);
    painter.fillRect(kFieldLeft + 1, kFieldTop + 1, kFieldWidth - 2, kFieldHeight - 2, Qt::white);
    painter.fillRect(kDiagramLeft + 1, kDiagramTop, kDiagramWidth - 1, kDiagramHeight, Qt::white);
    painter.fillRect(kDiagramLeft + 1, kDiagramTop + 100, state_.diagramColumn + 1, 1, Qt::black);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::red);
    // The 2-pixel pen straddles the rectangle's edge, one pixel to each side, so 38 becomes a disc
    // 40 across.
    painter.drawEllipse(QRect(state_.ballLeft + 3, state_.ballTop + 3, 38, 38));
  }

 private:
  QRect BallRect() const { return QRect(state_.ballLeft, state_.ballTop, kBallBox, kBallBox); }

  State state_;
  QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Declared after the application, which must exist before any widget and outlive it.
  FloorWidget widget;
  widget.show();
  return application.exec();
}
