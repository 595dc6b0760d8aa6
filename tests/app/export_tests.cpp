// The pictures' context menus: copying, saving, the run's CSV, and that the
// window's CSV and pictures are exactly what spielfeld-daten computes.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/globals.h"
#include "app/picture_export.h"
#include "app/picture_menu.h"
#include "app/spielfeld_form.h"
#include "simulation/random.h"

class ExportTests : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void csvAndPicturesMatchTheCompanion_data();
  void csvAndPicturesMatchTheCompanion();
  void menuOpensAndTheTickGoesOn_data();
  void menuOpensAndTheTickGoesOn();
  void tickGoesOnWhileTheFileDialogIsOpen();
  void copyGivesTheExactPixels();
  void aPictureWithoutBitmapOffersOnlyTheMeasurements();
  void failedSavesSayWhyAndLeaveNoFile_data();
  void failedSavesSayWhyAndLeaveNoFile();

 private:
  static constexpr std::uint64_t kSeed = 4711;

  // Saves through the menu's own entry, with the dialog answered by `path`.
  QStringList SaveThroughMenu(PictureMenu* menu, QAction* entry, const QString& path);
  static QString Read(const QString& path);
  static QString ImageDifference(const QImage& actual, const QImage& expected);
  // Closes a menu or dialog once the timer has ticked twice behind it, or
  // after 10 s; `later` gets the tick count at that moment.
  void CloseOnceTicked(QWidget* popup, std::uint64_t& later) {
    const std::uint64_t until = ProgramRun.Recording.TickCount() + 2;
    auto* poll = new QTimer(popup);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    connect(poll, &QTimer::timeout, popup, [this, popup, poll, clock, until, &later] {
      if (ProgramRun.Recording.TickCount() < until && clock->elapsed() < 10000) return;
      later = ProgramRun.Recording.TickCount();
      poll->stop();
      popup->close();
    });
    poll->start(10);
  }
  void TicksByHand(int n) {
    for (int i = 0; i < n; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  }

  std::unique_ptr<RandomGenerator> random_;
  std::unique_ptr<TSpielfeldForm> form_;
  std::unique_ptr<QTemporaryDir> folder_;
};

void ExportTests::init() {
  ProgramRun = RunState();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  random_ = std::make_unique<RandomGenerator>(kSeed);
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  form_->FlugTimer->stop();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void ExportTests::cleanup() {
  form_.reset();
  random_.reset();
  folder_.reset();
}

QStringList ExportTests::SaveThroughMenu(PictureMenu* menu, QAction* entry, const QString& path) {
  QStringList errors;
  menu->ChoosePath = [path](const QString&, const QString&, const QString&, const QString&) { return path; };
  menu->ShowError = [&errors](const QString& message) { errors << message; };
  entry->trigger();
  return errors;
}

QString ExportTests::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot read %1>").arg(path);
  return QString::fromUtf8(file.readAll());
}

QString ExportTests::ImageDifference(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return QStringLiteral("sizes differ");
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if ((actual.pixel(x, y) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u)) {
        return QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
      }
    }
  }
  return {};
}

void ExportTests::csvAndPicturesMatchTheCompanion_data() {
  QTest::addColumn<bool>("neuStartWithZone");
  QTest::addColumn<int>("gravitation");
  QTest::addColumn<int>("reibung");
  QTest::addColumn<int>("itemIndex");
  QTest::addColumn<int>("ticks");
  // The first run as the window starts it, reproduced from the seed.
  QTest::newRow("first run from the seed") << false << 5 << 0 << 1 << 600;
  // A new run with a random zone, reproduced from the CSV's start row alone.
  QTest::newRow("random zone from the CSV") << true << 8 << 6 << 2 << 2000;
  QTest::newRow("no gravity, v(t)") << true << 0 << 10 << 4 << 300;
}

