// The window used from the keyboard alone: the start button, the way Tab
// enters the diagram selector, and the sliders' focus mark.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QtTest>

#include "window_fixture.h"

namespace window_test {

// Sends key presses and focus changes to the window's controls and checks where the focus lands
// and what the program does in return. The tests read the effect from outside: from the
// generator's count of draws and the global DiagrammX for a new run, from the application's focus
// widget for the Tab order, and from grabbed images for the focus mark. Each test sets the focus
// itself first, since key events are sent to the widget that has it.
class KeyboardTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void startButtonKeys_data();
  void startButtonKeys();
  void tabIntoSelector_data();
  void tabIntoSelector();
  void sliderFocusMark_data();
  void sliderFocusMark();
};

void KeyboardTests::startButtonKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("autoRepeat");
  QTest::addColumn<bool>("startsRun");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << true;
  QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
  QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << true;
  // Repeats must not start runs, or a key held down would restart the run over and over.
  QTest::newRow("Return held down, repeating") << int(Qt::Key_Return) << int(Qt::NoModifier) << true << false;
  QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
}

void KeyboardTests::startButtonKeys() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, autoRepeat);
  QFETCH(bool, startsRun);
  QPushButton* button = form_->StartButton;
  button->setFocus(Qt::TabFocusReason);
  QVERIFY(button->hasFocus());
  // A value that a new run does not leave behind: it sets the window's outer width plus one, while
  // a key that is ignored leaves the 3.
  DiagrammX = 3;
  // The window has drawn numbers before, so the difference counts, not the total.
  const int drawsBefore = random_->Draws();

  const auto keyModifiers = Qt::KeyboardModifiers(modifiers);
  if (autoRepeat) {
    // QTest::keyClick() cannot mark a key as repeating, so press and release are built by hand
    // with the last argument true.
    QKeyEvent press(QEvent::KeyPress, key, keyModifiers, QString(), true);
    QApplication::sendEvent(button, &press);
    QKeyEvent release(QEvent::KeyRelease, key, keyModifiers, QString(), true);
    QApplication::sendEvent(button, &release);
  } else {
    QTest::keyClick(button, static_cast<Qt::Key>(key), keyModifiers);
  }

  // A new run draws its random start values and asks the diagram to restart.
  QCOMPARE(random_->Draws() - drawsBefore, startsRun ? 4 : 0);
  QCOMPARE(DiagrammX, startsRun ? static_cast<std::uint32_t>(form_->OuterWidth() + 1) : 3u);
}

void KeyboardTests::tabIntoSelector_data() {
  QTest::addColumn<int>("selected");
  QTest::addColumn<int>("arrowsFirst");  // Right presses on the item before Tab leaves
  QTest::addColumn<int>("lands");
  QTest::newRow("y(t), the start's selection") << 1 << 0 << 1;
  QTest::newRow("x(t)") << 0 << 0 << 0;
  QTest::newRow("v(t), the last item") << 4 << 0 << 4;
  // From item 1, two presses of Right lead to item 3, and Tab must come back to that one, not to
  // the item first selected.
  QTest::newRow("moved to vy(t) with the arrow keys") << 1 << 2 << 3;
  QTest::newRow("nothing selected: the first item") << -1 << 0 << 0;
}

void KeyboardTests::tabIntoSelector() {
  QFETCH(int, selected);
  QFETCH(int, arrowsFirst);
  QFETCH(int, lands);
  TRadioGroup* selector = form_->DiagrammRadioGroup;
  selector->SetItemIndex(selected);
  if (arrowsFirst > 0) {
    selector->Item(selected)->setFocus(Qt::TabFocusReason);
    // The focus widget is asked for anew at each press, because the arrow key moves the focus to
    // the next item.
    for (int i = 0; i < arrowsFirst; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  }

  // Forwards from the last spin edit, backwards from the picture after it.
  form_->VySpinEdit->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), selector->Item(lands));
  // One Tab leaves the whole group, whichever item has the focus; the items are not stops of their
  // own.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->SpielfeldImage);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), selector->Item(lands));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), form_->VySpinEdit);
}

void KeyboardTests::sliderFocusMark_data() {
  QTest::addColumn<QString>("slider");
  QTest::addColumn<int>("reason");
  // The names serve twice, as labels of the rows and as the object names by which the test finds
  // the sliders.
  for (const char* name : {"GravitationTrackBar", "ReibungTrackBar"}) {
    QTest::addRow("%s, by Tab", name) << name << int(Qt::TabFocusReason);
    QTest::addRow("%s, by a click", name) << name << int(Qt::MouseFocusReason);
  }
}

void KeyboardTests::sliderFocusMark() {
  QFETCH(QString, slider);
  QFETCH(int, reason);
  auto* bar = form_->findChild<TTrackBar*>(slider);
  QVERIFY(bar != nullptr);
  form_->StartButton->setFocus(Qt::TabFocusReason);
  // Grabbed while the start button has the focus, so this image is the reference for both
  // comparisons below.
  const QImage unfocused = bar->grab().toImage();
  const int position = bar->Position();

  bar->setFocus(static_cast<Qt::FocusReason>(reason));
  QVERIFY(bar->hasFocus());
  const QImage focused = bar->grab().toImage();
  QVERIFY2(focused != unfocused, "the focused slider looks the same as without the focus");
  // Taking the focus, by a click's reason too, must not move the slider, which would also change
  // the image.
  QCOMPARE(bar->Position(), position);

  // The mark goes with the focus.
  form_->StartButton->setFocus(Qt::TabFocusReason);
  QCOMPARE(bar->grab().toImage(), unfocused);
}

}  // namespace window_test

QTEST_MAIN(window_test::KeyboardTests)
#include "keyboard_tests.moc"
