#include "app/picture_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

PictureView::PictureView(QWidget* parent) : QWidget(parent), picture_(0, 0) {
  // paintEvent covers every pixel, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

::Picture& PictureView::Picture() {
  picture_.SetSize(width(), height());
  return picture_;
}

void PictureView::RepaintMarked() {
  const PixelRect marked = picture_.TakeDirty();
  const ::Bitmap* bitmap = picture_.Bitmap();
  if (marked.Empty() || bitmap == nullptr) return;
  if (shown_.isNull()) shown_ = QImage(bitmap->Width(), bitmap->Height(), QImage::Format_RGB32);

  // $00BBGGRR to 0xFFRRGGBB, only for the marked rows and columns.
  for (std::int32_t y = marked.Top; y < marked.Bottom; ++y) {
    const TColor* from = bitmap->Data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap->Width());
    auto* to = reinterpret_cast<QRgb*>(shown_.scanLine(y));
    for (std::int32_t x = marked.Left; x < marked.Right; ++x) {
      const TColor c = from[x];
      to[x] = qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    }
  }
  update(QRect(marked.Left, marked.Top, marked.Right - marked.Left, marked.Bottom - marked.Top));
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Pixels stay pixels when the screen scales the window.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  QRegion background = event->region();
  if (!shown_.isNull()) {
    for (const QRect& rect : event->region()) painter.drawImage(rect.topLeft(), shown_, rect);
    background -= shown_.rect();
  }
  for (const QRect& rect : background) painter.fillRect(rect, palette().color(QPalette::Window));
}