void ExportTests::csvAndPicturesMatchTheCompanion() {
  QFETCH(bool, neuStartWithZone);
  QFETCH(int, gravitation);
  QFETCH(int, reibung);
  QFETCH(int, itemIndex);
  QFETCH(int, ticks);
  form_->GravitationTrackBar->setValue(gravitation);
  form_->ReibungTrackBar->setValue(reibung);
  form_->DiagrammRadioGroup->SetItemIndex(itemIndex);
  if (neuStartWithZone) {
    form_->ReibungsrechteckCheckBox->setChecked(true);
    form_->StartButtonClick(form_->StartButton);
  }
  TicksByHand(ticks);

  const QString windowCsv = folder_->filePath(QStringLiteral("window.csv"));
  QCOMPARE(SaveThroughMenu(form_->DiagrammMenu, form_->DiagrammMenu->SaveCsvAction, windowCsv), QStringList());
  const QString csv = Read(windowCsv);

  static const char* const kQuantities[] = {"x", "y", "vx", "vy", "v"};
  QStringList args;
  if (neuStartWithZone) {
    // Start values and zone as a reader takes them from the start row.
    const QStringList start = csv.section(QLatin1Char('\n'), 1, 1).split(QLatin1Char(','));
    QCOMPARE(start.size(), 14);
    args << QStringLiteral("--start") << QStringList(start.mid(2, 4)).join(QLatin1Char(','));
    args << QStringLiteral("--zone") << QStringList(start.mid(10, 4)).join(QLatin1Char(','));
  } else {
    args << QStringLiteral("--zufall") << QStringLiteral("--seed") << QString::number(kSeed);
  }
  const QString field = folder_->filePath(QStringLiteral("field.png"));
  const QString diagram = folder_->filePath(QStringLiteral("diagram.png"));
  args << QStringLiteral("--gravitation") << QString::number(gravitation) << QStringLiteral("--reibung")
       << QString::number(reibung) << QStringLiteral("--diagramm") << QString::fromLatin1(kQuantities[itemIndex])
       << QStringLiteral("--ticks") << QString::number(ticks) << QStringLiteral("--spielfeld-png") << field
       << QStringLiteral("--diagramm-png") << diagram;

  QProcess companion;
  companion.start(QStringLiteral(SPIELFELD_DATEN), args);
  QVERIFY(companion.waitForFinished(60000));
  QCOMPARE(companion.exitCode(), 0);
  QCOMPARE(companion.readAllStandardError(), QByteArray());
  const QByteArray companionCsv = companion.readAllStandardOutput();
  QCOMPARE(companionCsv.size(), csv.toUtf8().size());
  QVERIFY(companionCsv == csv.toUtf8());

  QCOMPARE(ImageDifference(QImage(field), ImageOf(*form_->SpielfeldImage->Picture().Bitmap())), QString());
  QCOMPARE(ImageDifference(QImage(diagram), ImageOf(*form_->DiagrammImage->Picture().Bitmap())), QString());
}

void ExportTests::menuOpensAndTheTickGoesOn_data() {
  QTest::addColumn<bool>("diagram");
  QTest::addColumn<int>("how");  // 0 right click, 1 Menu key, 2 Shift+F10
  for (const bool diagram : {false, true}) {
    const char* picture = diagram ? "diagram" : "field";
    QTest::addRow("%s, right click", picture) << diagram << 0;
    QTest::addRow("%s, Menu key", picture) << diagram << 1;
    QTest::addRow("%s, Shift+F10", picture) << diagram << 2;
  }
}

void ExportTests::menuOpensAndTheTickGoesOn() {
  QFETCH(bool, diagram);
  QFETCH(int, how);
  PictureView* view = diagram ? form_->DiagrammImage : form_->SpielfeldImage;
  QMenu* menu = (diagram ? form_->DiagrammMenu : form_->SpielfeldMenu)->Menu();
  TicksByHand(1);

  int openings = 0;
  std::uint64_t ticksAtOpening = 0, ticksLater = 0;
  QStringList entries;
  connect(menu, &QMenu::aboutToShow, this, [&] {
    ++openings;
    ticksAtOpening = ProgramRun.Recording.TickCount();
    for (const QAction* a : menu->actions()) entries << a->text();
    CloseOnceTicked(menu, ticksLater);
  });
  form_->FlugTimer->start();
  if (how == 0) {
    // Through the window, as the window system delivers a click.
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, Qt::NoModifier, view->mapTo(form_.get(), QPoint(30, 40)));
  } else {
    view->setFocus(Qt::MouseFocusReason);
    QVERIFY(view->hasFocus());
    if (how == 1) {
      QTest::keyClick(view, Qt::Key_Menu);
    } else {
      QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    }
  }
  QTRY_COMPARE(openings, 1);
  QTRY_VERIFY(!menu->isVisible());
  QTest::qWait(100);
  form_->FlugTimer->stop();
  QCOMPARE(openings, 1);
  QCOMPARE(entries, QStringList({QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern…"),
                                 QStringLiteral("Messwerte speichern…")}));
  QVERIFY2(ticksLater >= ticksAtOpening + 2,
           qPrintable(QStringLiteral("%1 -> %2").arg(ticksAtOpening).arg(ticksLater)));
}

