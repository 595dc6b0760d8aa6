// The numbers the window gives without changing its pictures: tooltips over
// the field and the diagram, the sliders' tooltips and descriptions, the
// pictures' descriptions and the key that says their numbers now.

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include "window_fixture.h"

namespace window_test {

// Checks the numbers the window states in words, without looking at its pictures' pixels. The
// picture tests start a run with StartButtonClick and deliver ticks by calling FlugTimerTimer
// themselves, so they need not wait for a clock. They then read a tooltip, an accessible
// description or the last announcement. Settings must be made on form_ before the start to shape
// the run, and the global ProgramRun holds the recording that expected values and the tick count
// come from.
class ReadoutTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void pictureToolTips_data();
  void pictureToolTips();
  void slidersSayTheirLevelsMeaning();
  void picturesDescribeTheRunAsItIsNow();
  void returnOnAPictureSaysItsNumbersNow_data();
  void returnOnAPictureSaysItsNumbersNow();

 private:
  // The tooltip the picture shows at a point; empty when it shows none.
  QString ToolTipAt(QWidget* picture, QPoint at) {
    QToolTip::hideText();
    // Sending the event directly avoids the hover delay: the picture has answered by the time
    // sendEvent returns.
    QHelpEvent help(QEvent::ToolTip, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
};

void ReadoutTests::pictureToolTips_data() {
  QTest::addColumn<bool>("diagram");
  QTest::addColumn<int>("itemIndex");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<QString>("expected");  // %1: the value read from the run

  QTest::newRow("field") << false << 1 << 5 << QPoint(120, 45) << QStringLiteral("x = 120 px, y = 45 px");
  QTest::newRow("diagram, y(t), first column")
      << true << 1 << 40 << QPoint(0, 100) << QStringLiteral("Tick 1 · t = 0,05 s\ny(t) = %1 px");
  // Column x belongs to tick x + 1, and a tick lasts 0,05 s: column 39 is tick 40, at 40 × 0,05 =
  // 2 s. After 40 ticks, column 40 is the first without a value.
  QTest::newRow("diagram, vx(t), the newest column")
      << true << 2 << 40 << QPoint(39, 10) << QStringLiteral("Tick 40 · t = 2 s\nvx(t) = %1 px/Tick");
  QTest::newRow("diagram, not reached yet") << true << 1 << 40 << QPoint(40, 100) << QString();
}

void ReadoutTests::pictureToolTips() {
  QFETCH(bool, diagram);
  QFETCH(int, itemIndex);
  QFETCH(int, ticks);
  QFETCH(QPoint, at);
  QFETCH(QString, expected);

  form_->DiagrammRadioGroup->SetItemIndex(itemIndex);
  form_->StartButtonClick(form_->StartButton);
  for (int i = 0; i < ticks; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  const QString shown = ToolTipAt(diagram ? form_->DiagrammImage : form_->SpielfeldImage, at);
  // Only rows with a placeholder look into the recording. The field row's x of 120 is a pixel, not
  // a column, and would ask for tick 121 of a run of 5.
  if (expected.contains(QLatin1String("%1"))) {
    // The value after the tick of that column, with a decimal comma.
    const TickSample& s = ProgramRun.Recording.At(static_cast<std::uint64_t>(at.x()) + 1);
    const float value = itemIndex == 1 ? s.Y : s.Vx;
    expected =
        expected.arg(QString::number(static_cast<double>(value), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
  }
  QCOMPARE(shown, expected);
}

void ReadoutTests::slidersSayTheirLevelsMeaning() {
  // The texts fit 0,03 px/Tick² for each level of gravitation (5 × 0,03 = 0,15) and a loss of
  // 0,002 for each level of friction (1 - 3 × 0,002 = 0,994). Trailing zeros are dropped, so level
  // 10 reads 0,3.
  const struct {
    TTrackBar* slider;
    int level;
    const char* text;
  } cases[] = {
      {form_->GravitationTrackBar, 5, "Gravitation 5: +0,15 px/Tick²"},
      {form_->GravitationTrackBar, 10, "Gravitation 10: +0,3 px/Tick²"},
      {form_->ReibungTrackBar, 0, "Reibung 0: v × 1 je Tick"},
      {form_->ReibungTrackBar, 3, "Reibung 3: v × 0,994 je Tick"},
  };
  for (const auto& c : cases) {
    c.slider->setFocus();
    // Noted before the keys are sent, because a slider already at its level gets no key and the
    // last announcement need not be its own.
    const bool moves = c.slider->Position() != c.level;
    // Moved as a user moves it, from the keyboard.
    while (c.slider->Position() != c.level) {
      // The loop ends only if a key press moves one level towards the goal; a larger step could
      // jump back and forth across it.
      QTest::keyClick(c.slider, c.slider->Position() < c.level ? Qt::Key_Right : Qt::Key_Left);
    }
    const QString text = QString::fromUtf8(c.text);
    QCOMPARE(c.slider->toolTip(), text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.slider);
    QCOMPARE(accessible->text(QAccessible::Description), text);
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), c.level);
    // And said at once, as a screen reader reads no changed description.
    if (moves) QCOMPARE(form_->Announcements->Said(), text);
  }
}

void ReadoutTests::picturesDescribeTheRunAsItIsNow() {
  const auto description = [](QWidget* picture) {
    return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
  };
  form_->VorgabeCheckBox->setChecked(true);
  form_->XposSpinEdit->SetText(QStringLiteral("100"));
  form_->YposSpinEdit->SetText(QStringLiteral("200"));
  form_->VxSpinEdit->SetText(QStringLiteral("3"));
  form_->StartButtonClick(form_->StartButton);
  const QString atStart = description(form_->SpielfeldImage);
  QVERIFY2(atStart.startsWith(QStringLiteral("Ball bei x = 100 px, y = 200 px, vx = 3,00 px/Tick,")),
           qPrintable(atStart));
  // With vx = 3 and no friction, ten ticks move the ball from 100 to 100 + 10 × 3 = 130.
  // Gravitation acts on y meanwhile, so the check stops before its number.
  for (int i = 0; i < 10; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  const QString later = description(form_->SpielfeldImage);
  QVERIFY2(later.startsWith(QStringLiteral("Ball bei x = 130 px, y = ")), qPrintable(later));
  // The diagram plots y(t), as the selector says at start.
  QVERIFY2(description(form_->DiagrammImage).startsWith(QStringLiteral("Tick 10, t = 0,5 s, y(t) = ")),
           qPrintable(description(form_->DiagrammImage)));
}

void ReadoutTests::returnOnAPictureSaysItsNumbersNow_data() {
  QTest::addColumn<bool>("diagram");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("said");  // empty: nothing said
  QTest::newRow("Return on the field") << false << int(Qt::Key_Return) << int(Qt::NoModifier)
                                       << QStringLiteral("Ball bei x = 130 px, y = ");
  // The keypad's Enter arrives with KeypadModifier set, so that modifier must not silence the key,
  // while Ctrl must.
  QTest::newRow("Enter on the keypad, field")
      << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("Ball bei x = 130 px, y = ");
  QTest::newRow("Return on the diagram") << true << int(Qt::Key_Return) << int(Qt::NoModifier)
                                         << QStringLiteral("Tick 10, t = 0,5 s, y(t) = ");
  QTest::newRow("Ctrl+Return says nothing") << false << int(Qt::Key_Return) << int(Qt::ControlModifier) << QString();
}

void ReadoutTests::returnOnAPictureSaysItsNumbersNow() {
  QFETCH(bool, diagram);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, said);
  form_->VorgabeCheckBox->setChecked(true);
  form_->XposSpinEdit->SetText(QStringLiteral("100"));
  form_->VxSpinEdit->SetText(QStringLiteral("3"));
  form_->StartButtonClick(form_->StartButton);
  for (int i = 0; i < 10; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  // Empties the last announcement, so that whatever is heard below comes from the key and not from
  // the start of the run.
  form_->Announcements->Say(QString());
  QWidget* picture = diagram ? form_->DiagrammImage : form_->SpielfeldImage;
  picture->setFocus(Qt::TabFocusReason);
  QTest::keyClick(picture, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  const QString heard = form_->Announcements->Said();
  // Silence needs its own check: every string starts with an empty one, so startsWith alone would
  // pass the Ctrl+Return row whatever was said.
  QVERIFY2(said.isEmpty() ? heard.isEmpty() : heard.startsWith(said), qPrintable(heard));
  // A key that asks changes nothing of the run.
  QCOMPARE(ProgramRun.Recording.TickCount(), 10u);
}

}  // namespace window_test

QTEST_MAIN(window_test::ReadoutTests)
#include "readout_tests.moc"
