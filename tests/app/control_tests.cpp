// The controls' behaviour: the selector, the sliders' keys and the spin
// edits' typed text, stepping and range.

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "window_fixture.h"

namespace window_test {

// Drives the window's controls with simulated clicks, keys and pastes, then checks what the
// controls show and what reaches the globals DiagrammX, Ball and ProgramSession. Most tests come
// as a pair: a table of rows and a function that fetches one row, acts on the window and compares.
// Expected values count from the window's starting state: y(t) selected, gravity at 5, friction at
// 0, the position edits at 21 and the velocity edits at 0. The window, the random generator and
// the typing helpers come from WindowFixture, so a changed default there breaks rows here.
class ControlTests : public WindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls the slot ending in _data first and then runs the slot of the same name once per
  // row, so the two names must stay in step.
  void selector_data();
  void selector();
  void sliderKeys_data();
  void sliderKeys();
  void sliderClickBesideThumb();
  void spinEditBadInput_data();
  void spinEditBadInput();
  void spinEditRefusesWhatCannotBeAWholeNumber_data();
  void spinEditRefusesWhatCannotBeAWholeNumber();
  void spinEditStepping_data();
  void spinEditStepping();
  void spinEditArrowButtons();
  void clampingBeforeNeuStart_data();
  void clampingBeforeNeuStart();
  void theSessionHoldsEachChangeAtOnce();
};

// The item numbers are the selector's indices from 0. Item 1 is selected from the start, so its
// row is the one that must not restart the diagram.
void ControlTests::selector_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<bool>("restarts");
  QTest::newRow("x(t)") << 0 << true;
  QTest::newRow("y(t), already selected") << 1 << false;
  QTest::newRow("vx(t)") << 2 << true;
  QTest::newRow("vy(t)") << 3 << true;
  QTest::newRow("v(t)") << 4 << true;
}

void ControlTests::selector() {
  QFETCH(int, item);
  QFETCH(bool, restarts);
  // Mid-sweep, so that a restart request is visible.
  for (int i = 0; i < 5; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  // Five ticks bring the column to 4, which differs from the restart value. Without this the row
  // that must not restart could not be told from the others.
  QCOMPARE(DiagrammX, 4u);

  QAbstractButton* button = form_->DiagrammRadioGroup->Item(item);
  // Qt's radio buttons take clicks on their indicator and caption only, so the click goes near the
  // left edge; the centre of a wide item could miss.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QCOMPARE(form_->DiagrammRadioGroup->ItemIndex(), item);
  // A restart request shows as a column one past OuterWidth(). The cast is there because QCOMPARE
  // wants both sides of one type and DiagrammX is unsigned.
  QCOMPARE(DiagrammX, restarts ? static_cast<std::uint32_t>(form_->OuterWidth() + 1) : 4u);

  // A second click on the now selected item changes nothing more.
  DiagrammX = 7;
  // The 7 set above is neither the restart value nor the earlier 4, so a repeated request or a
  // leftover value would both show.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QCOMPARE(DiagrammX, 7u);
}

// Every row starts from position 5 on a scale of 0 to 10. The page keys move by one like the
// arrows, and PageUp goes up, to 6.
void ControlTests::sliderKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("position");
  QTest::newRow("Right") << int(Qt::Key_Right) << 6;
  QTest::newRow("Left") << int(Qt::Key_Left) << 4;
  QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 6;
  QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 4;
  QTest::newRow("Home") << int(Qt::Key_Home) << 0;
  QTest::newRow("End") << int(Qt::Key_End) << 10;
}

void ControlTests::sliderKeys() {
  QFETCH(int, key);
  QFETCH(int, position);
  TTrackBar* slider = form_->GravitationTrackBar;
  slider->setFocus(Qt::TabFocusReason);
  QTest::keyClick(slider, static_cast<Qt::Key>(key));
  QCOMPARE(slider->Position(), position);
  // The slider only holds its level; no run starts.
  QCOMPARE(random_->Draws(), 4);
}

// A click on the groove moves the thumb by one page step of 1 towards the pointer, not to the
// pointer. Two clicks near the right end therefore give 1 and then 2, not 10.
void ControlTests::sliderClickBesideThumb() {
  TTrackBar* slider = form_->ReibungTrackBar;  // thumb at the left end
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 3));
  QCOMPARE(slider->Position(), 1);
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 3));
  QCOMPARE(slider->Position(), 2);
}

