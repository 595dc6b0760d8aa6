#include "app/window_zoom.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/program_language.h"
#include "app/start_zoom.h"
#include "canvas/screen_fit.h"
#include "common/dimensions.h"
#include "common/texts.h"

int ZoomStepAbove(int percent) {
  const auto* above = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return above != std::end(kZoomSteps) ? *above : percent;
}

int ZoomStepBelow(int percent) {
  const auto* below = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), percent);
  return below != std::begin(kZoomSteps) ? *std::prev(below) : percent;
}

WindowZoom::WindowZoom(QWidget& window, int startPercent)
    : QObject(&window), window_(window), startPercent_(startPercent), percent_(startPercent) {
  if (QScreen* screen = Screen()) startFactor_ = QHighDpiScaling::factor(screen);
  LargerAction = MakeAction({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  LargerAction->setText(LocalText(texts::kZoomIn));
  connect(LargerAction, &QAction::triggered, this, [this] { SetPercent(ZoomStepAbove(percent_)); });
  SmallerAction = MakeAction({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  SmallerAction->setText(LocalText(texts::kZoomOut));
  connect(SmallerAction, &QAction::triggered, this, [this] { SetPercent(ZoomStepBelow(percent_)); });
  OriginalAction = MakeAction({QKeySequence(Qt::CTRL | Qt::Key_0)});
  OriginalAction->setText(LocalText(texts::kZoomOriginal));
  connect(OriginalAction, &QAction::triggered, this, [this] { SetPercent(kZoomSteps[0]); });
  FullScreenAction = MakeAction({QKeySequence(Qt::Key_F11)});
  FullScreenAction->setText(LocalText(texts::kFullScreen));
  FullScreenAction->setCheckable(true);
  connect(FullScreenAction, &QAction::triggered, this, [this] { SetFullScreen(!fullScreen_); });
  // Only in full screen, so that Esc reaches the controls and menus otherwise.
  leaveAction_ = MakeAction({QKeySequence(Qt::Key_Escape)});
  connect(leaveAction_, &QAction::triggered, this, [this] { SetFullScreen(false); });
  window_.installEventFilter(this);
  Show();
}

QAction* WindowZoom::MakeAction(const QList<QKeySequence>& keys) {
  auto* action = new QAction(this);
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window_.addAction(action);
  return action;
}

void WindowZoom::AddTo(QMenu& menu) {
  const QList<QAction*> entries = menu.actions();
  QAction* last = entries.isEmpty() ? nullptr : entries.last();
  menu.insertActions(last, {LargerAction, SmallerAction, OriginalAction, FullScreenAction});
  if (last != nullptr) menu.insertSeparator(last);
}

QScreen* WindowZoom::Screen() const {
  QScreen* screen = window_.screen();
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

void WindowZoom::SetPercent(int percent) {
  percent = std::clamp(percent, kZoomSteps[0], std::max(startPercent_, kZoomSteps[std::size(kZoomSteps) - 1]));
  if (percent == percent_ && !fullScreen_) return;
  percent_ = percent;
  if (fullScreen_) {
    SetFullScreen(false);
    return;
  }
  // Qt's Wayland windows keep their buffers' size through a new factor: a
  // new surface takes it whole. Elsewhere the native window stays.
  const bool anew = window_.isVisible() && QGuiApplication::platformName() == QLatin1String("wayland");
  if (anew) window_.hide();
  SetFactor(PercentFactor());
  if (anew) {
    window_.show();
  } else if (QWindow* native = window_.windowHandle()) {
    // Qt keeps the native window at its size in device pixels; it takes the
    // window's size in window pixels at the new factor only when told again.
    native->setGeometry(window_.geometry());
  }
  Show();
}

void WindowZoom::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  if (on) emit FullScreenEntered();
  fullScreen_ = on;
  shownFullScreen_ = false;
  // The window manager keeps the window's place and size from before full
  // screen and gives them back after it, in device pixels; Qt's factor
  // changes within the same turn of the event loop, before the window
  // manager's answer arrives, so the window takes its size in window pixels
  // at the factor that goes with it.
  if (on) {
    normalGeometry_ = window_.geometry();
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A window manager full-screens only a window that could be maximised.
    if (QWindow* native = window_.windowHandle()) native->setFlags(native->flags() | Qt::WindowMaximizeButtonHint);
    window_.showFullScreen();
    SetFactor(FitFactor());
  } else {
    window_.showNormal();
    if (QWindow* native = window_.windowHandle()) native->setFlags(native->flags() & ~Qt::WindowMaximizeButtonHint);
    MoveContentTo(QPoint(0, 0));
    SetFactor(PercentFactor());
    // Where and as big as before, in one request: a resize alone would
    // move the window to full screen's corner.
    window_.setGeometry(normalGeometry_);
    window_.setFixedSize(dimensions::kClientWidth, dimensions::kClientHeight);
  }
  Show();
}

double WindowZoom::PercentFactor() const { return startFactor_ * percent_ / startPercent_; }

double WindowZoom::FitFactor() const {
  const QScreen* screen = Screen();
  const QPlatformScreen* platform = screen != nullptr ? screen->handle() : nullptr;
  if (platform == nullptr) return startFactor_;
  // In device pixels; the platform's own factor (a Wayland output's scale)
  // comes on top of Qt's.
  const QSize device = platform->geometry().size() * platform->devicePixelRatio();
  return FitOnScreen(device.width(), device.height(), dimensions::kClientWidth, dimensions::kClientHeight).Scale /
         platform->devicePixelRatio();
}

void WindowZoom::SetFactor(double factor) {
  QScreen* screen = Screen();
  if (screen == nullptr) return;
  // Qt multiplies the screen's factor by the program's global one; the
  // product must be the factor itself, since the pictures' device pixels
  // tip over at exact halves.
  const double global = QtScaleFactorAtStart();
  double screenFactor = factor / global;
  for (int i = 0; i < 4 && global * screenFactor != factor; ++i)
    screenFactor = std::nextafter(screenFactor, global * screenFactor < factor ? factor * 2 : 0.0);
  QHighDpiScaling::setScreenFactor(screen, screenFactor);
  // Qt sizes the backing store anew for a new factor only where scaling
  // was on when it was made; told, it takes the new factor's device pixels.
  if (QBackingStore* store = window_.backingStore()) store->resize(window_.size());
}

void WindowZoom::MoveContentTo(QPoint origin) {
  const QPoint by = origin - origin_;
  if (by.isNull()) return;
  origin_ = origin;
  for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) child->move(child->pos() + by);
  }
}

void WindowZoom::Centre() {
  // On the way to the screen's size the window may be smaller for a moment.
  MoveContentTo(QPoint(std::max(0, (window_.width() - dimensions::kClientWidth) / 2),
                       std::max(0, (window_.height() - dimensions::kClientHeight) / 2)));
}

bool WindowZoom::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Resize && fullScreen_) {
    Centre();
    if (window_.isFullScreen() && window_.size() == Screen()->geometry().size()) shownFullScreen_ = true;
  }
  // Left by the window manager's own means. Only once it has shown the
  // window full screen: until then Qt may still report the state it had
  // before.
  if (event->type() == QEvent::WindowStateChange && fullScreen_ && shownFullScreen_ && !window_.isFullScreen())
    SetFullScreen(false);
  return false;
}

void WindowZoom::Show() {
  const bool normal = !fullScreen_;
  LargerAction->setEnabled(normal && ZoomStepAbove(percent_) != percent_);
  SmallerAction->setEnabled(normal && ZoomStepBelow(percent_) != percent_);
  OriginalAction->setEnabled(normal && percent_ != kZoomSteps[0]);
  FullScreenAction->setChecked(fullScreen_);
  leaveAction_->setEnabled(fullScreen_);
}
