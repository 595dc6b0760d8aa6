// "Link kopieren" in the window: the clipboard gets the installed page's
// address of the run as the menu opened on it, and a window opened on that
// link shows the same run, paused at its tick, bit for bit.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/globals.h"
#include "app/lesson_link_window.h"
#include "app/pace_controls.h"
#include "app/picture_menu.h"
#include "app/spielfeld_form.h"
#include "output/csv.h"
#include "session/lesson_link.h"
#include "simulation/random.h"

class LessonLinkTests : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void aCopiedLinkOpensTheSameRunPaused_data();
  void aCopiedLinkOpensTheSameRunPaused();
  void theLinkIsTheRunAsTheMenuOpened();
  void theLinkHoldsTheControlsAsShown();

 private:
  void NewWindow(std::uint64_t seed) {
    form_.reset();
    ProgramRun = RunState();
    random_ = std::make_unique<RandomGenerator>(seed);
    form_ = std::make_unique<TSpielfeldForm>(*random_);
    form_->FlugTimer->stop();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void TicksByHand(int n) {
    for (int i = 0; i < n; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  }
  static bool Same(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Data(), a.Data() + static_cast<std::ptrdiff_t>(a.Width()) * a.Height(), b.Data());
  }
  static QString Copied(PictureMenu* menu) {
    QGuiApplication::clipboard()->clear();
    menu->CopyLinkAction->trigger();
    return QGuiApplication::clipboard()->text();
  }

  std::unique_ptr<RandomGenerator> random_;
  std::unique_ptr<TSpielfeldForm> form_;
};

void LessonLinkTests::init() { NewWindow(4711); }

void LessonLinkTests::cleanup() {
  form_.reset();
  random_.reset();
}

void LessonLinkTests::aCopiedLinkOpensTheSameRunPaused_data() {
  QTest::addColumn<bool>("diagram");  // whose menu copies
  QTest::addColumn<bool>("changesOnTheWay");
  QTest::newRow("field, one setting for the run") << false << false;
  QTest::newRow("diagram, sliders, zone and quantity changed on the way") << true << true;
}

void LessonLinkTests::aCopiedLinkOpensTheSameRunPaused() {
  QFETCH(bool, diagram);
  QFETCH(bool, changesOnTheWay);
  TicksByHand(140);
  if (changesOnTheWay) {
    form_->GravitationTrackBar->setValue(9);
    form_->ReibungsrechteckCheckBox->setChecked(true);
    form_->VorgabeCheckBox->setChecked(true);
    form_->StartButtonClick(form_->StartButton);
    TicksByHand(80);
    form_->ReibungTrackBar->setValue(6);
    form_->DiagrammRadioGroup->Item(2)->click();
    TicksByHand(45);
  }
  const QString link = Copied(diagram ? form_->DiagrammMenu : form_->SpielfeldMenu);
  QVERIFY2(link.startsWith(QStringLiteral("file:///usr/share/spielfeld/spielfeld.html?start=")), qPrintable(link));
  const Bitmap field = *ProgramRun.Spielfeld.Bitmap();
  const Bitmap diagramPixels = *ProgramRun.Diagramm.Bitmap();
  const std::string csv = CsvText(ProgramRun.Recording);
  const int gravity = form_->GravitationTrackBar->Position(), friction = form_->ReibungTrackBar->Position();
  const bool zone = form_->ReibungsrechteckCheckBox->isChecked(), given = form_->VorgabeCheckBox->isChecked();
  const int item = form_->DiagrammRadioGroup->ItemIndex();

  // Another lesson's window, running, from another seed.
  NewWindow(99);
  TicksByHand(7);
  form_->FlugTimer->start();
  const ParsedLink parsed = ParseLink(link.toStdString(), Language::German);
  QVERIFY2(parsed.Link, parsed.Refusal.c_str());
  OpenLinkInWindow(*form_, *parsed.Link);

  QVERIFY(!form_->FlugTimer->isActive());
  QVERIFY(form_->Pace->Pace().Paused());
  QCOMPARE(form_->windowTitle(), QStringLiteral("Spielfeld – angehalten"));
  QVERIFY(Same(*ProgramRun.Spielfeld.Bitmap(), field));
  QVERIFY(Same(*ProgramRun.Diagramm.Bitmap(), diagramPixels));
  QCOMPARE(CsvText(ProgramRun.Recording), csv);
  QCOMPARE(form_->GravitationTrackBar->Position(), gravity);
  QCOMPARE(form_->ReibungTrackBar->Position(), friction);
  QCOMPARE(form_->ReibungsrechteckCheckBox->isChecked(), zone);
  QCOMPARE(form_->VorgabeCheckBox->isChecked(), given);
  QCOMPARE(form_->DiagrammRadioGroup->ItemIndex(), item);
  // The controls read back as they are shown: a single step goes on with
  // the link's settings, and the link of the window is the same.
  QCOMPARE(Copied(form_->SpielfeldMenu), link);
  form_->Pace->Apply(PaceCommand::SingleStep);
  QCOMPARE(ProgramRun.Recording.TickCount(), parsed.Link->Ticks + 1);
  QCOMPARE(ProgramRun.Recording.At(parsed.Link->Ticks + 1).Settings, parsed.Link->Controls);
}

// The run goes on while the menu is open; the link is of the moment it
// opened, as the pictures are.
void LessonLinkTests::theLinkIsTheRunAsTheMenuOpened() {
  QMenu* menu = form_->SpielfeldMenu->Menu();
  std::uint64_t ticksAtOpening = 0;
  QString copied;
  connect(menu, &QMenu::aboutToShow, this, [&] {
    ticksAtOpening = ProgramRun.Recording.TickCount();
    auto* poll = new QTimer(menu);
    connect(poll, &QTimer::timeout, menu, [&, poll] {
      if (ProgramRun.Recording.TickCount() < ticksAtOpening + 2) return;
      poll->stop();
      form_->SpielfeldMenu->CopyLinkAction->trigger();
      copied = QGuiApplication::clipboard()->text();
      menu->close();
    });
    poll->start(10);
  });
  form_->FlugTimer->start();
  QTimer::singleShot(0, this, [this] { form_->SpielfeldMenu->Open(QPoint(30, 40)); });
  QTRY_VERIFY_WITH_TIMEOUT(!copied.isEmpty(), 10000);
  form_->FlugTimer->stop();
  QVERIFY(form_->SpielfeldMenu->CopyLinkAction->isEnabled());
  QVERIFY2(copied.contains(QStringLiteral("&tick=%1").arg(ticksAtOpening)), qPrintable(copied));
}

// A slider moved while paused counts from the next tick on, so the link
// holds it as the window shows it, not as the last tick read it.
void LessonLinkTests::theLinkHoldsTheControlsAsShown() {
  TicksByHand(20);
  form_->GravitationTrackBar->setValue(2);
  form_->ReibungsrechteckCheckBox->setChecked(true);
  for (PictureMenu* menu : {form_->SpielfeldMenu, form_->DiagrammMenu}) {
    const ParsedLink parsed = ParseLink(Copied(menu).toStdString(), Language::German);
    QVERIFY2(parsed.Link, parsed.Refusal.c_str());
    QCOMPARE(parsed.Link->Controls.GravityLevel, 2);
    QVERIFY(parsed.Link->Controls.ZoneSwitch);
  }
}

QTEST_MAIN(LessonLinkTests)
#include "lesson_link_tests.moc"
