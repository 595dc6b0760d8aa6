// Start-up, the tick and the screen: the window's handlers produce exactly
// the pictures the core computes for the same run, and the screen shows them.

#include <QScreen>
#include <QtTest>

#include "window_fixture.h"

namespace window_test {

class TickTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void startUp();
  void timerDeliversTicks();
  void noTickAfterTheWindowIsGone();
  void ticksMatchCore_data();
  void ticksMatchCore();
  void screenShowsBitmapsAfterEachHandler_data();
  void screenShowsBitmapsAfterEachHandler();
  void diagramShowsBackgroundBeforeFirstTick();
  void neuStartByMouseClick();
};

void TickTests::startUp() {
  // The window under construction was reachable, with its layout complete,
  // when the first run drew its random start values.
  QCOMPARE(random_->FormAtFirstDraw(), form_.get());
  QCOMPARE(random_->FieldSizeAtFirstDraw(), QSize(433, 380));
  QCOMPARE(SpielfeldForm, form_.get());

  // Exactly one run was set up: four draws for random start values, no zone.
  QCOMPARE(random_->Draws(), 4);
  QVERIFY(form_->SpielfeldImage->Picture().HasBitmap());
  QCOMPARE(Ball.Radius, 20.0f);
  QCOMPARE(Ball.Farbe, clRed);
  QCOMPARE(Reibungsrechteck, (FrictionZone{0, 0, 433, 380}));
  // Before the window is shown its frame is unknown; the client width is the
  // least its outer width can be.
  QVERIFY(DiagrammX >= 689u);
  QVERIFY(!form_->DiagrammImage->Picture().HasBitmap());

  // That run is the core's, with the window's default settings.
  ReferenceRun reference(kSeed);
  reference.StartNewRun(ForThisWindow(NewRunSettings{}), reference.random);
  QCOMPARE(PictureDifference(form_->SpielfeldImage->Picture(), reference.field), QString());

  form_.reset();
  QCOMPARE(SpielfeldForm, nullptr);
}

void TickTests::timerDeliversTicks() {
  form_->FlugTimer->start();
  // The first tick creates the diagram's bitmap.
  QTRY_VERIFY_WITH_TIMEOUT(form_->DiagrammImage->Picture().HasBitmap(), 10000);
}

void TickTests::noTickAfterTheWindowIsGone() {
  form_->FlugTimer->start();
  const TBall before = Ball;
  form_.reset();
  QTest::qWait(200);
  QVERIFY(SameBits(Ball.X, before.X) && SameBits(Ball.Y, before.Y));
  QVERIFY(SameBits(Ball.Vx, before.Vx) && SameBits(Ball.Vy, before.Vy));
}

void TickTests::ticksMatchCore_data() {
  QTest::addColumn<bool>("vorgabe");
  QTest::addColumn<QList<int>>("startValues");  // Xpos, Ypos, Vx, Vy
  QTest::addColumn<bool>("zone");
  QTest::addColumn<int>("itemIndex");
  QTest::addColumn<QList<int>>("sliders");  // Gravitation, Reibung; then again from half-way
  QTest::addColumn<bool>("zoneLater");      // the zone check box from half-way
  QTest::addColumn<int>("ticks");

  // The window starts with random values; each row then starts its own run.
  QTest::newRow("random start, defaults, past a full sweep")
      << false << QList<int>{} << false << 1 << QList<int>{5, 0, 5, 0} << false << 300;
  QTest::newRow("typed start at the right wall")
      << true << QList<int>{412, 21, 0, 0} << false << 0 << QList<int>{5, 0, 5, 0} << false << 40;
  QTest::newRow("friction zone, friction on")
      << false << QList<int>{} << true << 4 << QList<int>{3, 6, 3, 6} << true << 120;
  QTest::newRow("sliders moved mid-run, vx(t)")
      << true << QList<int>{200, 100, 7, -9} << false << 2 << QList<int>{0, 0, 10, 2} << false << 80;
  QTest::newRow("zone checked mid-run, no zone drawn")
      << true << QList<int>{100, 300, 5, -5} << false << 1 << QList<int>{5, 3, 5, 3} << true << 80;
  QTest::newRow("vy(t), zone unchecked after the start")
      << false << QList<int>{} << true << 3 << QList<int>{8, 4, 8, 4} << false << 90;
}

