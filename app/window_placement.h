#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <optional>

// Where a window of the given outer size opens: at `wanted` when it lies
// there wholly inside `available`, otherwise moved just far enough to lie
// inside it. A window wider or taller than the area keeps its left or top
// edge on the area's edge, so its title bar and first controls stay in view.
QPoint WindowPosition(QSize outerSize, QRect available, QPoint wanted);

// Keeps a top-level window at WindowPosition on the screen at `wanted`:
// placed when asked, and again whenever what the position depends on has
// changed since: the outer size (a window manager adds its frame only after
// mapping, and Qt may learn its size an event later than the move it
// caused), the screen's available area and its scale. A move by the user
// changes none of these, so after it the user decides where the window is;
// a window taken to another screen is left there. Where the window manager
// tells the frame before mapping, the first position already counts it in,
// so the window opens where it stays.
class WindowPlacer : public QObject {
 public:
  WindowPlacer(QWidget& window, QPoint wanted);

  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Basis {
    QSize Outer;
    QRect Available;
    qreal Scale = 0;
    bool operator==(const Basis&) const = default;
  };
  // The screen at `wanted`, or the primary one.
  QScreen* Screen() const;
  Basis Now() const;
  QSize Outer() const;
  void PlaceIfChanged();
  // The window's native window exists once it is shown; its screen may change.
  void WatchScreen();

  QWidget& window_;
  QPoint wanted_;
  Basis placedFor_;
  QMetaObject::Connection available_, dots_;
  std::optional<QMargins> frameAhead_;
  bool askedFrame_ = false;
  bool watching_ = false;
  bool mapped_ = false;
};
