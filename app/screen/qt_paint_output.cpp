/*
 * Paints a picture by way of Qt. Show merely schedules a repaint, while PaintPicture draws with
 * the painter it is given, converting the region strip by strip into one reused buffer.
 */
#include "app/screen/qt_paint_output.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/screen/view_placement.h"
#include "canvas/bitmap.h"

namespace {

// Dozens of rows at once, so that a repaint of a whole picture takes few
// drawings; the buffer stays small whatever the scale factor.
constexpr std::size_t kStripBytes = 256 * 1024;

}  // namespace

void QtPaintOutput::Show(const QRect& rect) { view_.update(rect); }

void PaintPicture(QPainter& painter, const QWidget& view, const Bitmap& bitmap, const QRegion& region) {
  const ViewPlacement placement = ViewPlacement::Of(view);
  std::vector<std::uint32_t> rows;
  const QRegion shown = region & QRect(0, 0, bitmap.Width(), bitmap.Height());
  for (const QRect& rect : shown) {
    // With no upper limit on bytes, each strip holds whole window rows. At scale 1.5 an area 800
    // device pixels wide counts 6400 bytes per window row, so 256 KiB take 40 of them.
    device_pixels::ForEachStrip(
        placement.DeviceRect(rect), placement.Scale, kStripBytes, std::numeric_limits<std::size_t>::max(),
        [&](const device_pixels::Rect& strip) {
          rows.resize(static_cast<std::size_t>(strip.Width()) * static_cast<std::size_t>(strip.Height()));
          device_pixels::Render(bitmap, placement.Origin.x(), placement.Origin.y(), placement.Scale, strip,
                                rows.data());
          // The image borrows the buffer without copying it, so it must not outlive this call: the
          // next strip overwrites the same memory.
          QImage image(reinterpret_cast<const uchar*>(rows.data()), strip.Width(), strip.Height(), strip.Width() * 4,
                       QImage::Format_RGB32);
          image.setDevicePixelRatio(placement.Scale);
          painter.drawImage(QPointF(strip.Left / placement.Scale - placement.Origin.x(),
                                    strip.Top / placement.Scale - placement.Origin.y()),
                            image);
        });
  }
}
