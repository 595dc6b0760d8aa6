// Pause, single step and slow motion in the window: the keys and the menu
// entries, what they leave, that a paused run stands still, and that a run
// paused, stepped and slowed is exactly spielfeld-daten's run of as many ticks.

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/picture_export.h"
#include "window_fixture.h"

namespace window_test {
namespace {

// The window's title in each state.
QString TitleFor(bool paused, bool slow) {
  // The combined state comes first, since either single test below it would also match and drop
  // half of the title.
  if (paused && slow) return QStringLiteral("Spielfeld – angehalten, Zeitlupe");
  if (paused) return QStringLiteral("Spielfeld – angehalten");
  if (slow) return QStringLiteral("Spielfeld – Zeitlupe");
  return QStringLiteral("Spielfeld");
}

// An unreadable file gives a marker text instead of an empty string, so that it cannot pass as
// equal to empty output and the failure names the cause.
QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<unreadable>");
}

}  // namespace

// Drives the window by the same inputs a user has and compares what it shows and records. Input()
// turns one line of text into a key press or a menu entry, CheckShown() compares the timer,
// titles, menus and description with the two states, and TicksUntil() lets the real timer run. The
// sequence cases need exact tick counts, the timer cases only lower bounds, and the companion
// cases replay the recorded number of ticks in a second program.
class PaceTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void sequences_data();
  void sequences();
  void noTickWhilePaused();
  void repeatsLeaveTheRunningTimerAlone();
  void neuStartWhilePausedClearsTheDiagram();
  void menuShowsTheStateAndSteps();
  void matchesTheCompanion_data();
  void matchesTheCompanion();

 private:
  // One input: "field: Space", "diagram: Right (held)", "XposSpinEdit: Alt+K",
  // "menu diagram: Einzelschritt". A picture or a control takes the focus
  // first, as a click or Tab gives it.
  void Input(const QString& input);
  QWidget* Target(const QString& name) const;
  static QAction* Entry(QMenu* menu, const QString& text);
  void CheckShown(bool paused, bool slow);
  void TicksUntil(std::uint64_t count);
};

// Three short names stand for widgets reached through the form; any other is looked up as an
// object name among the form's children. An unknown name gives null, which Input() reports as a
// failure. The selector is item 1, the one sequences() expects to be still chosen at the end.
QWidget* PaceTests::Target(const QString& name) const {
  if (name == QLatin1String("field")) return form_->SpielfeldImage;
  if (name == QLatin1String("diagram")) return form_->DiagrammImage;
  if (name == QLatin1String("selector")) return form_->DiagrammRadioGroup->Item(1);
  return form_->findChild<QWidget*>(name);
}

// The text must match exactly, and the first entry's text changes with the state: asking for
// "Weiter" while the run goes on finds nothing and gives null.
QAction* PaceTests::Entry(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// Splits at the first ": ", so "menu diagram: Zeitlupe" gives "menu diagram" and "Zeitlupe". A
// failed check returns from this function only; a caller that must not go on has to ask
// QTest::currentTestFailed().
void PaceTests::Input(const QString& input) {
  const QString where = input.section(QLatin1String(": "), 0, 0);
  const QString what = input.section(QLatin1String(": "), 1);
  // Menu entries are triggered without opening the menu and leave before the focus is touched, so
  // it stays where the input before put it.
  if (where.startsWith(QLatin1String("menu "))) {
    QMenu* menu = (where.endsWith(QLatin1String("field")) ? form_->SpielfeldMenu : form_->DiagrammMenu)->Menu();
    QAction* entry = Entry(menu, what);
    QVERIFY2(entry != nullptr && entry->isEnabled(), qPrintable(input));
    entry->trigger();
    return;
  }
  QWidget* target = Target(where);
  QVERIFY2(target != nullptr, qPrintable(input));
  target->setFocus(Qt::MouseFocusReason);
  // A compound control may hand the focus to a child, so a focused descendant counts as well. The
  // keys then go to the widget that really has the focus, not to the named one.
  QVERIFY2(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()), qPrintable(input));
  QWidget* focused = QApplication::focusWidget();

  // Only the part up to the first space is the key, which drops "(held)". "Num+Right" becomes the
  // Right key with the keypad modifier.
  const QKeySequence keys = QKeySequence::fromString(what.section(QLatin1Char(' '), 0, 0));
  const auto key = Qt::Key(keys[0].key());
  const Qt::KeyboardModifiers modifiers = keys[0].keyboardModifiers();
  if (what.endsWith(QLatin1String("(held)"))) {
    // What a key held down sends after its first press, shortcuts first as
    // for a key the user presses.
    QTest::simulateEvent(focused, true, key, modifiers, QString(), true);
    // The release is marked as a repeat too. A held input is therefore one repeat without the real
    // first press, which has to be an input of its own before it.
    QTest::simulateEvent(focused, false, key, modifiers, QString(), true);
  } else {
    QTest::keyClick(focused, key, modifiers);
  }
}

