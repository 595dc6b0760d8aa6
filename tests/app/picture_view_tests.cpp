// What a picture view brings to the screen must be its bitmap, at the scale
// factor the test runs at (QT_SCALE_FACTOR), after any sequence of drawings
// and partial repaints: on the offscreen platform the "screen" is Qt's own
// backing store, so this covers the path every platform but xcb takes.

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

#include "app/widgets/picture_view.h"
#include "canvas/color.h"
#include "canvas/device_pixels.h"

namespace {

// Device pixels that differ between the screen and the bitmap scaled.
int StalePixels(const QImage& screen, const PictureView& view) {
  const double scale = view.devicePixelRatioF();
  const QPoint origin = view.mapTo(view.window(), QPoint(0, 0));
  const Bitmap& bitmap = *view.Picture().Bitmap();
  const device_pixels::Rect area = device_pixels::FromLogical(origin.x(), origin.y(), origin.x() + bitmap.Width(),
                                                              origin.y() + bitmap.Height(), scale);
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(area.Width()) * area.Height());
  device_pixels::Render(bitmap, origin.x(), origin.y(), scale, area, expected.data());
  int stale = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      stale += screen.pixel(x, y) != expected[static_cast<std::size_t>(y - area.Top) * area.Width() + (x - area.Left)];
  return stale;
}

}  // namespace

class PictureViewTests : public QObject {
  Q_OBJECT

 private slots:
  void devicePixelsPartitionTheScreen_data() {
    QTest::addColumn<double>("scale");
    for (const double s : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) QTest::addRow("%g", s) << s;
  }

  // Every device pixel belongs to exactly one window pixel, and every window
  // pixel owns at least one: nothing is left unpainted, nothing painted twice.
  void devicePixelsPartitionTheScreen() {
    QFETCH(double, scale);
    for (int logical = 0; logical < 700; ++logical) {
      const int first = device_pixels::Edge(logical, scale);
      const int end = device_pixels::Edge(logical + 1, scale);
      QVERIFY(end > first);
      for (int device = first; device < end; ++device) QCOMPARE(device_pixels::LogicalAt(device, scale), logical);
    }
  }

  // Colours arrive as the screen wants them, each from the pixel beneath.
  void renderConvertsAndPlaces() {
    Bitmap bitmap(3, 2, clWhite);
    bitmap.At(0, 0) = 0x0000FF;  // $00BBGGRR red
    bitmap.At(2, 1) = 0x123456;
    // The bitmap's (0, 0) lies at window pixel (5, 7); at scale 2 that is device (10, 14).
    const device_pixels::Rect area = device_pixels::FromLogical(5, 7, 8, 9, 2.0);
    QCOMPARE(area.Left, 10);
    QCOMPARE(area.Bottom, 18);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(area.Width()) * area.Height());
    device_pixels::Render(bitmap, 5, 7, 2.0, area, out.data());
    QCOMPARE(out[0], 0xFFFF0000u);
    QCOMPARE(out[1 * 6 + 1], 0xFFFF0000u);
    QCOMPARE(out[0 * 6 + 2], 0xFFFFFFFFu);
    QCOMPARE(out[3 * 6 + 5], 0xFF563412u);
  }

  void stripsEndOnWindowRows_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("targetBytes");
    QTest::addColumn<int>("maxBytes");
    for (const double s : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0})
      for (const int target : {1, 4000, 16 * 1024}) QTest::addRow("%g, %d bytes", s, target) << s << target << INT_MAX;
    // Not even one window row fits: only then may a strip end inside one.
    QTest::addRow("3, two device rows at most") << 3.0 << 16 * 1024 << 3000;
  }

  // A screen that has taken some strips of an area and not yet the rest must
  // show no window pixel half updated: each strip is whole window rows, as
  // many as the target allows, and strips tile the area.
  void stripsEndOnWindowRows() {
    QFETCH(double, scale);
    QFETCH(int, targetBytes);
    QFETCH(int, maxBytes);
    // Odd window pixels: at a fractional factor the rows differ in height.
    const device_pixels::Rect area = device_pixels::FromLogical(3, 5, 120, 91, scale);
    std::vector<device_pixels::Rect> strips;
    device_pixels::ForEachStrip(area, scale, static_cast<std::size_t>(targetBytes), static_cast<std::size_t>(maxBytes),
                                [&](const device_pixels::Rect& strip) { strips.push_back(strip); });
    const int rowBytes = area.Width() * 4;
    const bool rowFits = rowBytes * static_cast<int>(std::ceil(scale)) <= maxBytes;
    int top = area.Top;
    for (const device_pixels::Rect& strip : strips) {
      QCOMPARE(strip.Left, area.Left);
      QCOMPARE(strip.Right, area.Right);
      QCOMPARE(strip.Top, top);
      QVERIFY(strip.Bottom > strip.Top);
      const int bytes = strip.Height() * rowBytes;
      QVERIFY(bytes <= maxBytes);
      if (rowFits) {
        QVERIFY2(strip.Bottom == device_pixels::Edge(device_pixels::LogicalAt(strip.Bottom - 1, scale) + 1, scale),
                 "a window row is split between two strips");
        const bool oneRow =
            device_pixels::LogicalAt(strip.Top, scale) == device_pixels::LogicalAt(strip.Bottom - 1, scale);
        QVERIFY(bytes <= targetBytes || oneRow);
      }
      top = strip.Bottom;
    }
    QCOMPARE(top, area.Bottom);
  }

  // Many small drawings, each brought to the screen, and then a look at the
  // screen: at a fractional factor a repaint that misses the edge of its
  // area leaves slivers behind.
  void screenShowsTheBitmapAfterManyRepaints() {
    Picture picture(0, 0);  // outlives the view
    QWidget window;
    window.setFixedSize(120, 90);
    auto* view = new PictureView(picture, &window);
    view->setGeometry(3, 7, 101, 77);  // odd offsets: edges fall between device pixels
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    std::mt19937 random(12);
    std::uniform_int_distribution<int> coordinate(-5, 105);
    TCanvas& canvas = view->Picture().Canvas();
    canvas.Pen.Width = 2;
    canvas.Pen.Mode = pmNotXor;
    for (int step = 0; step < 60; ++step) {
      canvas.Brush.Color = step % 2 ? clRed : clBlack;
      const int x = coordinate(random), y = coordinate(random);
      canvas.Ellipse(x, y, x + 1 + step % 17, y + 1 + step % 13);
      view->RepaintMarked();
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    QTest::qWait(20);
    // The offscreen platform's screen is the backing store's image.
    QPaintDevice* device = window.backingStore()->paintDevice();
    QVERIFY(device->devType() == QInternal::Image);
    const QImage screen = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.width(), device_pixels::Edge(120, view->devicePixelRatioF()));
    QCOMPARE(StalePixels(screen, *view), 0);
  }
};

QTEST_MAIN(PictureViewTests)
#include "picture_view_tests.moc"
