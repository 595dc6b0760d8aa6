// The pictures' context menus: copying, saving, the run's CSV, and that the
// window's CSV and pictures are exactly what spielfeld-daten computes.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/globals.h"
#include "app/picture_export.h"
#include "app/picture_menu.h"
#include "app/program_language.h"
#include "app/spielfeld_form.h"
#include "simulation/random.h"

// Drives the pictures' context menus in a shown window and checks what they hand out: clipboard
// images, PNG files and CSV. Each test gets a new window with a fixed seed and its timer stopped,
// so the run advances by ticks made by hand or, where a test needs a live run, by the restarted
// timer. The hooks ChoosePath and ShowError stand in for dialogs, and results are compared with
// the companion program's output or with the picture on view. Where a menu or dialog blocks the
// test, timers set beforehand act from inside its event loop.
class ExportTests : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init() and cleanup() around each test function, and for a data-driven one around
  // each row, so every row has its own window and folder.
  void init();
  void cleanup();

  void csvAndPicturesMatchTheCompanion_data();
  void csvAndPicturesMatchTheCompanion();
  void picturesAtEachScaleAndAnnotatedMatchTheCompanion_data();
  void picturesAtEachScaleAndAnnotatedMatchTheCompanion();
  void menuOpensAndTheTickGoesOn_data();
  void menuOpensAndTheTickGoesOn();
  void tickGoesOnWhileTheFileDialogIsOpen();
  void copyGivesTheExactPixels();
  void thePictureIsTheOneOfTheMomentTheMenuOpened_data();
  void thePictureIsTheOneOfTheMomentTheMenuOpened();
  void measurementsOfferBothFormsTheLanguagesFirst_data();
  void measurementsOfferBothFormsTheLanguagesFirst();
  void aPictureWithoutBitmapOffersOnlyTheMeasurements();
  void failedSavesSayWhyAndLeaveNoFile_data();
  void failedSavesSayWhyAndLeaveNoFile();
  void aSaveThatWaitsLetsTheRunGoOnAndCanBeCancelled();

 private:
  // Seeds the window's generator in init() and is passed to the companion as --seed, so both draw
  // the same start values.
  static constexpr std::uint64_t kSeed = 4711;

  // Saves through the menu's own entry, with the dialog answered by `path`
  // and the file type `filter` (-1: the one offered first).
  QStringList SaveThroughMenu(PictureMenu* menu, QAction* entry, const QString& path, int filter = -1);
  static QString Read(const QString& path);
  static QString ImageDifference(const QImage& actual, const QImage& expected);
  // Closes a menu or dialog once the timer has ticked twice behind it, or
  // after 10 s; `later` gets the tick count at that moment.
  void CloseOnceTicked(QWidget* popup, std::uint64_t& later) {
    // With the count at 1 the popup closes at 3. After 10 s it closes anyway, with `later` below
    // that mark, so that the caller's comparison fails and the test does not hang.
    const std::uint64_t until = ProgramRun.Recording.TickCount() + 2;
    auto* poll = new QTimer(popup);
    // Shared with the lambda, because the clock must outlive this function, which returns before
    // the first poll.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // `later` is held by reference, so the caller's variable must live until the popup has closed.
    // The poll timer is the popup's child and is deleted with it.
    connect(poll, &QTimer::timeout, popup, [popup, poll, clock, until, &later] {
      if (ProgramRun.Recording.TickCount() < until && clock->elapsed() < 10000) return;
      later = ProgramRun.Recording.TickCount();
      poll->stop();
      popup->close();
    });
    poll->start(10);
  }
  // Calls the timer's handler directly, so n ticks pass without the event loop and the count is
  // exact as long as FlugTimer is stopped.
  void TicksByHand(int n) {
    for (int i = 0; i < n; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  }

  // The window draws from this generator, so it has to outlive form_. Declared before it, it is
  // also destroyed after it.
  std::unique_ptr<RandomGenerator> random_;
  std::unique_ptr<TSpielfeldForm> form_;
  // Takes the test's files with it when it is destroyed, so names may repeat from test to test.
  std::unique_ptr<QTemporaryDir> folder_;
};