void TickTests::ticksMatchCore() {
  QFETCH(bool, vorgabe);
  QFETCH(QList<int>, startValues);
  QFETCH(bool, zone);
  QFETCH(int, itemIndex);
  QFETCH(QList<int>, sliders);
  QFETCH(bool, zoneLater);
  QFETCH(int, ticks);

  // The reference repeats the window's first run so its generator stays in step.
  ReferenceRun reference(kSeed);
  reference.StartNewRun(ForThisWindow(NewRunSettings{}), reference.random);

  NewRunSettings settings;
  form_->VorgabeCheckBox->setChecked(vorgabe);
  if (vorgabe) {
    form_->XposSpinEdit->SetValue(startValues[0]);
    form_->YposSpinEdit->SetValue(startValues[1]);
    form_->VxSpinEdit->SetValue(startValues[2]);
    form_->VySpinEdit->SetValue(startValues[3]);
    settings.GivenStart = StartValues{startValues[0], startValues[1], startValues[2], startValues[3]};
  }
  settings.ZoneSwitch = zone;
  form_->ReibungsrechteckCheckBox->setChecked(zone);
  form_->DiagrammRadioGroup->SetItemIndex(itemIndex);
  form_->StartButtonClick(form_->StartButton);
  reference.NeuStart(ForThisWindow(settings), reference.random);

  for (int tick = 0; tick < ticks; ++tick) {
    const bool secondHalf = tick >= ticks / 2;
    const int gravitation = sliders[secondHalf ? 2 : 0];
    const int reibung = sliders[secondHalf ? 3 : 1];
    const bool zoneActive = secondHalf ? zoneLater : zone;
    form_->GravitationTrackBar->setValue(gravitation);
    form_->ReibungTrackBar->setValue(reibung);
    form_->ReibungsrechteckCheckBox->setChecked(zoneActive);

    form_->FlugTimerTimer(form_->FlugTimer);
    reference.Tick(gravitation, reibung, zoneActive, itemIndex);

    QVERIFY2(SameBits(Ball.X, reference.ball.X) && SameBits(Ball.Y, reference.ball.Y) &&
                 SameBits(Ball.Vx, reference.ball.Vx) && SameBits(Ball.Vy, reference.ball.Vy),
             qPrintable(QStringLiteral("ball differs after tick %1").arg(tick + 1)));
  }
  QCOMPARE(Reibungsrechteck, reference.zone);
  QCOMPARE(DiagrammX, reference.diagrammX);
  QCOMPARE(PictureDifference(form_->SpielfeldImage->Picture(), reference.field), QString());
  QCOMPARE(PictureDifference(form_->DiagrammImage->Picture(), reference.diagram), QString());
}

void TickTests::screenShowsBitmapsAfterEachHandler_data() {
  QTest::addColumn<int>("itemIndex");
  // Level stretches of a curve are runs of single-pixel updates.
  QTest::newRow("x(t)") << 0;
  QTest::newRow("y(t)") << 1;
  QTest::newRow("vx(t)") << 2;
  QTest::newRow("vy(t)") << 3;
  QTest::newRow("v(t)") << 4;
}

