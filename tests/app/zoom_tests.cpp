// The window's scale at run time: Ctrl++ (also Ctrl+=), Ctrl+- and Ctrl+0
// through the steps and their ends, full screen after F11 and back after Esc,
// the entries in the pictures' menus, the pictures' tooltips at a scale, and
// the window exactly as it was once back at 100 %.

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QWindow>
#include <QtTest>
#include <vector>

#include "app/window_zoom.h"
#include "window_fixture.h"

namespace window_test {

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

}  // namespace window_test

Q_DECLARE_METATYPE(std::vector<window_test::Key>)

namespace window_test {
namespace {

// Qt's factor belongs to the screen, which outlives the window: each test
// leaves it as it found it.
class ZoomReset {
 public:
  explicit ZoomReset(WindowZoom& zoom) : zoom_(zoom) {}
  ~ZoomReset() {
    zoom_.SetFullScreen(false);
    zoom_.SetPercent(kZoomSteps[0]);
  }
  ZoomReset(const ZoomReset&) = delete;
  ZoomReset& operator=(const ZoomReset&) = delete;

 private:
  WindowZoom& zoom_;
};
const Key kLarger{Qt::Key_Plus, Qt::ControlModifier};
const Key kEqual{Qt::Key_Equal, Qt::ControlModifier};
const Key kSmaller{Qt::Key_Minus, Qt::ControlModifier};
const Key kOriginal{Qt::Key_0, Qt::ControlModifier};

// Every control's place, to compare the window with itself.
std::vector<QRect> Places(const QWidget& window) {
  std::vector<QRect> places;
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->isWindow()) places.push_back(QRect(child->mapTo(&window, QPoint(0, 0)), child->size()));
  }
  return places;
}

}  // namespace

class ZoomTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void steps_data();
  void steps();
  void fullScreenAndBack();
  void escapeOutsideFullScreenIsLeftToTheControls();
  void windowManagerEndsFullScreen();
  void toolTipsReadWindowPixels();

 private:
  void Press(const Key& key) { QTest::keyClick(form_.get(), key.key, key.modifiers); }
  double Scale() const { return form_->windowHandle()->devicePixelRatio(); }
};

void ZoomTests::steps_data() {
  QTest::addColumn<std::vector<Key>>("keys");
  QTest::addColumn<int>("percent");
  QTest::newRow("Ctrl++") << std::vector<Key>{kLarger} << 125;
  QTest::newRow("Ctrl+= where there is no plus key") << std::vector<Key>{kEqual, kEqual, kEqual} << 200;
  QTest::newRow("up and down") << std::vector<Key>{kLarger, kLarger, kLarger, kSmaller} << 150;
  QTest::newRow("stops at 300 %") << std::vector<Key>(7, kLarger) << 300;
  QTest::newRow("stops at 100 %") << std::vector<Key>{kLarger, kSmaller, kSmaller} << 100;
  QTest::newRow("Ctrl+0 from 250 %") << std::vector<Key>{kLarger, kLarger, kLarger, kLarger, kOriginal} << 100;
}

void ZoomTests::steps() {
  const ZoomReset reset(*form_->Zoom);
  QFETCH(std::vector<Key>, keys);
  QFETCH(int, percent);
  const std::vector<QRect> at100 = Places(*form_);
  for (const Key& key : keys) Press(key);

  WindowZoom& zoom = *form_->Zoom;
  QCOMPARE(zoom.Percent(), percent);
  QCOMPARE(Scale(), percent / 100.0);
  // The layout stays in window pixels; the screen shows it bigger.
  QCOMPARE(form_->size(), QSize(dimensions::kClientWidth, dimensions::kClientHeight));
  QCOMPARE(Places(*form_), at100);
  QCOMPARE(form_->windowHandle()->handle() != nullptr, true);
  QCOMPARE(zoom.LargerAction->isEnabled(), percent != 300);
  QCOMPARE(zoom.SmallerAction->isEnabled(), percent != 100);
  QCOMPARE(zoom.OriginalAction->isEnabled(), percent != 100);
}