void PaceTests::CheckShown(bool paused, bool slow) {
  QCOMPARE(form_->FlugTimer->isActive(), !paused);
  // The interval is checked while paused too: slow motion chosen in a pause must already be set
  // for when the run resumes.
  QCOMPARE(form_->FlugTimer->interval(), slow ? 200 : 50);
  QCOMPARE(form_->windowTitle(), TitleFor(paused, slow));
  // Asked through the accessibility interface, so this is the text a screen reader gets, not a
  // member of the form.
  const QString description =
      QAccessible::queryAccessibleInterface(form_->SpielfeldImage)->text(QAccessible::Description);
  QCOMPARE(description.startsWith(QLatin1String("Angehalten")), paused);
  QCOMPARE(description.contains(QLatin1String("Zeitlupe")), slow);
  for (PictureMenu* menu : {form_->SpielfeldMenu, form_->DiagrammMenu}) {
    // The positions are part of the check: pause, step and slow motion are the first three entries
    // of both menus. The first names what a click would do, so a paused run shows "Weiter".
    const QList<QAction*> entries = menu->Menu()->actions();
    QCOMPARE(entries[0]->text(), paused ? QStringLiteral("Weiter") : QStringLiteral("Anhalten"));
    QCOMPARE(entries[1]->text(), QStringLiteral("Einzelschritt"));
    QCOMPARE(entries[2]->text(), QStringLiteral("Zeitlupe"));
    QVERIFY(entries[2]->isCheckable());
    QCOMPARE(entries[2]->isChecked(), slow);
  }
}

// The count is the total of the current run, not a number of further ticks, and starts again at 0
// with a new run. More ticks may arrive between two looks, hence "at least".
void PaceTests::TicksUntil(std::uint64_t count) {
  QTRY_VERIFY_WITH_TIMEOUT(ProgramRun.Recording.TickCount() >= count, 20000);
}

