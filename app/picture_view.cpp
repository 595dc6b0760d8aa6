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
  if (marked.Empty()) return;
  update(QRect(marked.Left, marked.Top, marked.Right - marked.Left, marked.Bottom - marked.Top));
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Pixels stay pixels when the screen scales the window.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

  QRegion background = event->region();
  if (const ::Bitmap* bitmap = picture_.Bitmap()) {
    // The bitmap's pixels are bytes R, G, B, 0 in rows without padding: the
    // image is a view on them, nothing is copied.
    const QImage image(reinterpret_cast<const uchar*>(bitmap->Data()), bitmap->Width(),
                       bitmap->Height(), static_cast<qsizetype>(bitmap->Width()) * 4,
                       QImage::Format_RGBX8888);
    // The whole image under the paint event's clip: Qt's raster engine takes a
    // 1 x 1 source rectangle as a plain colour with the unused fourth byte as
    // alpha, which would make a single updated pixel vanish.
    painter.drawImage(QPoint(0, 0), image);
    background -= image.rect();
  }
  for (const QRect& rect : background) painter.fillRect(rect, palette().color(QPalette::Window));
}
