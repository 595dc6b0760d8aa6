#include "app/screen/x11_output.h"

#include <QAbstractEventDispatcher>
#include <QChildEvent>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "app/screen/view_placement.h"
#include "canvas/picture.h"

namespace {

// Enough rows for most of a ball in one request; the buffer stays small
// whatever the scale factor.
constexpr std::size_t kStripBytes = 16 * 1024;

}  // namespace

std::unique_ptr<X11Output> X11Output::For(QWidget& view, const Picture& picture) {
  QWindow* window = view.window()->windowHandle();
  if (window == nullptr) return nullptr;
  std::unique_ptr<X11ScreenPut> put = X11ScreenPut::For(*window);
  if (!put) return nullptr;
  return std::unique_ptr<X11Output>(new X11Output(view, picture, std::move(put)));
}

X11Output::X11Output(QWidget& view, const Picture& picture, std::unique_ptr<X11ScreenPut> put)
    : view_(view), picture_(picture), put_(std::move(put)) {
  view_.window()->windowHandle()->installEventFilter(this);
  // What hides part of the view can change only by a move, resize, show,
  // hide, restacking or new child of it, an ancestor or their siblings.
  for (QWidget* widget = &view_; widget != nullptr; widget = widget->parentWidget()) {
    widget->installEventFilter(this);
    if (QWidget* parent = widget->parentWidget())
      for (QObject* sibling : parent->children())
        if (sibling->isWidgetType()) sibling->installEventFilter(this);  // not the timer, whose every tick it would see
  }
  // Sent when the handlers are done, both pictures in one write.
  connect(QAbstractEventDispatcher::instance(view_.thread()), &QAbstractEventDispatcher::aboutToBlock, this,
          &X11Output::Flush);
}

void X11Output::Show(const QRect& rect) {
  if (view_.window()->windowHandle()->isExposed()) {
    if (!visibleKnown_) {
      visible_ = view_.visibleRegion();
      visibleKnown_ = true;
    }
    // The visible region's rectangles are disjoint, so are their pieces:
    // no region to build.
    const ViewPlacement placement = ViewPlacement::Of(view_);
    for (const QRect& part : visible_) Put(part & rect, placement);
    flushPending_ = true;
  }
  backingStoreBehind_ = true;
}

void X11Output::Put(const QRect& rect, const ViewPlacement& placement) {
  if (rect.isEmpty()) return;
  const Bitmap& bitmap = *picture_.Bitmap();
  device_pixels::ForEachStrip(
      placement.DeviceRect(rect), placement.Scale, std::min(kStripBytes, put_->MaxBytes()), put_->MaxBytes(),
      [&](const device_pixels::Rect& strip) {
        // Grown only: resizing down and up again would clear the rows each time.
        const std::size_t pixels = static_cast<std::size_t>(strip.Width()) * static_cast<std::size_t>(strip.Height());
        if (rows_.size() < pixels) rows_.resize(pixels);
        device_pixels::Render(bitmap, placement.Origin.x(), placement.Origin.y(), placement.Scale, strip, rows_.data());
        put_->Put(strip.Left, strip.Top, strip.Width(), strip.Height(), rows_.data());
      });
}

void X11Output::Flush() {
  if (!flushPending_) return;
  flushPending_ = false;
  put_->Flush();
}

bool X11Output::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
        child->installEventFilter(this);
      [[fallthrough]];
    case QEvent::ChildRemoved:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
      visibleKnown_ = false;
      break;
    default:
      break;
  }
  if (watched == &view_ && event->type() == QEvent::Paint) {
    // A paint of the whole view brings the backing store up to date.
    if ((QRegion(view_.rect()) - static_cast<QPaintEvent*>(event)->region()).isEmpty()) backingStoreBehind_ = false;
  } else if (event->type() == QEvent::Expose && backingStoreBehind_ && picture_.Bitmap() != nullptr) {
    // Repainted before Qt answers this expose from its backing store.
    view_.update();
  }
  return QObject::eventFilter(watched, event);
}