void PaceTests::sequences_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<int>("newRuns");
  QTest::addColumn<bool>("paused");
  QTest::addColumn<bool>("slow");
  QTest::addColumn<QString>("said");  // the last announcement

  // The values must stream in the order of the columns above. The ticks are those of the last run
  // only. In rows that end running the timer is active during the checks, so the counts hold only
  // while nothing between inputs and checks waits long enough for a tick.
  const auto row = [](const char* name, QStringList inputs, int ticks, int newRuns, bool paused, bool slow,
                      const char* said) {
    QTest::newRow(name) << inputs << ticks << newRuns << paused << slow << QString::fromUtf8(said);
  };
  row("Space on the field pauses", {"field: Space"}, 0, 0, true, false, "angehalten");
  row("Space again resumes", {"field: Space", "field: Space"}, 0, 0, false, false, "weiter");
  // No pause comes first: the step itself takes one tick and leaves the run paused.
  row("Right while running stops one tick on", {"field: Right"}, 1, 0, true, false, "Einzelschritt");
  row("Right on the diagram while running", {"diagram: Right", "diagram: Right"}, 2, 0, true, false, "Einzelschritt");
  row("three steps on the field", {"field: Space", "field: Right", "field: Right", "field: Right"}, 3, 0, true, false,
      "Einzelschritt");
  row("Right on the keypad steps", {"field: Space", "field: Num+Right"}, 1, 0, true, false, "Einzelschritt");
  // The first press and two repeats make three ticks: unlike the switches below, a step does
  // follow the repeats.
  row("a held Right steps on", {"field: Space", "field: Right", "field: Right (held)", "field: Right (held)"}, 3, 0,
      true, false, "Einzelschritt");
  // An odd number of repeats: passed on, they would leave the other state.
  row("a held Space switches once", {"field: Space", "field: Space (held)"}, 0, 0, true, false, "angehalten");
  row("a held Space switches once, three repeats",
      {"field: Space", "field: Space (held)", "field: Space (held)", "field: Space (held)"}, 0, 0, true, false,
      "angehalten");
  row("a held Alt+K switches once", {"XposSpinEdit: Alt+K", "XposSpinEdit: Alt+K (held)"}, 0, 0, true, false,
      "angehalten");
  row("a held Alt+J switches once", {"field: Alt+J", "field: Alt+J (held)"}, 0, 0, false, true, "Zeitlupe");
  row("a held Alt+L steps on", {"field: Alt+L", "field: Alt+L (held)", "field: Alt+L (held)"}, 3, 0, true, false,
      "Einzelschritt");
  row("on the diagram as on the field", {"diagram: Space", "diagram: Right", "field: Right"}, 2, 0, true, false,
      "Einzelschritt");
  // The announcement is still that of the pause, so a step taken by mistake would show in it as
  // well as in the count.
  row("Ctrl+Right on the field is no step", {"field: Space", "field: Ctrl+Right"}, 0, 0, true, false, "angehalten");
  row("Alt+K and Alt+L from a spin edit", {"XposSpinEdit: Alt+K", "XposSpinEdit: Alt+L", "VySpinEdit: Alt+L"}, 2, 0,
      true, false, "Einzelschritt");
  // Alt+K only pauses; the five Alt+L after it, each from another widget, make the five ticks.
  row("Alt+L from every other kind of control",
      {"GravitationTrackBar: Alt+K", "GravitationTrackBar: Alt+L", "StartButton: Alt+L",
       "ReibungsrechteckCheckBox: Alt+L", "selector: Alt+L", "field: Alt+L"},
      5, 0, true, false, "Einzelschritt");
  row("Alt+L while running stops one tick on", {"XposSpinEdit: Alt+L"}, 1, 0, true, false, "Einzelschritt");
  row("Alt+J slow motion, from the selector", {"selector: Alt+J"}, 0, 0, false, true, "Zeitlupe");
  row("Alt+J twice: normal speed", {"ReibungTrackBar: Alt+J", "field: Alt+J"}, 0, 0, false, false,
      "normale Geschwindigkeit");
  // The step before makes one tick, and the new run sets the count back to 0 while the pause
  // stays.
  row("Space on a focused NeuStart is NeuStart", {"field: Space", "field: Right", "StartButton: Space"}, 0, 1, true,
      false, "neuer Lauf");
  row("the new run waits for its first step", {"field: Space", "StartButton: Space", "field: Right"}, 1, 1, true, false,
      "Einzelschritt");
  row("Right in a spin edit is no step", {"field: Space", "XposSpinEdit: Right"}, 0, 0, true, false, "angehalten");
  row("menu: pause, step, slow motion",
      {"menu field: Anhalten", "menu field: Einzelschritt", "menu diagram: Einzelschritt", "menu diagram: Zeitlupe"}, 2,
      0, true, true, "Zeitlupe");
  row("menu: slowed, stepped, resumed",
      {"menu field: Zeitlupe", "field: Space", "field: Right", "menu diagram: Weiter"}, 1, 0, false, true, "weiter");
  row("menu: Einzelschritt while running stops one tick on", {"menu field: Einzelschritt"}, 1, 0, true, false,
      "Einzelschritt");
  // Slowed, paused, stepped to 1 by the menu and to 2 by Alt+L, resumed, paused again, stepped to
  // 3 on the diagram.
  row("keys and menu mixed, slow motion kept across pauses",
      {"selector: Alt+J", "field: Space", "menu diagram: Einzelschritt", "XposSpinEdit: Alt+L", "field: Space",
       "field: Space", "diagram: Right"},
      3, 0, true, true, "Einzelschritt");
}

