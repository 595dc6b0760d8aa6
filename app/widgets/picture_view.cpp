#include "app/widgets/picture_view.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace {

// Enough rows for most of a ball at once; the buffer stays small whatever
// the scale factor.
constexpr std::size_t kMaxRowBytes = 16 * 1024;

}  // namespace

PictureView::PictureView(::Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // paintEvent covers every pixel, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureView::~PictureView() = default;

::Picture& PictureView::Picture() {
  picture_.SetSize(width(), height());
  return picture_;
}

X11ScreenPut* PictureView::ScreenPut() {
  QWindow* native = window()->windowHandle();
  if (native == nullptr || native->handle() == nullptr) return nullptr;
  // A new native window needs a new way there.
  if (native->handle() != screenPutFor_) {
    screenPutFor_ = native->handle();
    screenPut_.reset();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) screenPut_ = X11ScreenPut::For(*native);
    if (screenPut_) {
      native->installEventFilter(this);
      // Sent when the handlers are done, both pictures in one write.
      connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock, this,
              &PictureView::FlushScreen, Qt::UniqueConnection);
    }
  }
  return screenPut_.get();
}

void PictureView::FlushScreen() {
  if (!flushPending_ || !screenPut_) return;
  flushPending_ = false;
  screenPut_->Flush();
}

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
    update(rect);
    return;
  }
  if (window()->windowHandle()->isExposed()) {
    PutToScreen(*put, visibleRegion() & rect);
    flushPending_ = true;
  }
  backingStoreBehind_ = true;
}

template <typename Use>
void PictureView::RenderStrips(const QRect& rect, std::size_t targetBytes, std::size_t maxBytes, Use use) {
  const QPoint origin = mapTo(window(), QPoint(0, 0));
  device_pixels::ForEachStrip(
      DeviceRect(rect), devicePixelRatioF(), targetBytes, maxBytes, [&](const device_pixels::Rect& strip) {
        rows_.resize(static_cast<std::size_t>(strip.Width()) * static_cast<std::size_t>(strip.Height()));
        device_pixels::Render(*picture_.Bitmap(), origin.x(), origin.y(), devicePixelRatioF(), strip, rows_.data());
        use(strip, rows_.data());
      });
}

void PictureView::PutToScreen(X11ScreenPut& put, const QRegion& region) {
  const ::Bitmap& bitmap = *picture_.Bitmap();
  const QRegion shown = region & QRect(0, 0, bitmap.Width(), bitmap.Height());
  for (const QRect& rect : shown)
    RenderStrips(rect, std::min(kMaxRowBytes, put.MaxBytes()), put.MaxBytes(),
                 [&put](const device_pixels::Rect& strip, const std::uint32_t* pixels) {
                   put.Put(strip.Left, strip.Top, strip.Width(), strip.Height(), pixels);
                 });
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
  RenderStrips(rect, kMaxRowBytes, std::numeric_limits<std::size_t>::max(),
               [&](const device_pixels::Rect& strip, const std::uint32_t* pixels) {
                 QImage image(reinterpret_cast<const uchar*>(pixels), strip.Width(), strip.Height(), strip.Width() * 4,
                              QImage::Format_RGB32);
                 image.setDevicePixelRatio(scale);
                 painter.drawImage(QPointF(strip.Left / scale - origin.x(), strip.Top / scale - origin.y()), image);
               });
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRegion background = event->region();
  if (const ::Bitmap* bitmap = picture_.Bitmap()) {
    const QRect bitmapRect(0, 0, bitmap->Width(), bitmap->Height());
    for (const QRect& area : event->region() & bitmapRect) PaintBitmap(painter, area);
    background -= bitmapRect;
  }
  for (const QRect& rect : background) painter.fillRect(rect, palette().color(QPalette::Window));
  if ((QRegion(rect()) - event->region()).isEmpty()) backingStoreBehind_ = false;
}
