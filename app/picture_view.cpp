/*
 * Brings a picture's bitmap to the screen in device pixels along two paths. RepaintMarked puts
 * freshly drawn areas straight into the X11 window when it can, and paintEvent draws through Qt's
 * backing store for everything else. Both convert with device_pixels::Render from the same origin
 * and scale, so both yield the same pixels. Direct puts leave the backing store out of date, and
 * backingStoreBehind_ remembers this until one paint has covered the whole widget.
 */
#include "app/picture_view.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Enough rows for a ball at once, little enough to stay in the cache.
constexpr std::size_t kMaxRowBytes = 64 * 1024;

// 1.0 and 2.0 pass; 1.25 does not, as its floor is 1.
bool WholeFactor(double scale) { return scale == std::floor(scale); }

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent), picture_(0, 0) {
  // paintEvent covers every pixel, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureView::~PictureView() = default;

::Picture& PictureView::Picture() {
  // The size is matched on access, not in a resize handler, so until the next call paintEvent can
  // meet a bitmap smaller or larger than the widget.
  picture_.SetSize(width(), height());
  return picture_;
}

// Null until the native window exists, and on platforms other than xcb. A failed attempt is
// remembered as well, so RepaintMarked does not repeat it on each call; an output made for another
// window id is dropped and made anew.
X11ScreenPut* PictureView::ScreenPut() {
  const QWindow* native = window()->windowHandle();
  if (native == nullptr || native->handle() == nullptr) return nullptr;
  if (screenPut_ && screenPut_->Window() != native->winId()) {
    screenPut_.reset();
    triedScreenPut_ = false;
  }
  if (!triedScreenPut_) {
    triedScreenPut_ = true;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) screenPut_ = X11ScreenPut::For(*native);
    // A filter on the native window sees an expose before the window handles it, which eventFilter
    // relies on.
    if (screenPut_) window()->windowHandle()->installEventFilter(this);
  }
  return screenPut_.get();
}

// Right and bottom are exclusive, hence width() and height() instead of QRect::right(). At scale
// 1.5 the window column 3 gives device columns 5 to 6, and column 4 gives 6 to 8.
device_pixels::Rect PictureView::DeviceRect(const QRect& rect) const {
  const QPoint origin = mapTo(window(), rect.topLeft());
  return device_pixels::FromLogical(origin.x(), origin.y(), origin.x() + rect.width(), origin.y() + rect.height(),
                                    devicePixelRatioF());
}

void PictureView::RepaintMarked() {
  const PixelRect marked = picture_.TakeDirty();
  if (marked.Empty() || picture_.Bitmap() == nullptr) return;
  const QRect rect(marked.Left, marked.Top, marked.Right - marked.Left, marked.Bottom - marked.Top);

  X11ScreenPut* put = isVisible() ? ScreenPut() : nullptr;
  if (put == nullptr) {
    // At a fractional factor Qt's flush rounds an area's corner and its size
    // apart and may leave out a device row of it; one more pixel around
    // brings the whole area to the screen.
    update(WholeFactor(devicePixelRatioF()) ? rect : rect.adjusted(-1, -1, 1, 1));
    return;
  }
  // Nothing is put while the window is unexposed; the flag set below makes the next expose repaint
  // it.
  if (window()->windowHandle()->isExposed()) {
    PutToScreen(*put, visibleRegion() & rect);
    put->Flush();
  }
  backingStoreBehind_ = true;
}

void PictureView::PutToScreen(X11ScreenPut& put, const QRegion& region) {
  const ::Bitmap& bitmap = *picture_.Bitmap();
  const QPoint origin = mapTo(window(), QPoint(0, 0));
  const double scale = devicePixelRatioF();
  const std::size_t maxBytes = std::min(kMaxRowBytes, put.MaxBytes());
  for (const QRect& rect : region& QRect(0, 0, bitmap.Width(), bitmap.Height())) {
    const device_pixels::Rect area = DeviceRect(rect);
    if (area.Empty()) continue;
    // With a limit of 64 KiB, an area 800 device pixels wide needs 3200 bytes a row and goes out
    // 20 rows at a time. A row larger than the limit still goes alone.
    const int rowsAtOnce = std::max(1, static_cast<int>(maxBytes / (static_cast<std::size_t>(area.Width()) * 4)));
    for (int top = area.Top; top < area.Bottom; top += rowsAtOnce) {
      const device_pixels::Rect strip{area.Left, top, area.Right, std::min(area.Bottom, top + rowsAtOnce)};
      rows_.resize(static_cast<std::size_t>(strip.Width()) * static_cast<std::size_t>(strip.Height()));
      device_pixels::Render(bitmap, origin.x(), origin.y(), scale, strip, rows_.data());
      put.Put(strip.Left, strip.Top, strip.Width(), strip.Height(), rows_.data());
    }
  }
}

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == window()->windowHandle() && picture_.Bitmap() != nullptr) {
    // Repainted before Qt answers this expose from its backing store.
    if (backingStoreBehind_) update();
  }
  return QWidget::eventFilter(watched, event);
}

void PictureView::PaintBitmap(QPainter& painter, const QRect& rect) {
  // Converted here in device pixels, so that an expose paints exactly what
  // RepaintMarked puts to the screen.
  const double scale = devicePixelRatioF();
  const QPoint origin = mapTo(window(), QPoint(0, 0));
  const device_pixels::Rect area = DeviceRect(rect);
  if (area.Empty()) return;
  // Four bytes a pixel leave no padding between the image's rows, so Render can fill it with its
  // default stride.
  QImage image(area.Width(), area.Height(), QImage::Format_RGB32);
  device_pixels::Render(*picture_.Bitmap(), origin.x(), origin.y(), scale, area,
                        reinterpret_cast<std::uint32_t*>(image.bits()));
  // With the ratio set, one image pixel covers one device pixel. The position is turned back into
  // widget pixels: at scale 1.5 and origin 10, device column 15 is drawn at 0.
  image.setDevicePixelRatio(scale);
  painter.drawImage(QPointF(area.Left / scale - origin.x(), area.Top / scale - origin.y()), image);
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRegion background = event->region();
  if (const ::Bitmap* bitmap = picture_.Bitmap()) {
    const QRect bitmapRect(0, 0, bitmap->Width(), bitmap->Height());
    for (const QRect& rect : event->region() & bitmapRect) PaintBitmap(painter, rect);
    background -= bitmapRect;
  }
  for (const QRect& rect : background) painter.fillRect(rect, palette().color(QPalette::Window));
  // A partial paint leaves other areas of the backing store stale, so only a region covering the
  // whole widget clears the flag.
  if ((QRegion(rect()) - event->region()).isEmpty()) backingStoreBehind_ = false;
}