void ZoomTests::fullScreenAndBack() {
  const ZoomReset reset(*form_->Zoom);
  Press(kLarger);
  const std::vector<QRect> at100 = Places(*form_);
  const int outerWidth = form_->OuterWidth();
  WindowZoom& zoom = *form_->Zoom;

  QTest::keyClick(form_.get(), Qt::Key_F11);
  QTRY_VERIFY(form_->isFullScreen());
  QTRY_COMPARE(form_->size(), form_->screen()->geometry().size());
  QVERIFY(zoom.FullScreen());
  QVERIFY(zoom.FullScreenAction->isChecked());
  for (const QAction* action : {zoom.LargerAction, zoom.SmallerAction, zoom.OriginalAction})
    QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
  // Centred: the same border left and right (or top and bottom), to a pixel.
  const QPoint origin = zoom.ContentOrigin();
  QCOMPARE(origin,
           QPoint((form_->width() - dimensions::kClientWidth) / 2, (form_->height() - dimensions::kClientHeight) / 2));
  QCOMPARE(form_->Panel1->mapTo(form_.get(), QPoint(0, 0)), origin);  // the panel lies at (0, 0)
  // The whole window fits, and at a larger scale than before.
  QVERIFY(Scale() * dimensions::kClientWidth <=
          form_->screen()->geometry().width() * form_->screen()->devicePixelRatio() + 1);
  QVERIFY(Scale() > 1.25);
  // The diagram's sweep restarts past the window's width as before.
  QCOMPARE(form_->OuterWidth(), outerWidth);

  QTest::keyClick(form_.get(), Qt::Key_Escape);
  QTRY_VERIFY(!form_->isFullScreen());
  QTRY_COMPARE(form_->size(), QSize(dimensions::kClientWidth, dimensions::kClientHeight));
  QCOMPARE(zoom.Percent(), 125);
  QCOMPARE(Scale(), 1.25);
  QCOMPARE(Places(*form_), at100);
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  QVERIFY(zoom.SmallerAction->isEnabled());
}

void ZoomTests::escapeOutsideFullScreenIsLeftToTheControls() {
  QVERIFY(!form_->Zoom->FullScreenAction->isChecked());
  form_->XposSpinEdit->setFocus();
  QTest::keyClick(form_->XposSpinEdit, Qt::Key_Escape);
  QVERIFY(!form_->Zoom->FullScreen());
  QCOMPARE(form_->Zoom->Percent(), 100);
  QCOMPARE(form_->size(), QSize(dimensions::kClientWidth, dimensions::kClientHeight));
}

// The window manager's own key or menu ends full screen: the window is back
// at its zoom, as after Esc.
void ZoomTests::windowManagerEndsFullScreen() {
  const ZoomReset reset(*form_->Zoom);
  form_->Zoom->SetPercent(150);
  form_->Zoom->SetFullScreen(true);
  QTRY_COMPARE(form_->size(), form_->screen()->geometry().size());
  form_->windowHandle()->setWindowStates(Qt::WindowNoState);
  QTRY_VERIFY(!form_->Zoom->FullScreen());
  QTRY_COMPARE(form_->size(), QSize(dimensions::kClientWidth, dimensions::kClientHeight));
  QCOMPARE(Scale(), 1.5);
  QVERIFY(!form_->Zoom->FullScreenAction->isChecked());
}

// At 200 % a tooltip names the picture pixel under the pointer, not a device
// pixel.
void ZoomTests::toolTipsReadWindowPixels() {
  const ZoomReset reset(*form_->Zoom);
  form_->Zoom->SetPercent(200);
  form_->StartButtonClick(form_->StartButton);
  for (int i = 0; i < 5; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  const QPoint at(120, 45);
  QToolTip::hideText();
  QHelpEvent help(QEvent::ToolTip, at, form_->SpielfeldImage->mapToGlobal(at));
  QApplication::sendEvent(form_->SpielfeldImage, &help);
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QStringLiteral("x = 120 px, y = 45 px"));
}

}  // namespace window_test

QTEST_MAIN(window_test::ZoomTests)
#include "zoom_tests.moc"