void PaceTests::sequences() {
  QFETCH(QStringList, inputs);
  QFETCH(int, ticks);
  QFETCH(int, newRuns);
  QFETCH(bool, paused);
  QFETCH(bool, slow);
  QFETCH(QString, said);
  // Read before the inputs because the slider's start value is not fixed here; the other controls
  // are compared with known values.
  const int gravitation = form_->GravitationTrackBar->Position();
  for (const QString& input : inputs) {
    Input(input);
    // Without this a failed input would be followed by the remaining ones, and later messages
    // would hide the first cause.
    if (QTest::currentTestFailed()) return;
  }

  QCOMPARE(ProgramRun.Recording.TickCount(), static_cast<std::uint64_t>(ticks));
  // Four draws for the run the window begins with and four for each new one: one NeuStart makes 8.
  // A Space that set off NeuStart by mistake shows here.
  QCOMPARE(random_->Draws(), 4 * (1 + newRuns));
  CheckShown(paused, slow);
  QCOMPARE(form_->Announcements->Said(), said);
  // The keys went to the pace, not to the controls.
  QCOMPARE(form_->GravitationTrackBar->Position(), gravitation);
  for (const char* edit : {"XposSpinEdit", "YposSpinEdit"}) QCOMPARE(SpinEdit(edit)->Text(), QStringLiteral("21"));
  for (const char* edit : {"VxSpinEdit", "VySpinEdit"}) QCOMPARE(SpinEdit(edit)->Text(), QStringLiteral("0"));
  QCOMPARE(form_->ReibungsrechteckCheckBox->isChecked(), false);
  QCOMPARE(form_->DiagrammRadioGroup->ItemIndex(), 1);
}

void PaceTests::noTickWhilePaused() {
  form_->FlugTimer->start();
  // Two real ticks first, so that the pause stops a run that is known to be going.
  TicksUntil(2);
  // Alt+J toggles, so it is pressed in the second round only. There the wait below still spans two
  // whole intervals of 200 ms, enough for a tick to show if the timer ran.
  for (const bool slow : {false, true}) {
    if (slow) Input(QStringLiteral("field: Alt+J"));
    Input(QStringLiteral("field: Space"));
    QVERIFY(!form_->FlugTimer->isActive());
    // Taken after the pause, since ticks up to that moment are allowed.
    const std::uint64_t ticks = ProgramRun.Recording.TickCount();
    const QImage field = ImageOf(*form_->SpielfeldImage->Picture().Bitmap());
    const QImage diagram = ImageOf(*form_->DiagrammImage->Picture().Bitmap());
    // A copy, so that the comparison after the wait has the ball as it was at the pause and not
    // the live one.
    const TBall ball = Ball;
    // Some 10 ticks' time at the normal speed.
    QTest::qWait(500);
    QCOMPARE(ProgramRun.Recording.TickCount(), ticks);
    QVERIFY(ImageOf(*form_->SpielfeldImage->Picture().Bitmap()) == field);
    QVERIFY(ImageOf(*form_->DiagrammImage->Picture().Bitmap()) == diagram);
    QVERIFY(SameBits(Ball.X, ball.X) && SameBits(Ball.Y, ball.Y) && SameBits(Ball.Vx, ball.Vx) &&
            SameBits(Ball.Vy, ball.Vy));
    // And it goes on once resumed.
    Input(QStringLiteral("field: Space"));
    TicksUntil(ticks + 2);
  }
}

// The repeats of a key held while the run goes on change nothing, and they
// must not restart the timer either: each would put the next tick off by a
// whole interval, and no tick would come while the key is held.
void PaceTests::repeatsLeaveTheRunningTimerAlone() {
  Input(QStringLiteral("field: Alt+J"));  // 200 ms a tick: room to see a restart
  Input(QStringLiteral("field: Space"));
  // Pausing and resuming leaves the run going in slow motion on a timer that the resume has
  // started.
  Input(QStringLiteral("field: Space"));
  const QTimer& timer = *form_->FlugTimer;
  for (const char* held : {"field: Space (held)", "XposSpinEdit: Alt+K (held)", "diagram: Alt+J (held)"}) {
    // Waits until less than half of the 200 ms is left. With 80 ms left, an untouched timer then
    // shows at most 80, while a restarted one would jump back to nearly 200.
    QTRY_VERIFY(timer.isActive() && timer.remainingTime() < 100);
    const int left = timer.remainingTime();
    Input(QString::fromLatin1(held));
    QVERIFY2(timer.isActive(), held);
    QVERIFY2(timer.remainingTime() <= left, held);
  }
  // Had one of the repeats been passed on as a switch, the run would now be paused or back at
  // normal speed.
  CheckShown(false, true);
}

