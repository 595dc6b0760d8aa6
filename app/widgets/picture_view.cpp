#include "app/widgets/picture_view.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include "app/screen/qt_paint_output.h"

PictureView::PictureView(::Picture& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  // paintEvent covers every pixel, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureView::~PictureView() = default;

::Picture& PictureView::Picture() {
  picture_.SetSize(width(), height());
  return picture_;
}

ScreenOutput& PictureView::OutputForWindow() {
  const QWindow* native = window()->windowHandle();
  const QPlatformWindow* handle = native != nullptr ? native->handle() : nullptr;
  // A new native window needs a new way there.
  if (!output_ || handle != outputFor_) {
    // The old output is destroyed before its replacement is made, so the two never coexist on this
    // widget.
    output_.reset();
    outputFor_ = handle;
    output_ = handle != nullptr ? MakeScreenOutput(*this, picture_) : std::make_unique<QtPaintOutput>(*this);
  }
  return *output_;
}

void PictureView::RepaintMarked() {
  const PixelRect marked = picture_.TakeDirty();
  if (marked.Empty() || picture_.Bitmap() == nullptr) return;
  const QRect rect(marked.Left, marked.Top, marked.Right - marked.Left, marked.Bottom - marked.Top);
  if (!isVisible()) {
    update(rect);
    return;
  }
  OutputForWindow().Show(rect);
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRegion background = event->region();
  if (const ::Bitmap* bitmap = picture_.Bitmap()) {
    PaintPicture(painter, *this, *bitmap, event->region());
    // Only what lies outside the bitmap is left to fill: a bitmap 100 wide in a view 120 wide
    // leaves a strip of 20 at the right.
    background -= QRect(0, 0, bitmap->Width(), bitmap->Height());
  }
  for (const QRect& rect : background) painter.fillRect(rect, palette().color(QPalette::Window));
}

void PictureView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // A screen reader keeps what it last read of a description until it hears
  // of a change; told now, just before the focus moves here, it reads the
  // numbers of this moment.
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}
