#include "app/window_placement.h"

#include "app/frame_extents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// The start of an extent of `length` placed as near `wanted` as possible
// within first .. first + room - 1.
int PlaceWithin(int wanted, int length, int first, int room) {
  const int last = first + room - length;
  if (last < first) return first;
  return std::clamp(wanted, first, last);
}

}  // namespace

QPoint WindowPosition(QSize outerSize, QRect available, QPoint wanted) {
  if (available.isEmpty()) return wanted;
  return {PlaceWithin(wanted.x(), outerSize.width(), available.left(), available.width()),
          PlaceWithin(wanted.y(), outerSize.height(), available.top(), available.height())};
}

WindowPlacer::WindowPlacer(QWidget& window, QPoint wanted) : QObject(&window), window_(window), wanted_(wanted) {
  window_.installEventFilter(this);
}

QScreen* WindowPlacer::Screen() const {
  QScreen* screen = QGuiApplication::screenAt(wanted_);
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QSize WindowPlacer::Outer() const {
  // Until the toolkit has learnt the frame, the one told ahead stands in.
  if (frameAhead_ && window_.frameGeometry() == window_.geometry())
    return window_.geometry().marginsAdded(*frameAhead_).size();
  // The native window's frame is reckoned at the factor now; the widget's
  // keeps the margins it learnt at the factor before a zoom.
  if (const QWindow* native = window_.windowHandle()) return native->frameGeometry().size();
  return window_.frameGeometry().size();
}

WindowPlacer::Basis WindowPlacer::Now() const {
  const QScreen* screen = Screen();
  if (screen == nullptr) return {Outer(), QRect(), 0};
  return {Outer(), screen->availableGeometry(), screen->devicePixelRatio()};
}

void WindowPlacer::Place() {
  QWindow* native = window_.windowHandle();
  // Asked once the native window exists and before it is mapped, as the
  // window manager places a new window at the position it is given then.
  if (!askedFrame_ && !mapped_ && native != nullptr) {
    askedFrame_ = true;
    frameAhead_ = FrameExtentsBeforeMapping(*native);
  }
  if (!mapped_ || native == nullptr) {
    placedFor_ = Now();
    window_.move(WindowPosition(placedFor_.Outer, placedFor_.Available, wanted_));
    return;
  }
  // Through a zoom the widget keeps the frame it learnt at the factor
  // before, and back from full screen it has none until the window manager
  // frames the window again; a move by the frame's corner would put the
  // window off by the difference. The native window's frame is reckoned at
  // the factor now, so the window goes by its own corner.
  const QMargins frame = native->frameMargins();
  // Not framed again yet: the frame's arrival moves the window and asks
  // again.
  if (frame.isNull() && frameAhead_ && !frameAhead_->isNull()) return;
  placedFor_ = Now();
  native->setPosition(WindowPosition(placedFor_.Outer, placedFor_.Available, wanted_) +
                      QPoint(frame.left(), frame.top()));
}

void WindowPlacer::PlaceIfChanged() {
  // A window the user has taken to another screen stays there; a full-screen
  // one is where the screen is.
  if (!window_.isVisible() || window_.isFullScreen() || window_.screen() != Screen() || Now() == placedFor_) return;
  Place();
}

void WindowPlacer::WatchScreen() {
  QWindow* native = window_.windowHandle();
  if (native == nullptr) return;
  if (!watching_) {
    watching_ = true;
    // The frame may come with the first exposure rather than with a move.
    native->installEventFilter(this);
    connect(native, &QWindow::screenChanged, this, [this] {
      WatchScreen();
      PlaceIfChanged();
    });
  }
  disconnect(available_);
  disconnect(dots_);
  if (QScreen* screen = native->screen()) {
    available_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { PlaceIfChanged(); });
    dots_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { PlaceIfChanged(); });
  }
}

bool WindowPlacer::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      WatchScreen();
      break;
    case QEvent::Expose:
      // Mapped: the window manager has framed and placed the window. A
      // move asked for before may have been undone by its own placement
      // without word to the toolkit, so the first exposure places again.
      if (!mapped_ && window_.windowHandle() != nullptr && window_.windowHandle()->isExposed()) {
        mapped_ = true;
        Place();
      } else {
        PlaceIfChanged();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
      if (mapped_) PlaceIfChanged();
      break;
    default:
      break;
  }
  return false;
}
