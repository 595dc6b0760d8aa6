// On Wayland the window must show exactly the pictures' bitmaps, at the scale
// factor the test runs at, after ticks, "NeuStart"s, a restart of the
// diagram and the window hidden and shown again: weston composites the
// pictures' own subsurfaces over the window, and its screenshot of the output
// is compared with the bitmaps, every device pixel of each picture that no
// other control covers (its visible region). And controls repainted in part
// must leave the window as a repaint of all of it does. Runs under
// run_on_weston.sh.

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <optional>
#include <vector>

#include "app/screen/view_placement.h"
#include "app/screen/wayland_output.h"
#include "app/window_zoom.h"
#include "window_fixture.h"

namespace window_test {
namespace {

// Every wait is bounded.
constexpr int kSettleMs = 5000;

// What the window's pictures must show, in the window's device pixels.
struct ExpectedPixels {
  QSize size;
  std::vector<QPoint> at;
  std::vector<QRgb> colour;
};

ExpectedPixels ExpectedOf(const PictureView& view) {
  ExpectedPixels expected;
  const Bitmap& bitmap = *view.Picture().Bitmap();
  const ViewPlacement placement = ViewPlacement::Of(view);
  expected.size = QSize(device_pixels::Edge(view.window()->width(), placement.Scale),
                        device_pixels::Edge(view.window()->height(), placement.Scale));
  const QRegion shown = view.visibleRegion() & QRect(0, 0, bitmap.Width(), bitmap.Height());
  for (const QRect& rect : shown) {
    const device_pixels::Rect area = placement.DeviceRect(rect);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.Width()) * area.Height());
    device_pixels::Render(bitmap, placement.Origin.x(), placement.Origin.y(), placement.Scale, area, pixels.data());
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) {
        expected.at.emplace_back(x, y);
        expected.colour.push_back(pixels[static_cast<std::size_t>(y - area.Top) * area.Width() + (x - area.Left)]);
      }
  }
  return expected;
}

// How many of every `step`th expected pixel the screen (Format_RGB32) shows
// otherwise with the window's device pixel (0, 0) at `origin`; counting stops
// beyond `enough`.
int Differing(const QImage& screen, const ExpectedPixels& expected, QPoint origin, std::size_t step, int enough) {
  int differing = 0;
  for (std::size_t i = 0; i < expected.at.size() && differing <= enough; i += step) {
    const QPoint p = origin + expected.at[i];
    if (!screen.valid(p) || reinterpret_cast<const QRgb*>(screen.constScanLine(p.y()))[p.x()] != expected.colour[i])
      ++differing;
  }
  return differing;
}

// Where the window's device pixel (0, 0) lies on the screen: the place where
// a sample of the field's expected pixels matches best, so that a few wrong
// pixels still find the window.
std::optional<QPoint> FindWindow(const QImage& screen, const ExpectedPixels& field) {
  constexpr int kSample = 64;
  const std::size_t step = std::max<std::size_t>(1, field.at.size() / kSample);
  std::optional<QPoint> best;
  int fewest = kSample / 4;
  // Full screen, the window's last device row or column may lie just past
  // the screen's edge.
  const QSize size = field.size.boundedTo(screen.size());
  for (int y = 0; y + size.height() <= screen.height(); ++y)
    for (int x = 0; x + size.width() <= screen.width(); ++x) {
      const int differing = Differing(screen, field, {x, y}, step, fewest);
      if (differing < fewest || (differing == fewest && !best)) {
        fewest = differing;
        best = QPoint(x, y);
        if (differing == 0) return best;
      }
    }
  return best;
}

// Where `screen` went, for a failure's message: it is saved as `name` in the
// test's output folder.
QString Saved(const QImage& screen, const QString& name) {
  const QString out = qEnvironmentVariable("SPIELFELD_TEST_OUTPUT", QDir::tempPath());
  const QString file = QDir(out).filePath(name + QStringLiteral(".png"));
  return !screen.isNull() && screen.save(file) ? QStringLiteral("; the screen is in ") + file : QString();
}

}  // namespace

class WaylandScreenTests : public WindowFixture {
  Q_OBJECT

 private slots:
  void picturesGoThroughTheirOwnSurfaces();
  void screenShowsThePictures_data();
  void screenShowsThePictures();
  void screenShowsThePicturesAfterHideAndShow();
  void screenShowsThePicturesAtEachZoomAndFullScreen();
  void partialRepaintsShowWhatTheWholeWindowShows();

 private:
  void Ticks(int count);
  // The output's device pixels, read at 100 %: after a zoom step Qt's
  // rounded geometry of the screen may say a pixel more or less.
  QSize Output() const;
  // Whether a screenshot of `output` holds the whole window at its scale
  // factor, with room for the decoration, the compositor's panel and where
  // it put the window.
  bool WholeWindowOn(QSize output) const;
  void EnterFullScreen(QSize output);
  // Empty once the screen shows exactly the pictures, within a bounded wait.
  QString ScreenDifference(const QString& name);
  QImage Screenshot();
  // A screenshot once two in a row are the same, null if none were within a
  // bounded wait.
  QImage SettledScreenshot();
  // Controls that Qt repaints only in part: a spin edit's blinking cursor, a
  // slider, a check box and a tooltip over a button, each left as it was.
  void RepaintInPart();
  // Empty once the window, repainted in part, shows on the screen what it
  // shows when it is repainted whole.
  QString PartialRepaintDifference(const QString& name);
};