// Two rules are told apart. Value() gives the typed number unclamped if it fits an int, and the
// edit's minimum otherwise. Losing the focus then corrects the text to the range, but leaves a
// text whose number is already in range as it was typed.
void ControlTests::spinEditBadInput_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("paste");
  QTest::addColumn<int>("value");  // read before the focus leaves
  QTest::addColumn<QString>("textAfterFocusLoss");

  // Not a whole number: the minimum, read and then shown.
  QTest::newRow("empty") << "XposSpinEdit"
                         << "" << false << 21 << "21";
  QTest::newRow("minus alone") << "VxSpinEdit"
                               << "-" << false << -10 << "-10";
  QTest::newRow("plus alone") << "VySpinEdit"
                              << "+" << false << -10 << "-10";
  // 99999 fits an int, so it is read as it stands; only the loss of focus brings it down to the
  // maximum of 412.
  QTest::newRow("above range") << "XposSpinEdit"
                               << "99999" << false << 99999 << "412";
  // The last start centre within the right wall, and one beyond it.
  QTest::newRow("x at the right wall") << "XposSpinEdit"
                                       << "412" << false << 412 << "412";
  QTest::newRow("x beyond the right wall") << "XposSpinEdit"
                                           << "413" << false << 413 << "412";
  QTest::newRow("below range") << "XposSpinEdit"
                               << "-50" << false << -50 << "21";
  QTest::newRow("below range, velocity") << "VySpinEdit"
                                         << "-50" << false << -50 << "-10";
  // 300 is within 21 to 359, so the blanks survive: the text is rewritten only when its number has
  // to change.
  QTest::newRow("in range with blanks") << "YposSpinEdit"
                                        << " 300 " << false << 300 << " 300 ";
  QTest::newRow("plus sign") << "VxSpinEdit"
                             << "+7" << false << 7 << "+7";
  // At the bound itself the number decides, not the spelling: +10 equals the maximum of 10 and
  // keeps its sign. The next two rows hold the same for a leading zero and a blank.
  QTest::newRow("plus sign at the upper bound") << "VxSpinEdit"
                                                << "+10" << false << 10 << "+10";
  QTest::newRow("leading zero at the upper bound") << "VySpinEdit"
                                                   << "010" << false << 10 << "010";
  QTest::newRow("upper bound after a blank") << "XposSpinEdit"
                                             << " 412" << false << 412 << " 412";
  QTest::newRow("largest int") << "YposSpinEdit"
                               << "2147483647" << false << 2147483647 << "359";
  // One more than the largest int can't be returned, so Value() gives the minimum, 21. The
  // correction still knows that the number was too large and shows the maximum, 359, so the two
  // results differ on purpose.
  QTest::newRow("just beyond int") << "YposSpinEdit"
                                   << "2147483648" << false << 21 << "359";
  // The smallest int is written as a subtraction because 2147483648 is no int literal; negated, it
  // would have a wider type than the column's int.
  QTest::newRow("smallest int") << "VxSpinEdit"
                                << "-2147483648" << false << -2147483647 - 1 << "-10";
  QTest::newRow("a digit more than the smallest int") << "VxSpinEdit"
                                                      << "-21474836480" << false << -10 << "-10";
  // As with one more than the largest int, the reading falls back to 21 while the text goes to the
  // upper bound, however many digits there are.
  QTest::newRow("1000 digits pasted") << "XposSpinEdit" << ThousandDigits() << true << 21 << "412";
  QTest::newRow("1000 digits pasted, negative") << "VySpinEdit" << ThousandDigits(u'-') << true << -10 << "-10";
}

void ControlTests::spinEditBadInput() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(bool, paste);
  QFETCH(int, value);
  QFETCH(QString, textAfterFocusLoss);

  TSpinEdit* spin = SpinEdit(edit);
  // A row names its edit by a string, so a misspelt name ends the test here and not in a null
  // dereference.
  QVERIFY(spin != nullptr);
  TypeInto(spin, text, paste);
  // The value has to be read before Tab is pressed, since leaving the edit may rewrite the text it
  // is read from.
  QCOMPARE(spin->Value(), value);
  QCOMPARE(spin->Text(), text);  // reading leaves the text alone

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(!spin->hasFocus());
  QCOMPARE(spin->Text(), textAfterFocusLoss);
}

