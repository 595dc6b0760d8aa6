// A spin edit on its own: what Up, Down and the wheel do to any text, typed
// into a field that has the focus, as a user would.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "app/widgets/spin_edit.h"

namespace {

// Types a text into a fresh spin edit, makes one step with a key or the wheel, and compares the
// text that results. Each table row gives the range, the text, the step and the result. The edit
// is built inside the window that init has shown and waited for, since only in an active window
// can it take the focus that TypeInto requires. Press turns a Step into the matching event.
enum class Step { Up, Down, WheelUp, WheelDown, PageUp };

}  // namespace

// Lets Step travel through the test table. The macro specialises a Qt template, so it must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class SpinEditTests : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void stepping_data();
  void stepping();

 private:
  void TypeInto(const QString& text);
  void Press(Step step);

  std::unique_ptr<QWidget> window_;
  // Not owned: window_ is the parent and deletes the edit, so the pointer is dead once cleanup
  // resets window_.
  TSpinEdit* edit_ = nullptr;
};

void SpinEditTests::init() {
  window_ = std::make_unique<QWidget>();
  window_->resize(200, 80);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void SpinEditTests::cleanup() {
  window_.reset();
  edit_ = nullptr;
}

void SpinEditTests::TypeInto(const QString& text) {
  edit_->setFocus(Qt::TabFocusReason);
  QVERIFY(edit_->hasFocus());
  QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit_, Qt::Key_Backspace);
  QTest::keyClicks(edit_, text);
  // The edit must keep the text as typed, out of range or no number at all; otherwise the step
  // would start from something else.
  QCOMPARE(edit_->Text(), text);
}

void SpinEditTests::Press(Step step) {
  const auto wheel = [this](int delta) {
    const QPointF at(edit_->width() / 2.0, edit_->height() / 2.0);
    QWheelEvent event(at, edit_->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit_, &event);
  };
  switch (step) {
    case Step::Up:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
      break;
    case Step::Down:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      break;
    case Step::WheelUp:
      // 120 is one notch of a usual wheel, positive when turned away from the user.
      wheel(120);
      break;
    case Step::WheelDown:
      wheel(-120);
      break;
    case Step::PageUp:
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
      break;
  }
}

// Stepping starts from the number typed, however far beyond the range, so
// it ends at the nearer bound, as leaving the edit does; a text that is no
// number steps from the minimum.
void SpinEditTests::stepping_data() {
  QTest::addColumn<int>("minValue");
  QTest::addColumn<int>("maxValue");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Step>("step");
  QTest::addColumn<QString>("result");

  QTest::newRow("beyond int, up") << -10 << 10 << "2147483648" << Step::Up << "10";
  QTest::newRow("beyond int, down") << -10 << 10 << "2147483648" << Step::Down << "10";
  QTest::newRow("beyond int, wheel up") << -10 << 10 << "2147483648" << Step::WheelUp << "10";
  QTest::newRow("beyond int, wheel down") << -10 << 10 << "2147483648" << Step::WheelDown << "10";
  QTest::newRow("below int, up") << -10 << 10 << "-2147483649" << Step::Up << "-10";
  QTest::newRow("below int, wheel down") << 21 << 412 << "-2147483649" << Step::WheelDown << "21";
  // Forty digits do not fit a 64-bit integer either, so reading into a wider type would not be
  // enough.
  QTest::newRow("40 digits, down") << 21 << 359 << "1234567890123456789012345678901234567890" << Step::Down << "359";
  QTest::newRow("beyond int, page up") << 21 << 412 << "99999999999" << Step::PageUp << "412";
  QTest::newRow("beyond int, blanks and sign") << -10 << 10 << " +2147483648 " << Step::WheelDown << "10";
  QTest::newRow("largest int, down") << -10 << 10 << "2147483647" << Step::Down << "10";
  QTest::newRow("in range, wheel up") << -10 << 10 << "3" << Step::WheelUp << "4";
  QTest::newRow("in range, wheel down at the minimum") << -10 << 10 << "-10" << Step::WheelDown << "-10";
  // No number counts as the minimum, -10, and one step up gives -9. In the next row a step down
  // from the minimum changes nothing, so the typed text stays instead of becoming 21.
  QTest::newRow("no number, wheel up") << -10 << 10 << "-" << Step::WheelUp << "-9";
  QTest::newRow("no number, down") << 21 << 412 << " + " << Step::Down << " + ";
}

void SpinEditTests::stepping() {
  QFETCH(int, minValue);
  QFETCH(int, maxValue);
  QFETCH(QString, text);
  QFETCH(Step, step);
  QFETCH(QString, result);

  edit_ = new TSpinEdit(minValue, maxValue, minValue, window_.get());
  edit_->setGeometry(0, 0, 60, 22);
  // A child added to a window already shown stays hidden until it is shown itself, and a hidden
  // edit gets no focus.
  edit_->show();
  TypeInto(text);
  Press(step);
  QCOMPARE(edit_->Text(), result);
}

QTEST_MAIN(SpinEditTests)
#include "spin_edit_tests.moc"
