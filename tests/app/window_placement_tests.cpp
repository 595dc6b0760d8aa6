// Where the window opens: at the layout's position where it fits on the
// screen, otherwise moved into the screen's available area. Run on a screen
// of 800 x 600, on which the layout's position does not fit.

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "app/window_placement.h"
#include "window_fixture.h"

namespace window_test {

class WindowPlacementTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void position_data();
  void position();
  void opensInsideASmallScreen();
};

void WindowPlacementTests::position_data() {
  QTest::addColumn<QSize>("outer");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QPoint>("expected");
  const QSize window(694, 476);  // 688 x 453 and a frame
  const QPoint wanted(250, 107);
  QTest::newRow("fits: stays") << window << QRect(0, 0, 1280, 1024) << wanted;
  QTest::newRow("fits exactly to the right and bottom edges") << window << QRect(0, 0, 250 + 694, 107 + 476) << wanted;
  QTest::newRow("one pixel too narrow: moves left by one")
      << window << QRect(0, 0, 250 + 693, 1024) << QPoint(249, 107);
  QTest::newRow("off the right edge at scale 1.5 (853 wide)") << window << QRect(0, 0, 853, 682) << QPoint(159, 107);
  QTest::newRow("off the bottom edge") << window << QRect(0, 0, 1280, 520) << QPoint(250, 44);
  QTest::newRow("under a top panel: moves down") << window << QRect(0, 120, 1280, 904) << QPoint(250, 120);
  QTest::newRow("beside a left dock: moves right") << window << QRect(300, 0, 980, 1024) << QPoint(300, 107);
  QTest::newRow("larger than the area: top-left corner") << window << QRect(10, 20, 640, 400) << QPoint(10, 20);
  QTest::newRow("second screen to the left, negative coordinates")
      << window << QRect(-1024, 0, 1024, 768) << QPoint(-694, 107);
  QTest::newRow("no area known: stays") << window << QRect() << wanted;
}

void WindowPlacementTests::position() {
  QFETCH(QSize, outer);
  QFETCH(QRect, available);
  QFETCH(QPoint, expected);
  QCOMPARE(WindowPosition(outer, available, QPoint(250, 107)), expected);
}

void WindowPlacementTests::opensInsideASmallScreen() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  QCOMPARE(available.size(), QSize(800, 600));
  const QRect outer = form_->frameGeometry();
  QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("window at %1, %2, %3 x %4")
                                                     .arg(outer.x())
                                                     .arg(outer.y())
                                                     .arg(outer.width())
                                                     .arg(outer.height())));
  // Moved only as far as needed: to the right edge, at the layout's height.
  QCOMPARE(outer.right(), available.right());
  QCOMPARE(outer.top(), 107);
  // The layout inside is untouched.
  QCOMPARE(form_->size(), QSize(688, 453));
}

}  // namespace window_test

QTEST_MAIN(window_test::WindowPlacementTests)
#include "window_placement_tests.moc"