// A key or a paste that would leave no whole number in the making is
// refused, and a tooltip says why; the text stays as it was. Typed, the
// other keys still go in.
void ControlTests::spinEditRefusesWhatCannotBeAWholeNumber_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("paste");  // over the edit's own text, all selected
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("hint");

  // Typing is judged key by key: the comma is dropped and the digits around it stay, which leaves
  // 35.
  QTest::newRow("decimal comma typed") << "VxSpinEdit"
                                       << "3,5" << false << "35" << true;
  QTest::newRow("decimal point typed") << "XposSpinEdit"
                                       << "300.5" << false << "3005" << true;
  QTest::newRow("letters typed") << "YposSpinEdit"
                                 << "abc" << false << "" << true;
  QTest::newRow("digits then a letter") << "XposSpinEdit"
                                        << "12a" << false << "12" << true;
  // A sign may only come before the digits, so the minus is refused and the 5 stays.
  QTest::newRow("a sign after digits") << "VySpinEdit"
                                       << "5-" << false << "5" << true;
  QTest::newRow("sign, digits and blanks typed") << "YposSpinEdit"
                                                 << " +300 " << false << " +300 " << false;
  // A paste is taken whole or not at all. The same 3,5 that leaves 35 when typed leaves the edit's
  // own 0 here.
  QTest::newRow("decimal comma pasted") << "VxSpinEdit"
                                        << "3,5" << true << "0" << true;
  QTest::newRow("letters pasted") << "XposSpinEdit"
                                  << "abc" << true << "21" << true;
  QTest::newRow("a number and a word pasted") << "YposSpinEdit"
                                              << "300 px" << true << "21" << true;
  QTest::newRow("a number with blanks pasted") << "YposSpinEdit"
                                               << " 300 " << true << " 300 " << false;
}

void ControlTests::spinEditRefusesWhatCannotBeAWholeNumber() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(bool, paste);
  QFETCH(QString, shown);
  QFETCH(bool, hint);

  TSpinEdit* spin = SpinEdit(edit);
  QVERIFY(spin != nullptr);
  QToolTip::hideText();
  spin->setFocus(Qt::TabFocusReason);
  // Selecting everything first lets an accepted paste replace the old text, and lets Backspace
  // empty the edit before typing. A refused paste must leave the selected text in place.
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  if (paste) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
  } else {
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, text);
  }
  QCOMPARE(spin->Text(), shown);
  QCOMPARE(QToolTip::isVisible(), hint);
  if (hint) QCOMPARE(QToolTip::text(), QStringLiteral("Startwerte sind ganze Zahlen."));
}

void ControlTests::spinEditStepping_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("result");

  QTest::newRow("up") << "XposSpinEdit"
                      << "21" << int(Qt::Key_Up) << "22";
  QTest::newRow("down at the minimum") << "XposSpinEdit"
                                       << "21" << int(Qt::Key_Down) << "21";
  QTest::newRow("up at the maximum") << "YposSpinEdit"
                                     << "359" << int(Qt::Key_Up) << "359";
  QTest::newRow("down through zero") << "VxSpinEdit"
                                     << "0" << int(Qt::Key_Down) << "-1";
  QTest::newRow("down at the velocity minimum") << "VySpinEdit"
                                                << "-10" << int(Qt::Key_Down) << "-10";
  // A lone sign counts as the minimum, so the step goes from -10 to -9.
  QTest::newRow("up from a lone sign") << "VxSpinEdit"
                                       << "-" << int(Qt::Key_Up) << "-9";
  QTest::newRow("up from beyond the range") << "XposSpinEdit"
                                            << "99999" << int(Qt::Key_Up) << "412";
  // One down from 99999 is 99998, still above the range, so the result is 412. Clamping first and
  // stepping afterwards would give 411.
  QTest::newRow("down from beyond the range") << "XposSpinEdit"
                                              << "99999" << int(Qt::Key_Down) << "412";
}

void ControlTests::spinEditStepping() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(int, key);
  QFETCH(QString, result);

  TSpinEdit* spin = SpinEdit(edit);
  QVERIFY(spin != nullptr);
  TypeInto(spin, text, false);
  QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  QCOMPARE(spin->Text(), result);
}

// The arrows are parts of the spin box and not widgets of their own, so the style is asked where
// it draws them, and the clicks go to those places in the edit.
void ControlTests::spinEditArrowButtons() {
  TSpinEdit* spin = form_->VxSpinEdit;
  QStyleOptionSpinBox option;
  option.initFrom(spin);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  option.buttonSymbols = spin->buttonSymbols();
  const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
  const QRect down = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, spin);

  QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
  QCOMPARE(spin->Text(), QStringLiteral("1"));
  // From 1, eleven clicks reach the minimum of -10; the twelfth must change nothing.
  for (int i = 0; i < 12; ++i) QTest::mouseClick(spin, Qt::LeftButton, {}, down.center());
  QCOMPARE(spin->Text(), QStringLiteral("-10"));
}