// The new run waits for its first step, and both pictures show it already:
// the field its ball, the diagram no curve of the run before.
void PaceTests::neuStartWhilePausedClearsTheDiagram() {
  Input(QStringLiteral("field: Space"));
  // Thirty steps give the diagram a curve, without which there would be nothing to clear.
  for (int i = 0; i < 30; ++i) Input(QStringLiteral("field: Right"));
  Input(QStringLiteral("StartButton: Space"));
  // Lets pending repaints happen before the screen is compared below.
  QCoreApplication::processEvents();

  // The bitmap must be blank first, and then the screen must equal the bitmap: a cleared picture
  // that was not repainted fails at the second check.
  const Bitmap& diagram = *form_->DiagrammImage->Picture().Bitmap();
  for (int y = 0; y < diagram.Height(); ++y) {
    for (int x = 0; x < diagram.Width(); ++x) QCOMPARE(diagram.At(x, y), clWhite);
  }
  const QPoint at = ClientPos(form_->DiagrammImage);
  // Column 432 belongs to the field; the diagram shows from its column 1.
  QCOMPARE(ScreenDifference(ScreenImage(), diagram, at.x() + 1, at.y(), kDiagramWidth - 1, kDiagramHeight, 1, 0),
           QString());
  QCOMPARE(
      ScreenDifference(ScreenImage(), *form_->SpielfeldImage->Picture().Bitmap(), ClientPos(form_->SpielfeldImage).x(),
                       ClientPos(form_->SpielfeldImage).y(), kFieldWidth - 1, kFieldHeight),
      QString());
}

void PaceTests::menuShowsTheStateAndSteps() {
  Input(QStringLiteral("field: Alt+J"));
  Input(QStringLiteral("field: Space"));
  QMenu* menu = form_->SpielfeldMenu->Menu();
  QStringList shown;
  // Connected before the right click that opens the menu, or the signal would be missed. The texts
  // are read here; the click is put off by a timer of 0 ms because the menu is not on the screen
  // yet.
  connect(menu, &QMenu::aboutToShow, this, [&] {
    for (const QAction* a : menu->actions().mid(0, 3)) {
      shown << a->text() + (a->isChecked() ? QStringLiteral(" ✓") : QString());
    }
    // Once shown, a click on the entry, as the user makes it.
    QTimer::singleShot(0, menu, [menu, step = form_->Pace->StepAction] {
      // The step action must belong to this very menu: for any other, actionGeometry gives an
      // empty rectangle and the click would miss the entry.
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(step).center());
    });
  });
  // Sent to the window, not to the picture, so the position is in window coordinates and the click
  // finds its widget as a user's does.
  QTest::mouseClick(form_->windowHandle(), Qt::RightButton, Qt::NoModifier,
                    ClientPos(form_->SpielfeldImage) + QPoint(30, 40));
  // First wait for the opening, then for the closing: a menu not yet opened is not visible either,
  // and the second wait alone would pass at once.
  QTRY_VERIFY(!shown.isEmpty());
  QTRY_VERIFY(!menu->isVisible());
  QCOMPARE(shown, QStringList({"Weiter", "Einzelschritt", "Zeitlupe ✓"}));
  QCOMPARE(ProgramRun.Recording.TickCount(), std::uint64_t{1});
  CheckShown(true, true);
}

void PaceTests::matchesTheCompanion_data() {
  QTest::addColumn<bool>("zone");
  QTest::addColumn<bool>("withTimer");
  // Single steps alone: every tick is one the user asked for.
  QTest::newRow("stepped") << false << false;
  QTest::newRow("stepped in a friction zone") << true << false;
  // Paused, stepped, slowed and resumed: the timer's ticks between the steps.
  QTest::newRow("paused, stepped and slowed") << false << true;
  QTest::newRow("paused, stepped and slowed, in a friction zone") << true << true;
}