void WaylandScreenTests::Ticks(int count) {
  for (int i = 0; i < count; ++i) {
    form_->FlugTimerTimer(form_->FlugTimer);
    // As the timer does it: back to the event loop after each tick.
    QCoreApplication::processEvents();
  }
}

QSize WaylandScreenTests::Output() const {
  return form_->screen()->geometry().size() * form_->screen()->devicePixelRatio();
}

bool WaylandScreenTests::WholeWindowOn(QSize output) const {
  const double scale = form_->windowHandle()->devicePixelRatio();
  return device_pixels::Edge(form_->width(), scale) <= output.width() - 40 &&
         device_pixels::Edge(form_->height(), scale) <= output.height() - 100;
}

void WaylandScreenTests::EnterFullScreen(QSize output) {
  form_->Zoom->SetFullScreen(true);
  QTRY_VERIFY_WITH_TIMEOUT(form_->width() * form_->windowHandle()->devicePixelRatio() >= output.width() - 1 &&
                               form_->height() * form_->windowHandle()->devicePixelRatio() >= output.height() - 1,
                           kSettleMs);
}

QImage WaylandScreenTests::Screenshot() {
  QTemporaryDir dir;
  QProcess shooter;
  shooter.setWorkingDirectory(dir.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(kSettleMs) || shooter.exitCode() != 0) return {};
  const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.png")});
  if (files.size() != 1) return {};
  return QImage(dir.filePath(files.front())).convertToFormat(QImage::Format_RGB32);
}

QImage WaylandScreenTests::SettledScreenshot() {
  QImage last;
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kSettleMs) {
    QTest::qWait(100);
    QImage screen = Screenshot();
    if (!screen.isNull() && screen == last) return screen;
    last = std::move(screen);
  }
  return {};
}

void WaylandScreenTests::RepaintInPart() {
  // A headless weston has no keyboard to give the window; without it the
  // cursor would not blink.
  QApplication::setActiveWindow(form_.get());
  TSpinEdit* edit = form_->XposSpinEdit;
  edit->setFocus(Qt::TabFocusReason);
  // A few blinks of the cursor.
  QTest::qWait(QApplication::cursorFlashTime() * 3 / 2);
  TTrackBar* slider = form_->GravitationTrackBar;
  for (const int step : {1, -1}) {
    slider->setValue(slider->value() + step);
    QTest::qWait(50);
  }
  for (int i = 0; i < 2; ++i) {
    form_->ReibungsrechteckCheckBox->click();
    QTest::qWait(50);
  }
  QWidget* button = form_->StartButton;
  QToolTip::showText(button->mapToGlobal(button->rect().center()), QStringLiteral("Tipp"), button);
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), kSettleMs);
  QTest::qWait(100);
  QToolTip::hideText();
  QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), kSettleMs);
  // No cursor in either screenshot.
  edit->clearFocus();
}

QString WaylandScreenTests::PartialRepaintDifference(const QString& name) {
  RepaintInPart();
  if (QTest::currentTestFailed()) return {};
  const QImage inPart = SettledScreenshot();
  // Every control repaints all of itself, so Qt clears the whole window, one
  // rectangle whose edges are the window's, and paints all of it again. The
  // window's own update() would not do: it leaves out the controls that
  // paint all their area, and their edges.
  for (QWidget* widget : form_->findChildren<QWidget*>()) widget->update();
  form_->update();
  const QImage whole = SettledScreenshot();
  if (inPart.isNull() || whole.isNull()) return QStringLiteral("the screen did not settle");
  const ExpectedPixels field = ExpectedOf(*form_->SpielfeldImage);
  const std::optional<QPoint> origin = FindWindow(whole, field);
  if (!origin) return QStringLiteral("the field shows nowhere on the screen");
  const QRect window = QRect(*origin, field.size) & whole.rect();
  int differing = 0;
  for (int y = window.top(); y <= window.bottom(); ++y)
    for (int x = window.left(); x <= window.right(); ++x) differing += inPart.pixel(x, y) != whole.pixel(x, y);
  if (differing == 0) return {};
  return QStringLiteral("%1 device pixels of the window differ from the window repainted whole").arg(differing) +
         Saved(inPart, name + QStringLiteral("-in-part"));
}