// Each row spoils one edit and leaves the other three at 21, 21, 0 and 0, so the ball's four
// values also show that no other start value was touched.
void ControlTests::clampingBeforeNeuStart_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("paste");
  QTest::addColumn<QList<float>>("ball");  // X, Y, Vx, Vy of the new run
  QTest::addColumn<QString>("textAfter");

  QTest::newRow("x above range") << "XposSpinEdit"
                                 << "99999" << false << QList<float>{412, 21, 0, 0} << "412";
  QTest::newRow("y below range") << "YposSpinEdit"
                                 << "5" << false << QList<float>{21, 21, 0, 0} << "21";
  QTest::newRow("vx below range") << "VxSpinEdit"
                                  << "-50" << false << QList<float>{21, 21, -10, 0} << "-10";
  QTest::newRow("vy, 1000 digits") << "VySpinEdit" << ThousandDigits() << true << QList<float>{21, 21, 0, 10} << "10";
  // An empty edit starts the ball with -10, the minimum, and not with 0, which is both the edit's
  // starting value and what a failed conversion often yields.
  QTest::newRow("not a number shows the minimum") << "VySpinEdit"
                                                  << "" << false << QList<float>{21, 21, 0, -10} << "-10";
}

void ControlTests::clampingBeforeNeuStart() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(bool, paste);
  QFETCH(QList<float>, ball);
  QFETCH(QString, textAfter);

  // With this box checked the new run takes its start from the four edits, which lets the ball's
  // values be predicted.
  form_->VorgabeCheckBox->setChecked(true);
  TSpinEdit* spin = SpinEdit(edit);
  QVERIFY(spin != nullptr);
  TypeInto(spin, text, paste);
  // The edit still has the focus when the button is clicked.
  QVERIFY(spin->hasFocus());
  QTest::mouseClick(form_->StartButton, Qt::LeftButton);

  QCOMPARE(spin->Text(), textAfter);
  // The ball must hold the corrected number, not the typed one: 99999 in the x edit has to arrive
  // as 412. This fails if the run reads the edits before they are corrected.
  QCOMPARE(Ball.X, ball[0]);
  QCOMPARE(Ball.Y, ball[1]);
  QCOMPARE(Ball.Vx, ball[2]);
  QCOMPARE(Ball.Vy, ball[3]);
}

// The tick reports no control; each change reports itself, so that nothing
// that reads the session between handlers (a link, the tick) sees it stale.
void ControlTests::theSessionHoldsEachChangeAtOnce() {
  // A reference, not a copy: the checks below must see the session as it is after each change.
  const SessionSettings& held = ProgramSession.Settings;
  struct Change {
    const char* what;
    std::function<void(TSpielfeldForm&)> make;
    std::function<bool()> holds;
  };
  // Each new value differs from the one the control starts with, since setting a control to the
  // value it already has may report nothing. The start texts are in the order x, y, vx, vy, so
  // index 3 belongs to VySpinEdit.
  const Change changes[] = {
      {"gravity", [](TSpielfeldForm& f) { f.GravitationTrackBar->setValue(3); },
       [&] { return held.GravityLevel == 3; }},
      {"friction", [](TSpielfeldForm& f) { f.ReibungTrackBar->setValue(9); }, [&] { return held.FrictionLevel == 9; }},
      {"zone switch", [](TSpielfeldForm& f) { f.ReibungsrechteckCheckBox->setChecked(true); },
       [&] { return held.ZoneSwitch; }},
      {"given start", [](TSpielfeldForm& f) { f.VorgabeCheckBox->setChecked(true); }, [&] { return held.GivenStart; }},
      {"typed start value", [](TSpielfeldForm& f) { f.VySpinEdit->SetText(QStringLiteral("-7")); },
       [&] { return held.StartTexts[3] == u"-7"; }},
      {"diagram item set", [](TSpielfeldForm& f) { f.DiagrammRadioGroup->SetItemIndex(4); },
       [&] { return held.PlottedItem == 4; }},
  };
  // No tick, focus change or event loop comes between a change and its check, so only what the
  // control reports directly can pass. The changes add up in one window, and the message names the
  // one that failed.
  for (const Change& change : changes) {
    change.make(*form_);
    QVERIFY2(change.holds(), change.what);
  }
}

}  // namespace window_test

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(window_test::ControlTests)
#include "control_tests.moc"