void TickTests::screenShowsBitmapsAfterEachHandler() {
  QFETCH(int, itemIndex);
  const QPoint field = ClientPos(form_->SpielfeldImage);
  const QPoint diagram = ClientPos(form_->DiagrammImage);
  const auto checkScreen = [&](const char* after) {
    const QImage screen = ScreenImage();
    const Bitmap& fieldBitmap = *form_->SpielfeldImage->Picture().Bitmap();
    const Bitmap& diagramBitmap = *form_->DiagrammImage->Picture().Bitmap();
    const QString tag = QString::fromLatin1(after) + QStringLiteral(": ");
    QCOMPARE(tag + ScreenDifference(screen, fieldBitmap, field.x(), field.y(), kFieldWidth - 1, kFieldHeight), tag);
    // The field's last column, where the selector does not cover it.
    const int uncovered = form_->DiagrammRadioGroup->geometry().bottom() + 1 - field.y();
    QCOMPARE(tag + ScreenDifference(screen, fieldBitmap, field.x() + kFieldWidth - 1, field.y() + uncovered, 1,
                                    kFieldHeight - uncovered, kFieldWidth - 1, uncovered),
             tag);
    // Column 432 belongs to the field; the diagram shows from its column 1.
    QCOMPARE(tag + ScreenDifference(screen, diagramBitmap, diagram.x() + 1, diagram.y(), kDiagramWidth - 1,
                                    kDiagramHeight, 1, 0),
             tag);
  };

  // As in the event loop, each handler's repaint is flushed before the next
  // handler runs, so the screen is built from one small update after another.
  const auto tick = [&] {
    form_->FlugTimerTimer(form_->FlugTimer);
    QCoreApplication::processEvents();
  };
  form_->DiagrammRadioGroup->SetItemIndex(itemIndex);
  tick();
  checkScreen("first tick");
  for (int i = 0; i < 60; ++i) tick();
  checkScreen("61 ticks");
  form_->StartButtonClick(form_->StartButton);
  checkScreen("NeuStart");
  tick();
  checkScreen("tick after NeuStart");
  for (int i = 0; i < 60; ++i) tick();
  checkScreen("61 ticks after NeuStart");
}

void TickTests::diagramShowsBackgroundBeforeFirstTick() {
  QVERIFY(!form_->DiagrammImage->Picture().HasBitmap());
  const QImage screen = ScreenImage();
  const QRgb background = form_->palette().color(QPalette::Window).rgb();
  const QPoint diagram = ClientPos(form_->DiagrammImage);
  // Column 432 shows the field; the rest of the diagram's area is background.
  for (int y = 0; y < kDiagramHeight; ++y) {
    for (int x = 1; x < kDiagramWidth; ++x) {
      QCOMPARE(screen.pixel(diagram.x() + x, diagram.y() + y) | 0xFF000000u, background);
    }
  }
}

void TickTests::neuStartByMouseClick() {
  ReferenceRun reference(kSeed);
  reference.StartNewRun(ForThisWindow(NewRunSettings{}), reference.random);
  for (int i = 0; i < 25; ++i) {
    form_->FlugTimerTimer(form_->FlugTimer);
    reference.Tick(5, 0, false, 1);
  }

  form_->VorgabeCheckBox->setChecked(true);
  form_->XposSpinEdit->SetValue(300);
  form_->YposSpinEdit->SetValue(50);
  form_->VxSpinEdit->SetValue(-3);
  form_->VySpinEdit->SetValue(4);
  QTest::mouseClick(form_->StartButton, Qt::LeftButton);

  reference.NeuStart(ForThisWindow(NewRunSettings{StartValues{300, 50, -3, 4}, false}), reference.random);
  QCOMPARE(Ball.X, 300.0f);
  QCOMPARE(Ball.Y, 50.0f);
  QCOMPARE(Ball.Vx, -3.0f);
  QCOMPARE(Ball.Vy, 4.0f);
  QCOMPARE(DiagrammX, static_cast<std::uint32_t>(form_->OuterWidth() + 1));
  QCOMPARE(PictureDifference(form_->SpielfeldImage->Picture(), reference.field), QString());
  QCOMPARE(random_->Draws(), 4);  // typed start values draw nothing

  form_->FlugTimerTimer(form_->FlugTimer);
  reference.Tick(5, 0, false, 1);
  QCOMPARE(PictureDifference(form_->DiagrammImage->Picture(), reference.diagram), QString());
}

}  // namespace window_test

QTEST_MAIN(window_test::TickTests)
#include "tick_tests.moc"