void ExportTests::tickGoesOnWhileTheFileDialogIsOpen() {
  std::uint64_t ticksAtOpening = 0, ticksLater = 0;
  bool sawDialog = false;
  // The real dialog, cancelled once the ticks have been counted.
  QTimer::singleShot(100, this, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    sawDialog = dialog != nullptr;
    ticksAtOpening = ProgramRun.Recording.TickCount();
    if (dialog) CloseOnceTicked(dialog, ticksLater);
  });
  form_->FlugTimer->start();
  form_->SpielfeldMenu->SaveCsvAction->trigger();
  form_->FlugTimer->stop();
  QVERIFY(sawDialog);
  QVERIFY2(ticksLater >= ticksAtOpening + 2,
           qPrintable(QStringLiteral("%1 -> %2").arg(ticksAtOpening).arg(ticksLater)));
}

void ExportTests::copyGivesTheExactPixels() {
  TicksByHand(50);
  for (PictureMenu* menu : {form_->SpielfeldMenu, form_->DiagrammMenu}) {
    QGuiApplication::clipboard()->clear();
    menu->CopyAction->trigger();
    const PictureView* view = menu == form_->SpielfeldMenu ? form_->SpielfeldImage : form_->DiagrammImage;
    QCOMPARE(ImageDifference(QGuiApplication::clipboard()->image(), ImageOf(*view->Picture().Bitmap())), QString());
  }
  // And the saved PNG holds the same pixels.
  const QString path = folder_->filePath(QStringLiteral("field.png"));
  QCOMPARE(SaveThroughMenu(form_->SpielfeldMenu, form_->SpielfeldMenu->SavePictureAction, path), QStringList());
  QCOMPARE(ImageDifference(QImage(path), ImageOf(*form_->SpielfeldImage->Picture().Bitmap())), QString());
}

void ExportTests::aPictureWithoutBitmapOffersOnlyTheMeasurements() {
  PictureMenu* menu = form_->DiagrammMenu;
  QVERIFY(!form_->DiagrammImage->Picture().HasBitmap());
  bool copy = true, save = true, csv = false;
  QTimer::singleShot(0, menu->Menu(), [&] {
    copy = menu->CopyAction->isEnabled();
    save = menu->SavePictureAction->isEnabled();
    csv = menu->SaveCsvAction->isEnabled();
    menu->Menu()->close();
  });
  menu->Open(QPoint(10, 10));
  QVERIFY(!copy);
  QVERIFY(!save);
  QVERIFY(csv);
}

void ExportTests::failedSavesSayWhyAndLeaveNoFile_data() {
  QTest::addColumn<QString>("target");  // relative to the test folder, or absolute
  QTest::addColumn<QString>("reason");
  QTest::newRow("a folder") << QStringLiteral("ein Ordner") << QStringLiteral("Ordner");
  QTest::newRow("missing folder") << QStringLiteral("fehlt/run.csv") << QStringLiteral("Den Ordner gibt es nicht");
  QTest::newRow("not writable") << QStringLiteral("/proc/spielfeld.csv") << QString();
}

void ExportTests::failedSavesSayWhyAndLeaveNoFile() {
  QFETCH(QString, target);
  QFETCH(QString, reason);
  QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("ein Ordner")));
  const QString path = QDir(folder_->path()).filePath(target);
  TicksByHand(5);
  for (QAction* entry : {form_->SpielfeldMenu->SaveCsvAction, form_->SpielfeldMenu->SavePictureAction}) {
    const QStringList errors = SaveThroughMenu(form_->SpielfeldMenu, entry, path);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(path), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(reason), qPrintable(errors[0]));
  }
  QCOMPARE(QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("ein Ordner")});
  QVERIFY(QDir(QDir(folder_->path()).filePath(QStringLiteral("ein Ordner"))).isEmpty());
}

QTEST_MAIN(ExportTests)
#include "export_tests.moc"
