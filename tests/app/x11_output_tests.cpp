// The picture put straight to the X server stays off the widgets that lie
// over it, also after they have been moved, resized, shown or hidden.

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "app/screen/x11_output.h"
#include "app/widgets/picture_view.h"
#include "canvas/picture.h"

namespace {

constexpr QRgb kCoverColor = 0xFF2040A0;
constexpr QRgb kPictureColor = 0xFFFF0000;  // clRed

}  // namespace

class X11OutputTests : public QObject {
  Q_OBJECT

 private slots:
  void theViewIsPutOnlyWhereItShows();
};

void X11OutputTests::theViewIsPutOnlyWhereItShows() {
  Picture picture(0, 0);  // outlives the view
  QWidget window;
  window.setFixedSize(160, 120);
  auto* view = new PictureView(picture, &window);
  view->setGeometry(10, 10, 100, 80);
  auto* cover = new QWidget(&window);  // above the view, as the panel lies above the pictures
  cover->setAutoFillBackground(true);
  QPalette palette = cover->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(kCoverColor));
  cover->setPalette(palette);
  cover->setGeometry(60, 40, 30, 20);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // Each change is followed by a drawing of the whole picture put to the
  // screen; then the screen shows the cover where it lies and the picture
  // elsewhere.
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"shown", [] {}},
      {"moved", [cover] { cover->move(20, 15); }},
      {"resized", [cover] { cover->resize(50, 40); }},
      {"hidden", [cover] { cover->hide(); }},
      {"shown again", [cover] { cover->show(); }},
      {"raised over a new sibling",
       [&window, cover] {
         auto* under = new QWidget(&window);
         under->setGeometry(80, 60, 10, 10);
         under->show();
         under->lower();
         cover->raise();
       }},
  };
  for (const Change& change : changes) {
    change.make();
    QTest::qWait(50);  // Qt paints the widgets
    TCanvas& canvas = view->Picture().Canvas();
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clRed;
    canvas.Rectangle(0, 0, 100, 80);
    view->RepaintMarked();
    QVERIFY(dynamic_cast<const X11Output*>(view->Output()) != nullptr);
    QCoreApplication::processEvents();  // the output sends when the loop would block
    QTest::qWait(50);
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    const QRect coverRect = cover->isVisible() ? cover->geometry() : QRect();
    for (int y = 10; y < 90; ++y)
      for (int x = 10; x < 110; ++x) {
        const QRgb expected = coverRect.contains(x, y) ? kCoverColor : kPictureColor;
        if ((screen.pixel(x, y) | 0xFF000000) != expected)
          QFAIL(qPrintable(QStringLiteral("cover %1: pixel (%2, %3) is %4")
                               .arg(change.what)
                               .arg(x)
                               .arg(y)
                               .arg(screen.pixel(x, y), 8, 16)));
      }
  }
}

QTEST_MAIN(X11OutputTests)
#include "x11_output_tests.moc"