void ExportTests::init() {
  // The run's state is global and would carry over from the previous test's window. It is reset
  // before the new window is built on it.
  ProgramRun = RunState();
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  random_ = std::make_unique<RandomGenerator>(kSeed);
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  // Stopped before the wait below runs the event loop. Otherwise ticks could slip in and the run
  // would be ahead of the number the test asks for.
  form_->FlugTimer->stop();
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void ExportTests::cleanup() {
  // The window goes first, since it refers to the generator.
  form_.reset();
  random_.reset();
  folder_.reset();
}

// Returns the messages the save reported, so an empty list means success. They are read as soon as
// trigger() returns, which relies on the save having ended by then, even one that waits in the
// background.
QStringList ExportTests::SaveThroughMenu(PictureMenu* menu, QAction* entry, const QString& path, int filter) {
  QStringList errors;
  menu->ChoosePath = [path, filter](const QString&, const QString&, const QStringList&, int selected, const QString&) {
    // With -1 the menu's own preselection is handed back, as if the user had left the file type
    // alone.
    return PictureMenu::Choice{path, filter < 0 ? selected : filter};
  };
  menu->ShowError = [&errors](const QString& message) { errors << message; };
  entry->trigger();
  return errors;
}

// A file that cannot be opened gives a marker text instead of ending the test. The marker has no
// second line, so the check for 14 fields fails on it.
QString ExportTests::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<cannot read %1>").arg(path);
  return QString::fromUtf8(file.readAll());
}

// Gives an empty string for equal images, else the first difference row by row, so that a failed
// QCOMPARE names the pixel. Alpha is forced to opaque on both sides, because a PNG or the
// clipboard may bring back another format than the bitmap's.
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
  QTest::addColumn<int>("form");  // index into kCsvForms, as the dialog lists them
  // The first run as the window starts it, reproduced from the seed.
  QTest::newRow("first run from the seed") << false << 5 << 0 << 1 << 600 << 0;
  // A new run with a random zone, reproduced from the CSV's start row alone.
  QTest::newRow("random zone from the CSV") << true << 8 << 6 << 2 << 2000 << 0;
  // Item 4 is the last of the five quantities, v, and form 1 is the second entry of kCsvForms.
  QTest::newRow("no gravity, v(t), for a spreadsheet") << true << 0 << 10 << 4 << 300 << 1;
}