QString WaylandScreenTests::ScreenDifference(const QString& name) {
  const ExpectedPixels field = ExpectedOf(*form_->SpielfeldImage);
  const ExpectedPixels diagram = ExpectedOf(*form_->DiagrammImage);
  QString difference = QStringLiteral("no screenshot");
  QImage screen;
  QElapsedTimer waited;
  waited.start();
  // Until the compositor and Qt's painting have caught up.
  while (waited.elapsed() < kSettleMs) {
    QTest::qWait(20);
    screen = Screenshot();
    if (screen.isNull()) continue;
    const std::optional<QPoint> origin = FindWindow(screen, field);
    if (!origin) {
      difference = QStringLiteral("the field shows nowhere on the screen");
      continue;
    }
    const int inField = Differing(screen, field, *origin, 1, static_cast<int>(field.at.size()));
    const int inDiagram = Differing(screen, diagram, *origin, 1, static_cast<int>(diagram.at.size()));
    if (inField == 0 && inDiagram == 0) return {};
    difference = QStringLiteral("device pixels that differ from the bitmaps: %1 of the field, %2 of the diagram")
                     .arg(inField)
                     .arg(inDiagram);
  }
  return difference + Saved(screen, name + QStringLiteral("-screen"));
}

void WaylandScreenTests::picturesGoThroughTheirOwnSurfaces() {
  Ticks(1);
  for (const PictureView* view : {form_->SpielfeldImage, form_->DiagrammImage})
    QVERIFY2(dynamic_cast<const WaylandOutput*>(view->Output()) != nullptr, qPrintable(view->objectName()));
}

void WaylandScreenTests::screenShowsThePictures_data() {
  QTest::addColumn<int>("neuStarts");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<int>("selectorItem");
  QTest::newRow("one tick") << 0 << 1 << -1;
  QTest::newRow("forty ticks") << 0 << 40 << -1;
  QTest::newRow("NeuStart, then ticks") << 1 << 15 << -1;
  QTest::newRow("two NeuStarts, no tick") << 2 << 0 << -1;
  QTest::newRow("another quantity") << 0 << 20 << 3;
  // Beyond one sweep of the diagram: it has started again at its left edge.
  QTest::newRow("the diagram restarted") << 0 << 300 << -1;
}

void WaylandScreenTests::screenShowsThePictures() {
  QFETCH(int, neuStarts);
  QFETCH(int, ticks);
  QFETCH(int, selectorItem);
  Ticks(5);
  for (int i = 0; i < neuStarts; ++i) {
    form_->StartButtonClick(form_->StartButton);
    QCoreApplication::processEvents();
  }
  if (selectorItem >= 0) {
    form_->DiagrammRadioGroup->SetItemIndex(selectorItem);
    form_->DiagrammRadioGroupClick(form_->DiagrammRadioGroup);
  }
  Ticks(ticks);
  const QString difference = ScreenDifference(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void WaylandScreenTests::screenShowsThePicturesAfterHideAndShow() {
  Ticks(10);
  form_->hide();
  QCoreApplication::processEvents();
  Ticks(3);  // drawn while hidden
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  Ticks(10);
  const QString difference = ScreenDifference(QStringLiteral("hide_and_show"));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Each step that fits on the output, full screen, and back at 100 %.
void WaylandScreenTests::screenShowsThePicturesAtEachZoomAndFullScreen() {
  const QSize output = Output();
  const QSize at100 = form_->size();
  int compared = 0;
  for (const int percent : kZoomSteps) {
    form_->Zoom->SetPercent(percent);
    // The compositor's answer; ScreenDifference waits for the screen itself.
    QTest::qWait(100);
    if (!WholeWindowOn(output)) continue;
    Ticks(5);
    const QString difference = ScreenDifference(QStringLiteral("zoom_%1").arg(percent));
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("at %1 %: ").arg(percent) + difference));
    ++compared;
  }
  QVERIFY(compared > 0);

  EnterFullScreen(output);
  if (QTest::currentTestFailed()) return;
  Ticks(5);
  // On an output of scale 2 the fitted factor is not whole in the buffers'
  // units, so some of the pictures' edges fall inside a unit.
  QString difference = ScreenDifference(QStringLiteral("full_screen"));
  QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("full screen: ") + difference));
  QCOMPARE(form_->SpielfeldImage->mapTo(form_.get(), QPoint(0, 0)).x(), (form_->width() - at100.width()) / 2);

  form_->Zoom->SetFullScreen(false);
  form_->Zoom->SetPercent(kZoomSteps[0]);
  QTRY_COMPARE_WITH_TIMEOUT(form_->size(), at100, kSettleMs);
  Ticks(5);
  difference = ScreenDifference(QStringLiteral("back_at_100"));
  QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("back at 100 %: ") + difference));
}

// Where the scale factor is not whole in the surface's units (125 % and full
// screen on an output of scale 2), a repaint of part of the window must not
// leave the device rows and columns at its edges black.
void WaylandScreenTests::partialRepaintsShowWhatTheWholeWindowShows() {
  const QSize output = Output();
  form_->Zoom->SetPercent(125);
  QTest::qWait(100);
  if (WholeWindowOn(output)) {
    const QString difference = PartialRepaintDifference(QStringLiteral("zoom_125"));
    if (QTest::currentTestFailed()) return;
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("at 125 %: ") + difference));
  }
  EnterFullScreen(output);
  if (QTest::currentTestFailed()) return;
  const QString difference = PartialRepaintDifference(QStringLiteral("full_screen"));
  if (QTest::currentTestFailed()) return;
  QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("full screen: ") + difference));
}

}  // namespace window_test

QTEST_MAIN(window_test::WaylandScreenTests)
#include "wayland_screen_tests.moc"