// Plays a run in the window, then has the companion program compute the same start, settings and
// number of ticks, and compares the CSV text and both pictures. The settings are made before the
// new run starts and stay, because the command line gives one value of each for the whole run.
void PaceTests::matchesTheCompanion() {
  QFETCH(bool, zone);
  QFETCH(bool, withTimer);
  form_->ReibungTrackBar->setValue(3);
  form_->DiagrammRadioGroup->SetItemIndex(3);  // vy(t)

  // Paused first: the new run waits for its first step.
  Input(QStringLiteral("field: Space"));
  // The start values are those handed over as --start below; the two places must be changed
  // together.
  form_->VorgabeCheckBox->setChecked(true);
  form_->XposSpinEdit->SetValue(120);
  form_->YposSpinEdit->SetValue(300);
  form_->VxSpinEdit->SetValue(7);
  form_->VySpinEdit->SetValue(-9);
  form_->ReibungsrechteckCheckBox->setChecked(zone);
  QTest::mouseClick(form_->StartButton, Qt::LeftButton);
  // A tick already taken here would mean that the new run did not wait for its first step.
  QCOMPARE(ProgramRun.Recording.TickCount(), std::uint64_t{0});

  const auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) Input(QStringLiteral("field: Right"));
  };
  steps(40);
  if (withTimer) {
    // Slow motion is chosen during the pause and the run then resumed, so these ticks come from
    // the slow timer; Alt+J below returns to normal speed before the longer stretch.
    Input(QStringLiteral("menu field: Zeitlupe"));
    Input(QStringLiteral("menu field: Weiter"));
    TicksUntil(ProgramRun.Recording.TickCount() + 4);
    Input(QStringLiteral("XposSpinEdit: Alt+K"));
    steps(7);
    Input(QStringLiteral("diagram: Alt+J"));
    Input(QStringLiteral("diagram: Space"));
    TicksUntil(ProgramRun.Recording.TickCount() + 30);
    Input(QStringLiteral("field: Space"));
    steps(3);
  } else {
    steps(260);  // past a sweep of the diagram
  }
  // Read only after the last pause, when no further tick can change the recording or the pictures.
  // With the timer the number varies: 40 + 4 + 7 + 30 + 3 = 84 is the least.
  const std::uint64_t ticks = ProgramRun.Recording.TickCount();
  QVERIFY(!form_->FlugTimer->isActive());

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString csvPath = folder.filePath(QStringLiteral("window.csv"));
  QCOMPARE(SaveCsv(ProgramRun.Recording, csvPath), QString());
  const QString fieldPng = folder.filePath(QStringLiteral("field.png"));
  const QString diagramPng = folder.filePath(QStringLiteral("diagram.png"));
  QStringList args{QStringLiteral("--start"),         QStringLiteral("120,300,7,-9"),
                   QStringLiteral("--reibung"),       QStringLiteral("3"),
                   QStringLiteral("--diagramm"),      QStringLiteral("vy"),
                   QStringLiteral("--ticks"),         QString::number(ticks),
                   QStringLiteral("--spielfeld-png"), fieldPng,
                   QStringLiteral("--diagramm-png"),  diagramPng};
  if (zone) {
    // The zone is taken from what the run started with, so the companion gets the rectangle really
    // used.
    const FrictionZone& z = ProgramRun.Started().Zone;
    args << QStringLiteral("--zone") << QStringLiteral("%1,%2,%3,%4").arg(z.Left).arg(z.Top).arg(z.Right).arg(z.Bottom);
  }
  QProcess companion;
  companion.start(QStringLiteral(SPIELFELD_DATEN), args);
  // False both when the program cannot be started and when it takes longer than a minute.
  QVERIFY(companion.waitForFinished(60000));
  // Compared before the exit code, so that a failure prints the program's own message and not just
  // a number.
  QCOMPARE(companion.readAllStandardError(), QByteArray());
  QCOMPARE(companion.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(companion.readAllStandardOutput()), Read(csvPath));

  // The companion's pictures as PNG: opaque, exactly the bitmaps' pixels.
  QCOMPARE(QImage(fieldPng).convertToFormat(QImage::Format_RGB32),
           ImageOf(*form_->SpielfeldImage->Picture().Bitmap()).convertToFormat(QImage::Format_RGB32));
  // Both sides are brought to one format, so that a difference in how the pixels are stored does
  // not count as a difference of the pictures.
  QCOMPARE(QImage(diagramPng).convertToFormat(QImage::Format_RGB32),
           ImageOf(*form_->DiagrammImage->Picture().Bitmap()).convertToFormat(QImage::Format_RGB32));
}

}  // namespace window_test

QTEST_MAIN(window_test::PaceTests)
#include "pace_tests.moc"