void ExportTests::csvAndPicturesMatchTheCompanion() {
  QFETCH(bool, neuStartWithZone);
  QFETCH(int, gravitation);
  QFETCH(int, reibung);
  QFETCH(int, itemIndex);
  QFETCH(int, ticks);
  QFETCH(int, form);
  const CsvFormRules& rules = kCsvForms[form];
  // Set before any tick, so the whole run has these values, as the companion's run has from its
  // options. In the first row, 5 and 0 are the window's defaults.
  form_->GravitationTrackBar->setValue(gravitation);
  form_->ReibungTrackBar->setValue(reibung);
  form_->DiagrammRadioGroup->SetItemIndex(itemIndex);
  // The new start draws further random numbers, so this run is no longer the seed's first one. The
  // companion therefore gets its start values from the CSV instead of the seed.
  if (neuStartWithZone) {
    form_->ReibungsrechteckCheckBox->setChecked(true);
    form_->StartButtonClick(form_->StartButton);
  }
  TicksByHand(ticks);

  const QString windowCsv = folder_->filePath(QStringLiteral("window.csv"));
  QCOMPARE(SaveThroughMenu(form_->DiagrammMenu, form_->DiagrammMenu->SaveCsvAction, windowCsv, form), QStringList());
  QString csv = Read(windowCsv);
  if (rules.ByteOrderMark) csv.remove(0, 1);

  // Indexed by the selector's item: 1 is y(t), which the companion calls "y".
  static const char* const kQuantities[] = {"x", "y", "vx", "vy", "v"};
  QStringList args;
  if (neuStartWithZone) {
    // Start values and zone as a reader takes them from the start row.
    const QStringList start = csv.section(QLatin1Char('\n'), 1, 1).split(QLatin1Char(rules.Separator));
    // The fields are picked by position below, so a changed number of columns must fail here. Of
    // the 14, numbers 2 to 5 are the start values and 10 to 13, the last four, are the zone.
    QCOMPARE(start.size(), 14);
    // The option takes commas whatever separator the saved form uses, hence the split and the new
    // join.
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
       << QStringLiteral("--diagramm-png") << diagram << QStringLiteral("--csv-form")
       << QString::fromLatin1(rules.Option.data(), static_cast<qsizetype>(rules.Option.size()));

  QProcess companion;
  // No output file is named, so the CSV comes on standard output, while the two pictures go to
  // files in the test's folder.
  companion.start(QStringLiteral(SPIELFELD_DATEN), args);
  QVERIFY(companion.waitForFinished(60000));
  QCOMPARE(companion.exitCode(), 0);
  QCOMPARE(companion.readAllStandardError(), QByteArray());
  const QByteArray companionCsv = companion.readAllStandardOutput();
  // Read again as raw bytes, because `csv` was decoded and cut for parsing. The comparison covers
  // the byte order mark and the line ends too.
  const QByteArray saved = [&] {
    QFile file(windowCsv);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  // The sizes are compared first, since a failure then shows two numbers. The plain QVERIFY below
  // only says that the contents differ.
  QCOMPARE(companionCsv.size(), saved.size());
  QVERIFY(companionCsv == saved);

  // The saved CSV was compared above; here the companion's PNGs are held against the bitmaps the
  // window shows after the same number of ticks.
  QCOMPARE(ImageDifference(QImage(field), ImageOf(*form_->SpielfeldImage->Picture().Bitmap())), QString());
  QCOMPARE(ImageDifference(QImage(diagram), ImageOf(*form_->DiagrammImage->Picture().Bitmap())), QString());
}

void ExportTests::picturesAtEachScaleAndAnnotatedMatchTheCompanion_data() {
  QTest::addColumn<bool>("diagram");
  // Entries 0 to 2 are the plain picture at 1x, 2x and 4x, and 3 to 5 the annotated one in the
  // same order. So 5 is annotated at 4x, and the field, which has no annotated form, stops at 2.
  QTest::addColumn<int>("filter");  // as the dialog lists the file types
  QTest::addColumn<QString>("scale");
  QTest::addColumn<QString>("companionOption");
  QTest::newRow("field at 1x") << false << 0 << "1"
                               << "--spielfeld-png";
  QTest::newRow("field at 4x") << false << 2 << "4"
                               << "--spielfeld-png";
  QTest::newRow("diagram at 2x") << true << 1 << "2"
                                 << "--diagramm-png";
  QTest::newRow("diagram annotated at 1x") << true << 3 << "1"
                                           << "--diagramm-beschriftet-png";
  QTest::newRow("diagram annotated at 4x") << true << 5 << "4"
                                           << "--diagramm-beschriftet-png";
}

// The run plots vx(t); the selector then shows y(t), but no tick has
// cleared the curve yet, so the annotation must still read vx(t).
void ExportTests::picturesAtEachScaleAndAnnotatedMatchTheCompanion() {
  QFETCH(bool, diagram);
  QFETCH(int, filter);
  QFETCH(QString, scale);
  QFETCH(QString, companionOption);
  constexpr int kTicks = 150;
  // Chosen before the first tick, so the whole curve is vx. The companion is given "vx" as well
  // and never hears of the later switch to y(t).
  form_->DiagrammRadioGroup->SetItemIndex(2);
  TicksByHand(kTicks);
  form_->DiagrammRadioGroup->SetItemIndex(1);
  form_->DiagrammRadioGroupClick(form_->DiagrammRadioGroup);

  PictureMenu* menu = diagram ? form_->DiagrammMenu : form_->SpielfeldMenu;
  const QString saved = folder_->filePath(QStringLiteral("saved.png"));
  QStringList offered;
  // Hands back the row's file type and keeps the list it was offered. SaveThroughMenu() drops that
  // list, so the hooks are set here by hand.
  menu->ChoosePath = [&](const QString&, const QString&, const QStringList& filters, int, const QString&) {
    offered = filters;
    return PictureMenu::Choice{saved, filter};
  };
  QStringList errors;
  menu->ShowError = [&errors](const QString& message) { errors << message; };
  menu->SavePictureAction->trigger();
  QCOMPARE(errors, QStringList());

  // The order matters as much as the wording, because `filter` is an index into this list. The
  // texts are German, the language the other tests leave set.
  QStringList expectedFilters = {QStringLiteral("PNG-Bild (*.png)"),
                                 QStringLiteral("PNG-Bild, 2-fach vergrößert (*.png)"),
                                 QStringLiteral("PNG-Bild, 4-fach vergrößert (*.png)")};
  if (diagram) {
    expectedFilters << QStringLiteral("PNG-Bild mit Achsen und Maßstab (*.png)")
                    << QStringLiteral("PNG-Bild mit Achsen und Maßstab, 2-fach vergrößert (*.png)")
                    << QStringLiteral("PNG-Bild mit Achsen und Maßstab, 4-fach vergrößert (*.png)");
  }
  QCOMPARE(offered, expectedFilters);

  const QString expected = folder_->filePath(QStringLiteral("companion.png"));
  QProcess companion;
  // Gravitation and friction are not passed, as the window keeps its defaults here too. The CSV is
  // sent to a file with -o, since only the picture counts.
  companion.start(
      QStringLiteral(SPIELFELD_DATEN),
      {QStringLiteral("--zufall"), QStringLiteral("--seed"), QString::number(kSeed), QStringLiteral("--diagramm"),
       QStringLiteral("vx"), QStringLiteral("--ticks"), QString::number(kTicks), QStringLiteral("--png-massstab"),
       scale, companionOption, expected, QStringLiteral("-o"), folder_->filePath(QStringLiteral("run.csv"))});
  QVERIFY(companion.waitForFinished(60000));
  QCOMPARE(companion.readAllStandardError(), QByteArray());
  QCOMPARE(companion.exitCode(), 0);
  QCOMPARE(ImageDifference(QImage(saved), QImage(expected)), QString());
}

void ExportTests::menuOpensAndTheTickGoesOn_data() {
  QTest::addColumn<bool>("diagram");
  QTest::addColumn<int>("how");  // 0 right click, 1 Menu key, 2 Shift+F10
  // Two pictures times three ways to open the menu make six rows.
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
  // A new window's diagram has no bitmap yet, so the run ticks once before the menu is opened.
  TicksByHand(1);

  int openings = 0;
  std::uint64_t ticksAtOpening = 0, ticksLater = 0;
  QStringList entries;
  // Connected before the click or key, because everything has to be noted at the moment of
  // opening. The tick count read here is the base for the comparison at the end.
  connect(menu, &QMenu::aboutToShow, this, [&] {
    ++openings;
    ticksAtOpening = ProgramRun.Recording.TickCount();
    // Separators have no text and appear as empty strings in the list.
    for (const QAction* a : menu->actions()) entries << a->text();
    CloseOnceTicked(menu, ticksLater);
  });
  form_->FlugTimer->start();
  if (how == 0) {
    // Through the window, as the window system delivers a click.
    QTest::mouseClick(form_->windowHandle(), Qt::RightButton, Qt::NoModifier, view->mapTo(form_.get(), QPoint(30, 40)));
  } else {
    // Key events go to the widget with the focus, so the picture must be able to take it.
    view->setFocus(Qt::MouseFocusReason);
    QVERIFY(view->hasFocus());
    if (how == 1) {
      QTest::keyClick(view, Qt::Key_Menu);
    } else {
      QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
    }
  }
  // Runs the event loop until the menu has opened, however late the click arrives. The next line
  // waits for CloseOnceTicked() to close it.
  QTRY_COMPARE(openings, 1);
  QTRY_VERIFY(!menu->isVisible());
  // Leaves time for a second opening, as when one key press is handled both as a key and as a
  // context menu request. The count is then compared once more.
  QTest::qWait(100);
  form_->FlugTimer->stop();
  QCOMPARE(openings, 1);
  // Fifteen entries, three of them separators; both pictures have the same menu.
  QCOMPARE(entries,
           QStringList({QStringLiteral("Anhalten"), QStringLiteral("Einzelschritt"), QStringLiteral("Zeitlupe"),
                        QString(), QStringLiteral("Bild kopieren"), QStringLiteral("Bild speichern…"),
                        QStringLiteral("Messwerte speichern…"), QStringLiteral("Link kopieren"), QString(),
                        QStringLiteral("Größer"), QStringLiteral("Kleiner"), QStringLiteral("Originalgröße"),
                        QStringLiteral("Vollbild"), QString(), QStringLiteral("Hilfe")}));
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
  // Checked first: without a dialog both counts keep values that say nothing about the run.
  QVERIFY(sawDialog);
  QVERIFY2(ticksLater >= ticksAtOpening + 2,
           qPrintable(QStringLiteral("%1 -> %2").arg(ticksAtOpening).arg(ticksLater)));
}

void ExportTests::copyGivesTheExactPixels() {
  TicksByHand(50);
  for (PictureMenu* menu : {form_->SpielfeldMenu, form_->DiagrammMenu}) {
    // Emptied for each menu, so that an image left by the one before cannot pass for this one's.
    QGuiApplication::clipboard()->clear();
    menu->CopyAction->trigger();
    const PictureView* view = menu == form_->SpielfeldMenu ? form_->SpielfeldImage : form_->DiagrammImage;
    QCOMPARE(ImageDifference(QGuiApplication::clipboard()->image(), ImageOf(*view->Picture().Bitmap())), QString());
  }
  // And the saved PNG holds the same pixels.
  const QString path = folder_->filePath(QStringLiteral("field.png"));
  // No file type is given, so the first choice offered is taken, and that must be the picture at
  // its own size.
  QCOMPARE(SaveThroughMenu(form_->SpielfeldMenu, form_->SpielfeldMenu->SavePictureAction, path), QStringList());
  QCOMPARE(ImageDifference(QImage(path), ImageOf(*form_->SpielfeldImage->Picture().Bitmap())), QString());
}

// The run goes on while the menu and the dialog are open; what is copied or
// saved is the picture the user chose the moment of, with the right click.
void ExportTests::thePictureIsTheOneOfTheMomentTheMenuOpened_data() {
  QTest::addColumn<bool>("diagram");
  QTest::addColumn<bool>("save");
  // Each picture is copied once and saved once, four rows in all.
  for (const bool diagram : {false, true}) {
    QTest::addRow("%s, copied", diagram ? "diagram" : "field") << diagram << false;
    QTest::addRow("%s, saved", diagram ? "diagram" : "field") << diagram << true;
  }
}

void ExportTests::thePictureIsTheOneOfTheMomentTheMenuOpened() {
  QFETCH(bool, diagram);
  QFETCH(bool, save);
  PictureMenu* menu = diagram ? form_->DiagrammMenu : form_->SpielfeldMenu;
  const PictureView* view = diagram ? form_->DiagrammImage : form_->SpielfeldImage;
  TicksByHand(30);
  const QImage atOpening = ImageOf(*view->Picture().Bitmap());
  const QString path = folder_->filePath(QStringLiteral("picture.png"));
  menu->ChoosePath = [this, path](const QString&, const QString&, const QStringList&, int, const QString&) {
    // The run moves on a second time here, but only when saving. Opened at tick 30, the menu is
    // used at tick 50, and the file is written at tick 70.
    TicksByHand(20);  // while the dialog is open
    return PictureMenu::Choice{path, 0};
  };
  QGuiApplication::clipboard()->clear();
  // Queued before Open(), which blocks while the menu is up. The queued call then runs inside the
  // menu, advances the run, picks the entry and closes the menu so that Open() returns.
  QTimer::singleShot(0, menu->Menu(), [&] {
    TicksByHand(20);  // while the menu is open
    (save ? menu->SavePictureAction : menu->CopyAction)->trigger();
    menu->Menu()->close();
  });
  menu->Open(QPoint(10, 10));

  const QImage now = ImageOf(*view->Picture().Bitmap());
  // The picture on view must have changed since the opening. Otherwise the comparison below would
  // hold for a late picture as well.
  QVERIFY(!ImageDifference(now, atOpening).isEmpty());
  const QImage handedOut = save ? QImage(path) : QGuiApplication::clipboard()->image();
  QCOMPARE(ImageDifference(handedOut, atOpening), QString());
}

// The spreadsheet form first in German, which writes a decimal comma, the
// plain form in English; whatever the system's locale.
void ExportTests::measurementsOfferBothFormsTheLanguagesFirst_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QStringList>("filters");
  // Both languages list the two forms in the same order, the plain one at the top; what differs is
  // the one preselected.
  QTest::addColumn<CsvForm>("first");
  QTest::newRow("German") << Language::German
                          << QStringList({QStringLiteral("CSV mit Komma und Dezimalpunkt (*.csv)"),
                                          QStringLiteral("CSV mit Semikolon und Dezimalkomma (*.csv)")})
                          << CsvForm::Spreadsheet;
  QTest::newRow("English") << Language::English
                           << QStringList({QStringLiteral("CSV with commas and decimal points (*.csv)"),
                                           QStringLiteral("CSV with semicolons and decimal commas (*.csv)")})
                           << CsvForm::Plain;
}

void ExportTests::measurementsOfferBothFormsTheLanguagesFirst() {
  QFETCH(Language, language);
  QFETCH(QStringList, filters);
  QFETCH(CsvForm, first);
  // The language is chosen before the window, as at start-up.
  SetProgramLanguage(language);
  // The old window is destroyed before the new one is built, so two never share the global run
  // state.
  form_.reset();
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  form_->FlugTimer->stop();
  QStringList offered;
  int selected = -1;
  form_->SpielfeldMenu->ChoosePath = [&](const QString&, const QString&, const QStringList& f, int at, const QString&) {
    offered = f;
    selected = at;
    return PictureMenu::Choice{};
  };
  form_->SpielfeldMenu->SaveCsvAction->trigger();
  // Set back before the comparisons, because a failing QCOMPARE leaves the function at once and
  // the following tests expect German texts.
  SetProgramLanguage(Language::German);
  QCOMPARE(offered, filters);
  // If the hook was never called, the empty list has already failed above, so `selected` is not
  // used as an index while it is still -1.
  QCOMPARE(kCsvForms[selected].Form, first);
}

void ExportTests::aPictureWithoutBitmapOffersOnlyTheMeasurements() {
  PictureMenu* menu = form_->DiagrammMenu;
  QVERIFY(!form_->DiagrammImage->Picture().HasBitmap());
  // Each flag starts as the opposite of what is expected, so the test fails if the lambda never
  // runs.
  bool copy = true, save = true, csv = false;
  QTimer::singleShot(0, menu->Menu(), [&] {
    // The states are read while the menu is open, which is when the user sees them.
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

// What a failed save's target is before the save.
enum class Before { Nothing, HardLinked, FifoWithoutReader, ReadOnly };
// Lets the enum travel through the test table's columns and QFETCH. It stands at global scope,
// ahead of the first use.
Q_DECLARE_METATYPE(Before)

namespace {

// Every name in the folder, with the contents of its files.
QStringList Contents(const QString& folder) {
  QStringList all;
  // Hidden entries are included so that a leftover temporary file shows up, and System ones
  // because Qt lists a FIFO only with that flag.
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    // isFile() comes first: opening a FIFO for reading would block until someone writes to it.
    // Such entries and folders are listed by name with empty contents.
    const bool plain = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly);
    all << QDir(folder).relativeFilePath(path) + QStringLiteral(": ") + (plain ? file.readAll() : QByteArray());
  }
  // The iterator promises no order, and two listings are compared as they stand.
  all.sort();
  return all;
}

}  // namespace

void ExportTests::failedSavesSayWhyAndLeaveNoFile_data() {
  QTest::addColumn<QString>("target");  // relative to the test folder, or absolute
  QTest::addColumn<Before>("before");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a folder") << QStringLiteral("ein Ordner") << Before::Nothing << QStringLiteral("Ordner");
  QTest::newRow("missing folder") << QStringLiteral("fehlt/run.csv") << Before::Nothing
                                  << QStringLiteral("/fehlt« gibt es nicht");
  QTest::newRow("not writable") << QStringLiteral("/proc/spielfeld.csv") << Before::Nothing << QString();
  QTest::newRow("a file with another hard link")
      << QStringLiteral("alt.csv") << Before::HardLinked << QStringLiteral("weitere harte Links");
  // The window must not wait for a reader: it would stop.
  QTest::newRow("a FIFO that nobody reads")
      << QStringLiteral("fifo") << Before::FifoWithoutReader << QStringLiteral("Kein Programm liest");
  QTest::newRow("a read-only file") << QStringLiteral("alt.csv") << Before::ReadOnly
                                    << QStringLiteral("schreibgeschützt");
}

void ExportTests::failedSavesSayWhyAndLeaveNoFile() {
  QFETCH(QString, target);
  QFETCH(Before, before);
  QFETCH(QString, reason);
  const QDir folder(folder_->path());
  QVERIFY(folder.mkdir(QStringLiteral("ein Ordner")));
  // An absolute target such as /proc/spielfeld.csv comes back unchanged; the others land in the
  // test's folder.
  const QString path = folder.filePath(target);
  if (before == Before::HardLinked || before == Before::ReadOnly) {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
  }
  // The second name is the target's with a 2 added, alt.csv2, and both lead to the same file.
  if (before == Before::HardLinked) QCOMPARE(::link(QFile::encodeName(path), QFile::encodeName(path + "2")), 0);
  if (before == Before::FifoWithoutReader) QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
  if (before == Before::ReadOnly) {
    if (::geteuid() == 0) QSKIP("root may write to a read-only file, as a shell's redirect may");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
  }
  // Taken after the target has been prepared, so the comparison at the end finds a leftover
  // temporary file as well as a changed or replaced "alt".
  const QStringList contents = Contents(folder.path());
  TicksByHand(5);
  // The CSV and the picture must fail alike, each with exactly one message that names the full
  // path and the reason.
  for (QAction* entry : {form_->SpielfeldMenu->SaveCsvAction, form_->SpielfeldMenu->SavePictureAction}) {
    const QStringList errors = SaveThroughMenu(form_->SpielfeldMenu, entry, path);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(path), qPrintable(errors[0]));
    QVERIFY2(errors[0].contains(reason), qPrintable(errors[0]));
  }
  QCOMPARE(Contents(folder.path()), contents);
}

// A FIFO whose reader opened it but does not read: the save waits in the
// background, the run goes on, a progress dialog shows, and its "Abbrechen"
// ends the save without a message.
void ExportTests::aSaveThatWaitsLetsTheRunGoOnAndCanBeCancelled() {
  // Enough ticks for a CSV larger than the 4096 bytes the pipe is cut down to below.
  TicksByHand(300);
  const QString path = folder_->filePath(QStringLiteral("fifo"));
  QCOMPARE(::mkfifo(QFile::encodeName(path), 0600), 0);
  // O_NONBLOCK lets the open return although nobody writes yet. With a reader present the save can
  // open the FIFO, unlike in the test above, and gets stuck only once the pipe is full.
  const int reader = ::open(QFile::encodeName(path), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  QVERIFY(reader >= 0);
  // The pipe holds less than the CSV.
  QVERIFY(::fcntl(reader, F_SETPIPE_SZ, 4096) > 0);

  bool sawProgress = false;
  std::uint64_t ticksAtProgress = 0, ticksLater = 0;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    const std::uint64_t now = ProgramRun.Recording.TickCount();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<QProgressDialog*>(widget);
      if (progress == nullptr || !progress->isVisible()) continue;
      // Kept from the first sight of the dialog only; taken again at each poll, the mark would
      // move along with the run and never be reached.
      if (!sawProgress) ticksAtProgress = now;
      sawProgress = true;
    }
    // Cancelled once the run has ticked twice behind the dialog, or after
    // 10 s, so that a failure cannot hang the test.
    if ((sawProgress && now >= ticksAtProgress + 2) || clock.elapsed() > 10000) {
      ticksLater = now;
      // The progress dialog is looked up again among the top-level windows, as it belongs to the
      // save and the test holds no pointer to it.
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(widget)) progress->cancel();
      }
      poll.stop();
    }
  });
  poll.start(10);
  form_->FlugTimer->start();
  // Returns once the save has been cancelled. The reader stays open until then, because a pipe
  // without readers makes the write fail, and the save would end with an error instead of waiting.
  const QStringList errors = SaveThroughMenu(form_->SpielfeldMenu, form_->SpielfeldMenu->SaveCsvAction, path);
  form_->FlugTimer->stop();
  ::close(reader);
  QCOMPARE(errors, QStringList());
  QVERIFY(sawProgress);
  QVERIFY2(ticksLater >= ticksAtProgress + 2,
           qPrintable(QStringLiteral("%1 -> %2").arg(ticksAtProgress).arg(ticksLater)));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ExportTests)
#include "export_tests.moc"
