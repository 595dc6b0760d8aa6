// The real window, driven on the offscreen platform: its layout, its
// controls' behaviour, and that its handlers produce exactly the pictures the
// core computes for the same run.

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>

#include "app/globals.h"
#include "app/spielfeld_form.h"
#include "canvas/picture.h"
#include "common/dimensions.h"
#include "diagram/recorder.h"
#include "run/new_run.h"
#include "simulation/ball.h"
#include "simulation/extended.h"

namespace {

using dimensions::kDiagramHeight;
using dimensions::kDiagramWidth;
using dimensions::kFieldHeight;
using dimensions::kFieldWidth;

// A reproducible generator: two instances with the same seed give the same
// draws, so the window and a reference run can be compared bit for bit.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed) : engine_(seed) {}

  // Records the form and its field size on the first call, then counts it. The modulo maps a draw
  // to 0..n-1; with n of 0 or less it returns 0 and leaves the engine where it is, though the call
  // still counts as a draw.
  std::int32_t Random(std::int32_t n) override {
    if (draws_ == 0 && SpielfeldForm != nullptr) {
      formAtFirstDraw_ = SpielfeldForm;
      fieldSizeAtFirstDraw_ = SpielfeldForm->SpielfeldImage ? SpielfeldForm->SpielfeldImage->size() : QSize();
    }
    ++draws_;
    if (n <= 0) return 0;
    return static_cast<std::int32_t>(engine_() % static_cast<std::uint32_t>(n));
  }

  int Draws() const { return draws_; }
  const TSpielfeldForm* FormAtFirstDraw() const { return formAtFirstDraw_; }
  QSize FieldSizeAtFirstDraw() const { return fieldSizeAtFirstDraw_; }

 private:
  std::mt19937 engine_;
  int draws_ = 0;
  const TSpielfeldForm* formAtFirstDraw_ = nullptr;
  QSize fieldSizeAtFirstDraw_;
};

// The same run computed with the core alone.
struct ReferenceRun : StandaloneRun {
  explicit ReferenceRun(std::uint32_t seed) : random(seed) {}

  RunWorld State() { return World(); }

  // The member name hides the free function, hence the :: in front of the call. The test passes
  // the levels in, so the reference does not depend on the window's widgets.
  void Tick(int gravitation, int reibung, bool zoneActive, int itemIndex) {
    ::Tick(World(), TickSettings{gravitation, reibung, zoneActive, QuantityAtItem(itemIndex)});
  }

  ScriptedRandom random;
  // Short names for the inherited members. Ball here is the run's own TBall, not the global
  // pointer of the same name that the window uses.
  Picture& field = Spielfeld;
  Picture& diagram = Diagramm;
  TBall& ball = Ball;
  FrictionZone& zone = Reibungsrechteck;
  std::uint32_t& diagrammX = DiagrammX;
};

// Bit-for-bit equality of two pictures, with the first differing pixel named.
QString PictureDifference(const Picture& actual, const Picture& expected) {
  // An empty result means equal, and two pictures that both lack a bitmap count as equal. The
  // sizes must agree before the loops, which index both bitmaps by the first one's width and
  // height.
  if (actual.HasBitmap() != expected.HasBitmap()) return QStringLiteral("one picture has no bitmap");
  if (!actual.HasBitmap()) return {};
  const Bitmap& a = *actual.Bitmap();
  const Bitmap& e = *expected.Bitmap();
  if (a.Width() != e.Width() || a.Height() != e.Height()) return QStringLiteral("sizes differ");
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != e.At(x, y)) {
        return QStringLiteral("pixel (%1, %2): %3 instead of %4")
            .arg(x)
            .arg(y)
            .arg(a.At(x, y), 6, 16, QChar(u'0'))
            .arg(e.At(x, y), 6, 16, QChar(u'0'));
      }
    }
  }
  return {};
}

// Compares the bytes, so 0.0f and -0.0f differ although == calls them equal, and a NaN matches a
// NaN with the same bits.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A TColor ($00BBGGRR) as the screen shows it.
QRgb ScreenColour(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Compares a part of a screen image with a bitmap placed at (left, top).
QString ScreenDifference(const QImage& screen, const Bitmap& bitmap, int left, int top, int columns, int rows,
                         int bitmapLeft = 0, int bitmapTop = 0) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      // The grabbed image may carry another alpha byte, while qRgb sets it to 0xFF, so it is
      // forced here before comparing.
      const QRgb shown = screen.pixel(left + x, top + y) | 0xFF000000u;
      // The low byte of a TColor is red: 0x0000FF becomes 0xFFFF0000.
      const QRgb expected = ScreenColour(bitmap.At(bitmapLeft + x, bitmapTop + y));
      if (shown != expected) {
        return QStringLiteral("screen (%1, %2): %3 instead of %4")
            .arg(left + x)
            .arg(top + y)
            .arg(shown, 8, 16, QChar(u'0'))
            .arg(expected, 8, 16, QChar(u'0'));
      }
    }
  }
  return {};
}

// Repeats the digits 1 to 9: i = 8 gives 9, i = 9 gives 1 again. A null sign adds nothing, so the
// result has 1000 characters, or 1001 with a sign.
QString ThousandDigits(QChar sign = QChar()) {
  QString digits = sign.isNull() ? QString() : QString(sign);
  for (int i = 0; i < 1000; ++i) digits += QChar(u'1' + i % 9);
  return digits;
}

}  // namespace

// Qt Test runs init before and cleanup after each test function, and for a data-driven one around
// each row of its _data table. The globals Ball, Reibungsrechteck and DiagrammX are shared with
// the form; tests read them to see what a handler did, and compare them with a ReferenceRun that
// has its own.
class WindowTests : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void windowProperties();
  void controlDefaults();
  void geometry_data();
  void geometry();
  void tabOrder();
  void stacking_data();
  void stacking();

  void startUp();
  void timerDeliversTicks();
  void noTickAfterTheWindowIsGone();

  void ticksMatchCore_data();
  void ticksMatchCore();
  void screenShowsBitmapsAfterEachHandler_data();
  void screenShowsBitmapsAfterEachHandler();
  void diagramShowsBackgroundBeforeFirstTick();
  void neuStartByMouseClick();

  void selector_data();
  void selector();

  void sliderKeys_data();
  void sliderKeys();
  void sliderClickBesideThumb();

  void spinEditBadInput_data();
  void spinEditBadInput();
  void spinEditStepping_data();
  void spinEditStepping();
  void spinEditArrowButtons();
  void clampingBeforeNeuStart_data();
  void clampingBeforeNeuStart();

 private:
  static constexpr std::uint32_t kSeed = 20240611;

  void CreateWindow();
  TSpinEdit* SpinEdit(const QString& name) const;
  void TypeInto(TSpinEdit* edit, const QString& text, bool paste);
  QImage ScreenImage() const;
  // Client coordinates of a child within the window.
  QPoint ClientPos(const QWidget* widget) const { return widget->mapTo(form_.get(), QPoint(0, 0)); }
  // The settings as this window's new run reads them, its outer width included.
  NewRunSettings ForThisWindow(NewRunSettings settings) const {
    // The settings come by value, so the caller's object stays as it was. The width matters
    // because a new run sets DiagrammX to the outer width plus 1, which depends on the platform's
    // frame.
    settings.WindowWidth = form_->OuterWidth();
    return settings;
  }

  // Declared before form_, so that implicit destruction also removes the form first, the order
  // cleanup uses.
  std::unique_ptr<ScriptedRandom> random_;
  std::unique_ptr<TSpielfeldForm> form_;
  // Read before CreateWindow stops the timer; controlDefaults checks it.
  bool timerActiveAtStart_ = false;
};

// Puts the globals in a known state before the form exists, because the form sets up its first run
// while it is created. A test then cannot pass on a zone or sweep position left by the one before.
void WindowTests::init() {
  Reibungsrechteck = {};
  DiagrammX = 0;
  Ball = new TBall();
  CreateWindow();
}

void WindowTests::CreateWindow() {
  random_ = std::make_unique<ScriptedRandom>(kSeed);
  form_ = std::make_unique<TSpielfeldForm>(*random_);
  timerActiveAtStart_ = form_->FlugTimer->isActive();
  // Ticks are run by hand so that every test controls exactly how many run.
  form_->FlugTimer->stop();
  form_->show();
  // Key clicks and focus checks need an active window. A failure returns from this helper alone,
  // but init has nothing left to do after it, and Qt Test then skips the test function.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Drops the form while the generator and the ball it works with still exist. Some tests reset
// form_ themselves, and resetting an empty unique_ptr does nothing. Ball is set to null so that it
// does not dangle between tests.
void WindowTests::cleanup() {
  form_.reset();
  random_.reset();
  delete Ball;
  Ball = nullptr;
}

// Searches all descendants by object name and returns null when none fits, so callers check the
// result before using it.
TSpinEdit* WindowTests::SpinEdit(const QString& name) const { return form_->findChild<TSpinEdit*>(name); }

// Replaces the edit's content through key events: select all, delete, then type or paste. An empty
// text leaves the edit empty. QVERIFY and QCOMPARE return from this helper alone, so the caller
// runs on after a failure, which stays recorded.
void WindowTests::TypeInto(TSpinEdit* edit, const QString& text, bool paste) {
  edit->setFocus(Qt::TabFocusReason);
  QVERIFY(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  if (paste) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  } else {
    QTest::keyClicks(edit, text);
  }
  QCOMPARE(edit->Text(), text);
}

QImage WindowTests::ScreenImage() const {
  // Delivers pending repaints first; without this the grab could show the state before the handler
  // ran.
  QCoreApplication::processEvents();
  return form_->screen()->grabWindow(form_->winId()).toImage();
}

void WindowTests::windowProperties() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Spielfeld"));
  QCOMPARE(form_->size(), QSize(688, 453));
  QCOMPARE(form_->minimumSize(), QSize(688, 453));
  QCOMPARE(form_->maximumSize(), QSize(688, 453));
  QCOMPARE(form_->frameGeometry().topLeft(), QPoint(250, 107));
  QVERIFY(form_->OuterWidth() >= 688);

  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowTitleHint));
  QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
  QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

  QCOMPARE(form_->palette().color(QPalette::Window), form_->palette().color(QPalette::Button));

  // One font for every control, 8 points at 96 dpi, whichever family stands in.
  const auto controls = form_->findChildren<QWidget*>();
  QVERIFY(!controls.isEmpty());
  for (const QWidget* control : controls) {
    // 8 points at 96 dpi are 8 * 96 / 72 = 10.67 pixels, rounded to 11.
    QCOMPARE(control->font().pixelSize(), 11);
    // family() returns the requested name, not the font the system found for it, so this holds on
    // machines without that font.
    QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(!control->font().bold());
  }
}

void WindowTests::controlDefaults() {
  QVERIFY(timerActiveAtStart_);
  QCOMPARE(form_->FlugTimer->interval(), 50);

  QCOMPARE(form_->StartButton->text(), QStringLiteral("NeuStart"));
  QCOMPARE(form_->ReibungsrechteckCheckBox->text(), QStringLiteral("Reibungsrechteck"));
  QVERIFY(!form_->ReibungsrechteckCheckBox->isChecked());
  QCOMPARE(form_->VorgabeCheckBox->text(), QStringLiteral("Startwerte vorgeben"));
  QVERIFY(!form_->VorgabeCheckBox->isChecked());
  QCOMPARE(form_->GroupBox1->title(), QStringLiteral("Startposition    Geschwindigkeit"));
  QCOMPARE(form_->Label1->text(), QStringLiteral("Gravitation"));
  QCOMPARE(form_->Label2->text(), QStringLiteral("Reibung"));
  QCOMPARE(form_->Label3->text(), QStringLiteral("X:"));
  QCOMPARE(form_->Label4->text(), QStringLiteral("Y:"));
  QCOMPARE(form_->Label7->text(), QStringLiteral("X:"));
  QCOMPARE(form_->Label8->text(), QStringLiteral("Y:"));
  QCOMPARE(form_->Panel1->frameShadow(), QFrame::Raised);
  QCOMPARE(form_->Panel1->lineWidth(), 1);

  struct Spin {
    TSpinEdit* edit;
    int min, max;
    QString text;
  };
  // X may be as large as 667 although the field is 433 pixels wide, so a typed start can lie
  // outside the field; ticksMatchCore has a row for that. Y ends at 359, inside the field's 380
  // rows.
  for (const Spin& spin :
       {Spin{form_->XposSpinEdit, 21, 667, QStringLiteral("21")},
        Spin{form_->YposSpinEdit, 21, 359, QStringLiteral("21")}, Spin{form_->VxSpinEdit, -10, 10, QStringLiteral("0")},
        Spin{form_->VySpinEdit, -10, 10, QStringLiteral("0")}}) {
    QCOMPARE(spin.edit->MinValue(), spin.min);
    QCOMPARE(spin.edit->MaxValue(), spin.max);
    QCOMPARE(spin.edit->Text(), spin.text);
  }

  for (TTrackBar* slider : {form_->GravitationTrackBar, form_->ReibungTrackBar}) {
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 10);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->singleStep(), 1);
    // With a page step of 1, PageUp moves as far as Right, and a click beside the thumb moves one
    // level; sliderKeys and sliderClickBesideThumb rely on it.
    QCOMPARE(slider->pageStep(), 1);
  }
  QCOMPARE(form_->GravitationTrackBar->Position(), 5);
  QCOMPARE(form_->ReibungTrackBar->Position(), 0);

  QCOMPARE(form_->DiagrammRadioGroup->title(), QStringLiteral("Diagramm"));
  const QStringList items{"x(t)", "y(t)", "vx(t)", "vy(t)", "v(t)"};
  QCOMPARE(form_->DiagrammRadioGroup->ItemCount(), items.size());
  for (int i = 0; i < items.size(); ++i) {
    QCOMPARE(form_->DiagrammRadioGroup->Item(i)->text(), items[i]);
    // One row.
    QCOMPARE(form_->DiagrammRadioGroup->Item(i)->y(), form_->DiagrammRadioGroup->Item(0)->y());
    if (i > 0) {
      QVERIFY(form_->DiagrammRadioGroup->Item(i)->x() > form_->DiagrammRadioGroup->Item(i - 1)->x());
    }
  }
  // Index 1 is y(t). Tests that hand 1 to the reference without touching the selector depend on
  // this default.
  QCOMPARE(form_->DiagrammRadioGroup->ItemIndex(), 1);
}

void WindowTests::geometry_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QRect>("rect");

  // The labels' sizes follow their captions in the font in use.
  const struct {
    // The object name, also used as the row's tag, by which geometry finds the control.
    const char* name;
    const char* parent;
    // Position relative to the parent. A width of -1 marks a label, for which geometry checks a
    // least size instead of an exact one.
    QRect rect;
  } layout[] = {
      {"Panel1", "SpielfeldForm", {0, 0, 688, 73}},
      {"StartButton", "Panel1", {16, 24, 75, 25}},
      {"ReibungsrechteckCheckBox", "Panel1", {112, 12, 113, 17}},
      {"VorgabeCheckBox", "Panel1", {112, 40, 129, 17}},
      {"GroupBox1", "Panel1", {256, 2, 161, 68}},
      {"Label3", "GroupBox1", {8, 21, -1, -1}},
      {"XposSpinEdit", "GroupBox1", {24, 16, 49, 22}},
      {"Label4", "GroupBox1", {8, 44, -1, -1}},
      {"YposSpinEdit", "GroupBox1", {24, 40, 49, 22}},
      {"Label7", "GroupBox1", {88, 21, -1, -1}},
      {"VxSpinEdit", "GroupBox1", {104, 16, 49, 22}},
      {"Label8", "GroupBox1", {88, 44, -1, -1}},
      {"VySpinEdit", "GroupBox1", {104, 40, 49, 22}},
      {"Label1", "Panel1", {462, 10, -1, -1}},
      {"GravitationTrackBar", "Panel1", {437, 24, 100, 30}},
      {"Label2", "Panel1", {584, 10, -1, -1}},
      {"ReibungTrackBar", "Panel1", {554, 24, 100, 30}},
      {"SpielfeldImage", "SpielfeldForm", {0, 73, 433, 380}},
      {"DiagrammRadioGroup", "SpielfeldForm", {432, 74, 257, 34}},
      {"DiagrammImage", "SpielfeldForm", {432, 113, 256, 340}},
  };
  for (const auto& row : layout) {
    QTest::newRow(row.name) << QString::fromLatin1(row.parent)
                            << QRect(row.rect.x(), row.rect.y(), row.rect.width(), row.rect.height());
  }
}

void WindowTests::geometry() {
  QFETCH(QString, parent);
  QFETCH(QRect, rect);
  const QWidget* control = form_->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
  QVERIFY(control != nullptr);
  QCOMPARE(control->parentWidget()->objectName(), parent);
  QCOMPARE(control->pos(), rect.topLeft());
  if (rect.width() >= 0) {
    QCOMPARE(control->size(), rect.size());
  } else {
    const auto* label = qobject_cast<const QLabel*>(control);
    QVERIFY(label != nullptr);
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QVERIFY(label->height() >= label->fontMetrics().height());
  }
}

void WindowTests::tabOrder() {
  // Ten entries for ten Tab presses, starting from GravitationTrackBar; it stands last because the
  // chain has to close on it.
  const QStringList expected{"ReibungTrackBar",    "StartButton",  "ReibungsrechteckCheckBox",
                             "VorgabeCheckBox",    "XposSpinEdit", "YposSpinEdit",
                             "VxSpinEdit",         "VySpinEdit",   "DiagrammRadioGroup",
                             "GravitationTrackBar"};
  const QStringList names = expected;
  // The named control that holds, or contains, the focus.
  const auto focusedControl = [&]() -> QString {
    // The focus may sit on an inner widget, such as a radio button within DiagrammRadioGroup, so
    // the search climbs until it meets a listed name.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
      if (names.contains(w->objectName())) return w->objectName();
    }
    return QStringLiteral("(none)");
  };

  form_->GravitationTrackBar->setFocus(Qt::TabFocusReason);
  QCOMPARE(focusedControl(), QStringLiteral("GravitationTrackBar"));
  for (const QString& next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedControl(), next);
  }
}

void WindowTests::stacking_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QString>("control");
  // Client coordinates.
  QTest::newRow("shared column, diagram rows") << QPoint(432, 200) << "SpielfeldImage";
  // The field starts at y 73 and is 380 high, so its last row is 73 + 380 - 1 = 452. Its last
  // column, 432, is also the diagram's first.
  QTest::newRow("shared column, bottom row") << QPoint(432, 452) << "SpielfeldImage";
  QTest::newRow("diagram's second column") << QPoint(433, 200) << "DiagrammImage";
  QTest::newRow("selector over the field") << QPoint(432, 90) << "DiagrammRadioGroup";
  QTest::newRow("selector over the gap") << QPoint(600, 80) << "DiagrammRadioGroup";
  QTest::newRow("panel") << QPoint(3, 3) << "Panel1";
  QTest::newRow("field's first row") << QPoint(10, 73) << "SpielfeldImage";
}

void WindowTests::stacking() {
  QFETCH(QPoint, point);
  QFETCH(QString, control);
  // childAt gives the innermost widget, for example a button on the panel; the loop climbs to the
  // form's direct child, since the rows name those.
  QWidget* hit = form_->childAt(point);
  while (hit != nullptr && hit->parentWidget() != form_.get()) hit = hit->parentWidget();
  QVERIFY(hit != nullptr);
  QCOMPARE(hit->objectName(), control);
}

void WindowTests::startUp() {
  // The window under construction was reachable, with its layout complete,
  // when the first run drew its random start values.
  QCOMPARE(random_->FormAtFirstDraw(), form_.get());
  // An empty QSize here would mean that the field's image did not exist yet when the run began.
  QCOMPARE(random_->FieldSizeAtFirstDraw(), QSize(433, 380));
  QCOMPARE(SpielfeldForm, form_.get());

  // Exactly one run was set up: four draws for random start values, no zone.
  QCOMPARE(random_->Draws(), 4);
  QVERIFY(form_->SpielfeldImage->Picture().HasBitmap());
  QCOMPARE(Ball->Radius, 20.0f);
  QCOMPARE(Ball->Farbe, clRed);
  // init cleared the zone, so this value comes from the first run: with no zone chosen the
  // rectangle spans the whole field.
  QCOMPARE(Reibungsrechteck, (FrictionZone{0, 0, 433, 380}));
  // Before the window is shown its frame is unknown; the client width is the
  // least its outer width can be.
  QVERIFY(DiagrammX >= 689u);
  QVERIFY(!form_->DiagrammImage->Picture().HasBitmap());

  // That run is the core's, with the window's default settings.
  ReferenceRun reference(kSeed);
  StartNewRun(reference.State(), ForThisWindow(NewRunSettings{}), reference.random);
  QCOMPARE(PictureDifference(form_->SpielfeldImage->Picture(), reference.field), QString());

  // Destroying the form must also clear the global pointer to it, or later code would reach a
  // deleted object.
  form_.reset();
  QCOMPARE(SpielfeldForm, nullptr);
}

void WindowTests::timerDeliversTicks() {
  // CreateWindow stopped the timer. At 50 ms per tick the bitmap should appear soon; the 10
  // seconds below are an upper limit, and the wait ends as soon as the bitmap exists.
  form_->FlugTimer->start();
  // The first tick creates the diagram's bitmap.
  QTRY_VERIFY_WITH_TIMEOUT(form_->DiagrammImage->Picture().HasBitmap(), 10000);
}

void WindowTests::noTickAfterTheWindowIsGone() {
  form_->FlugTimer->start();
  // A copy by value, since Ball keeps pointing to the same object, which outlives the form until
  // cleanup.
  const TBall before = *Ball;
  form_.reset();
  // Four timer intervals of 50 ms, with the event loop running, so a tick still pending would get
  // its chance.
  QTest::qWait(200);
  QVERIFY(SameBits(Ball->X, before.X) && SameBits(Ball->Y, before.Y));
  QVERIFY(SameBits(Ball->Vx, before.Vx) && SameBits(Ball->Vy, before.Vy));
}

void WindowTests::ticksMatchCore_data() {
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
  QTest::newRow("typed start outside the field")
      << true << QList<int>{667, 21, 0, 0} << false << 0 << QList<int>{5, 0, 5, 0} << false << 40;
  QTest::newRow("friction zone, friction on")
      << false << QList<int>{} << true << 4 << QList<int>{3, 6, 3, 6} << true << 120;
  // Of 80 ticks, 0 to 39 run with both levels at 0, and 40 to 79 with gravitation 10 and reibung
  // 2.
  QTest::newRow("sliders moved mid-run, vx(t)")
      << true << QList<int>{200, 100, 7, -9} << false << 2 << QList<int>{0, 0, 10, 2} << false << 80;
  QTest::newRow("zone checked mid-run, no zone drawn")
      << true << QList<int>{100, 300, 5, -5} << false << 1 << QList<int>{5, 3, 5, 3} << true << 80;
  // The zone stays active for ticks 0 to 44 and is switched off from tick 45 of 90.
  QTest::newRow("vy(t), zone unchecked after the start")
      << false << QList<int>{} << true << 3 << QList<int>{8, 4, 8, 4} << false << 90;
}

// Runs window and core side by side on the same inputs: after the form's first run both start a
// second one with the row's settings, then tick in step. The ball is compared after each tick, so
// the message names the tick at which the two part; zone, sweep position and pictures are compared
// once at the end.
void WindowTests::ticksMatchCore() {
  QFETCH(bool, vorgabe);
  QFETCH(QList<int>, startValues);
  QFETCH(bool, zone);
  QFETCH(int, itemIndex);
  QFETCH(QList<int>, sliders);
  QFETCH(bool, zoneLater);
  QFETCH(int, ticks);

  // The reference repeats the window's first run so its generator stays in step.
  ReferenceRun reference(kSeed);
  StartNewRun(reference.State(), ForThisWindow(NewRunSettings{}), reference.random);

  NewRunSettings settings;
  settings.GivenStartValues = vorgabe;
  form_->VorgabeCheckBox->setChecked(vorgabe);
  // startValues is empty when vorgabe is false, so it may be indexed only in here.
  if (vorgabe) {
    form_->XposSpinEdit->SetValue(startValues[0]);
    form_->YposSpinEdit->SetValue(startValues[1]);
    form_->VxSpinEdit->SetValue(startValues[2]);
    form_->VySpinEdit->SetValue(startValues[3]);
    settings.X = startValues[0];
    settings.Y = startValues[1];
    settings.Vx = startValues[2];
    settings.Vy = startValues[3];
  }
  settings.WithFrictionZone = zone;
  form_->ReibungsrechteckCheckBox->setChecked(zone);
  // Selected before the new start, which sets DiagrammX afresh on both sides, so a restart
  // requested by the selection leaves no difference.
  form_->DiagrammRadioGroup->SetItemIndex(itemIndex);
  form_->StartButtonClick(form_->StartButton);
  // Random start values are drawn right after the first run's four draws, so the reference must
  // have made those too.
  NeuStart(reference.State(), ForThisWindow(settings), reference.random);

  for (int tick = 0; tick < ticks; ++tick) {
    const bool secondHalf = tick >= ticks / 2;
    const int gravitation = sliders[secondHalf ? 2 : 0];
    const int reibung = sliders[secondHalf ? 3 : 1];
    const bool zoneActive = secondHalf ? zoneLater : zone;
    // The controls are set before the handler runs, because it takes its levels from them; the
    // reference gets the same values as arguments.
    form_->GravitationTrackBar->setValue(gravitation);
    form_->ReibungTrackBar->setValue(reibung);
    form_->ReibungsrechteckCheckBox->setChecked(zoneActive);

    form_->FlugTimerTimer(form_->FlugTimer);
    reference.Tick(gravitation, reibung, zoneActive, itemIndex);

    QVERIFY2(SameBits(Ball->X, reference.ball.X) && SameBits(Ball->Y, reference.ball.Y) &&
                 SameBits(Ball->Vx, reference.ball.Vx) && SameBits(Ball->Vy, reference.ball.Vy),
             qPrintable(QStringLiteral("ball differs after tick %1").arg(tick + 1)));
  }
  QCOMPARE(Reibungsrechteck, reference.zone);
  QCOMPARE(DiagrammX, reference.diagrammX);
  QCOMPARE(PictureDifference(form_->SpielfeldImage->Picture(), reference.field), QString());
  QCOMPARE(PictureDifference(form_->DiagrammImage->Picture(), reference.diagram), QString());
}

void WindowTests::screenShowsBitmapsAfterEachHandler_data() {
  QTest::addColumn<int>("itemIndex");
  // Level stretches of a curve are runs of single-pixel updates.
  QTest::newRow("x(t)") << 0;
  QTest::newRow("y(t)") << 1;
  QTest::newRow("vx(t)") << 2;
  QTest::newRow("vy(t)") << 3;
  QTest::newRow("v(t)") << 4;
}

// Compares the screen with the form's own bitmaps, so it finds missing or misplaced repaints;
// whether the bitmaps themselves are right is left to ticksMatchCore.
void WindowTests::screenShowsBitmapsAfterEachHandler() {
  QFETCH(int, itemIndex);
  const QPoint field = ClientPos(form_->SpielfeldImage);
  const QPoint diagram = ClientPos(form_->DiagrammImage);
  // A failing QCOMPARE returns from this lambda alone, so the test goes on to the later stages.
  const auto checkScreen = [&](const char* after) {
    const QImage screen = ScreenImage();
    const Bitmap& fieldBitmap = *form_->SpielfeldImage->Picture().Bitmap();
    // The diagram has no bitmap to dereference until a tick has run, so the first check has to
    // follow a tick.
    const Bitmap& diagramBitmap = *form_->DiagrammImage->Picture().Bitmap();
    const QString tag = QString::fromLatin1(after) + QStringLiteral(": ");
    // The tag stands on both sides, so equality means an empty difference and a failure message
    // names the stage. The last field column is left out here, as the selector hides part of it.
    QCOMPARE(tag + ScreenDifference(screen, fieldBitmap, field.x(), field.y(), kFieldWidth - 1, kFieldHeight), tag);
    // The field's last column, where the selector does not cover it.
    const int uncovered = form_->DiagrammRadioGroup->geometry().bottom() + 1 - field.y();
    // The selector's bottom is 74 + 34 - 1 = 107, so uncovered is 107 + 1 - 73 = 35, and rows 35
    // to 379 of the column are compared.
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

void WindowTests::diagramShowsBackgroundBeforeFirstTick() {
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

void WindowTests::neuStartByMouseClick() {
  ReferenceRun reference(kSeed);
  StartNewRun(reference.State(), ForThisWindow(NewRunSettings{}), reference.random);
  for (int i = 0; i < 25; ++i) {
    form_->FlugTimerTimer(form_->FlugTimer);
    // These are the controls' defaults, under which the window ticks in this loop: gravitation 5,
    // reibung 0, no zone, y(t).
    reference.Tick(5, 0, false, 1);
  }

  form_->VorgabeCheckBox->setChecked(true);
  form_->XposSpinEdit->SetValue(300);
  form_->YposSpinEdit->SetValue(50);
  form_->VxSpinEdit->SetValue(-3);
  form_->VySpinEdit->SetValue(4);
  // A real click, so the button's connection to its handler is tested as well, which a direct call
  // would skip.
  QTest::mouseClick(form_->StartButton, Qt::LeftButton);

  // The braces fill the settings in order: given start values, X, Y, Vx, Vy, friction zone.
  // ForThisWindow adds the width.
  NeuStart(reference.State(), ForThisWindow(NewRunSettings{true, 300, 50, -3, 4, false}), reference.random);
  QCOMPARE(Ball->X, 300.0f);
  QCOMPARE(Ball->Y, 50.0f);
  QCOMPARE(Ball->Vx, -3.0f);
  QCOMPARE(Ball->Vy, 4.0f);
  // One more than the outer width is the restart request. It takes effect in the next tick, so the
  // diagram is compared after one more tick.
  QCOMPARE(DiagrammX, static_cast<std::uint32_t>(form_->OuterWidth() + 1));
  QCOMPARE(PictureDifference(form_->SpielfeldImage->Picture(), reference.field), QString());
  QCOMPARE(random_->Draws(), 4);  // typed start values draw nothing

  form_->FlugTimerTimer(form_->FlugTimer);
  reference.Tick(5, 0, false, 1);
  QCOMPARE(PictureDifference(form_->DiagrammImage->Picture(), reference.diagram), QString());
}

void WindowTests::selector_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<bool>("restarts");
  QTest::newRow("x(t)") << 0 << true;
  QTest::newRow("y(t), already selected") << 1 << false;
  QTest::newRow("vx(t)") << 2 << true;
  QTest::newRow("vy(t)") << 3 << true;
  QTest::newRow("v(t)") << 4 << true;
}

void WindowTests::selector() {
  QFETCH(int, item);
  QFETCH(bool, restarts);
  // Mid-sweep, so that a restart request is visible.
  for (int i = 0; i < 5; ++i) form_->FlugTimerTimer(form_->FlugTimer);
  // Well short of the restart value, which is at least 688 + 1 = 689, so the two cannot be
  // confused.
  QCOMPARE(DiagrammX, 4u);

  QAbstractButton* button = form_->DiagrammRadioGroup->Item(item);
  // Clicks 6 pixels from the left edge, near the radio button's indicator, because the widget may
  // be wider than its caption and the empty part does not react.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QCOMPARE(form_->DiagrammRadioGroup->ItemIndex(), item);
  QCOMPARE(DiagrammX, restarts ? static_cast<std::uint32_t>(form_->OuterWidth() + 1) : 4u);

  // A second click on the now selected item changes nothing more.
  DiagrammX = 7;
  // 7 is neither the sweep's 4 nor the restart value, so a write by the handler would show.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  QCOMPARE(DiagrammX, 7u);
}

void WindowTests::sliderKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("position");
  QTest::newRow("Right") << int(Qt::Key_Right) << 6;
  QTest::newRow("Left") << int(Qt::Key_Left) << 4;
  QTest::newRow("PageUp") << int(Qt::Key_PageUp) << 6;
  QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 4;
  QTest::newRow("Home") << int(Qt::Key_Home) << 0;
  QTest::newRow("End") << int(Qt::Key_End) << 10;
}

void WindowTests::sliderKeys() {
  QFETCH(int, key);
  QFETCH(int, position);
  TTrackBar* slider = form_->GravitationTrackBar;
  slider->setFocus(Qt::TabFocusReason);
  QTest::keyClick(slider, static_cast<Qt::Key>(key));
  QCOMPARE(slider->Position(), position);
  // The slider only holds its level; no run starts.
  QCOMPARE(random_->Draws(), 4);
}

void WindowTests::sliderClickBesideThumb() {
  TTrackBar* slider = form_->ReibungTrackBar;  // thumb at the left end
  // With a slider of 100 x 30 this is the point (96, 10), far to the right of the thumb. The
  // slider moves one page step towards it rather than jumping there, so two clicks give 1 and then
  // 2.
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 3));
  QCOMPARE(slider->Position(), 1);
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 3));
  QCOMPARE(slider->Position(), 2);
}

// The rows separate reading from leaving. Value() gives the edit's minimum for text that is no
// int, and an int outside the range unclamped. Losing the focus then rewrites a whole number
// outside the range to the nearer limit, but leaves text that is no number as it stands.
void WindowTests::spinEditBadInput_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("paste");
  QTest::addColumn<int>("value");  // read before the focus leaves
  QTest::addColumn<QString>("textAfterFocusLoss");

  QTest::newRow("empty") << "XposSpinEdit"
                         << "" << false << 21 << "";
  QTest::newRow("minus alone") << "VxSpinEdit"
                               << "-" << false << -10 << "-";
  QTest::newRow("letters") << "YposSpinEdit"
                           << "abc" << false << 21 << "abc";
  QTest::newRow("digits then letter") << "XposSpinEdit"
                                      << "12a" << false << 21 << "12a";
  QTest::newRow("above range") << "XposSpinEdit"
                               << "99999" << false << 99999 << "667";
  QTest::newRow("below range") << "XposSpinEdit"
                               << "-50" << false << -50 << "21";
  QTest::newRow("below range, velocity") << "VySpinEdit"
                                         << "-50" << false << -50 << "-10";
  QTest::newRow("in range with blanks") << "YposSpinEdit"
                                        << " 300 " << false << 300 << " 300 ";
  QTest::newRow("plus sign") << "VxSpinEdit"
                             << "+7" << false << 7 << "+7";
  QTest::newRow("largest int") << "YposSpinEdit"
                               << "2147483647" << false << 2147483647 << "359";
  // 2147483648 no longer fits an int, so Value() falls back to the minimum 21, yet the focus loss
  // still sees a number above the range and writes 359.
  QTest::newRow("just beyond int") << "YposSpinEdit"
                                   << "2147483648" << false << 21 << "359";
  // Written as -2147483647 - 1 because 2147483648 does not fit an int, so its negation would not
  // have the column's type.
  QTest::newRow("smallest int") << "VxSpinEdit"
                                << "-2147483648" << false << -2147483647 - 1 << "-10";
  QTest::newRow("1000 digits pasted") << "XposSpinEdit" << ThousandDigits() << true << 21 << "667";
  // The minus sign picks the lower limit, where 1000 digits without a sign lead to the upper one;
  // Value() gives the minimum in both cases.
  QTest::newRow("1000 digits pasted, negative") << "VySpinEdit" << ThousandDigits(u'-') << true << -10 << "-10";
}

void WindowTests::spinEditBadInput() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(bool, paste);
  QFETCH(int, value);
  QFETCH(QString, textAfterFocusLoss);

  TSpinEdit* spin = SpinEdit(edit);
  QVERIFY(spin != nullptr);
  TypeInto(spin, text, paste);
  QCOMPARE(spin->Value(), value);
  QCOMPARE(spin->Text(), text);  // reading leaves the text alone

  // Leaving the edit triggers the clamping, so the checks above had to come before this key.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(!spin->hasFocus());
  QCOMPARE(spin->Text(), textAfterFocusLoss);
}

void WindowTests::spinEditStepping_data() {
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
  // abc reads as the minimum, so one step up gives -10 + 1 = -9.
  QTest::newRow("up from text") << "VxSpinEdit"
                                << "abc" << int(Qt::Key_Up) << "-9";
  QTest::newRow("up from beyond the range") << "XposSpinEdit"
                                            << "99999" << int(Qt::Key_Up) << "667";
  // The step starts from the typed value, not from the clamped one: 99999 - 1 = 99998 is still
  // above 667, so the result is 667 and not 666.
  QTest::newRow("down from beyond the range") << "XposSpinEdit"
                                              << "99999" << int(Qt::Key_Down) << "667";
}

void WindowTests::spinEditStepping() {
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

void WindowTests::spinEditArrowButtons() {
  TSpinEdit* spin = form_->VxSpinEdit;
  QStyleOptionSpinBox option;
  // The style computes the arrow rectangles from this option, so it is filled to match the edit;
  // fixed coordinates would tie the test to one style.
  option.initFrom(spin);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  option.buttonSymbols = spin->buttonSymbols();
  const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin);
  const QRect down = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, spin);

  QTest::mouseClick(spin, Qt::LeftButton, {}, up.center());
  QCOMPARE(spin->Text(), QStringLiteral("1"));
  // From 1, eleven clicks reach -10 and the twelfth has to change nothing.
  for (int i = 0; i < 12; ++i) QTest::mouseClick(spin, Qt::LeftButton, {}, down.center());
  QCOMPARE(spin->Text(), QStringLiteral("-10"));
}

void WindowTests::clampingBeforeNeuStart_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("paste");
  QTest::addColumn<QList<float>>("ball");  // X, Y, Vx, Vy of the new run
  QTest::addColumn<QString>("textAfter");

  QTest::newRow("x above range") << "XposSpinEdit"
                                 << "99999" << false << QList<float>{667, 21, 0, 0} << "667";
  QTest::newRow("y below range") << "YposSpinEdit"
                                 << "5" << false << QList<float>{21, 21, 0, 0} << "21";
  QTest::newRow("vx below range") << "VxSpinEdit"
                                  << "-50" << false << QList<float>{21, 21, -10, 0} << "-10";
  // Vy is 10, not -10: Value() would read so many digits as the minimum, so the text has to be
  // clamped before the run reads it.
  QTest::newRow("vy, 1000 digits") << "VySpinEdit" << ThousandDigits() << true << QList<float>{21, 21, 0, 10} << "10";
  // Clamping leaves x alone, so the run gets the minimum -10 that Value() gives for text that is
  // no number.
  QTest::newRow("not a number stays") << "VySpinEdit"
                                      << "x" << false << QList<float>{21, 21, 0, -10} << "x";
}

void WindowTests::clampingBeforeNeuStart() {
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(bool, paste);
  QFETCH(QList<float>, ball);
  QFETCH(QString, textAfter);

  // Without this box the run draws random start values instead of using the edits.
  form_->VorgabeCheckBox->setChecked(true);
  TSpinEdit* spin = SpinEdit(edit);
  QVERIFY(spin != nullptr);
  TypeInto(spin, text, paste);
  // The edit still has the focus when the button is clicked.
  QVERIFY(spin->hasFocus());
  QTest::mouseClick(form_->StartButton, Qt::LeftButton);

  QCOMPARE(spin->Text(), textAfter);
  QCOMPARE(Ball->X, ball[0]);
  QCOMPARE(Ball->Y, ball[1]);
  QCOMPARE(Ball->Vx, ball[2]);
  QCOMPARE(Ball->Vy, ball[3]);
}

// WindowTests declares Q_OBJECT in this source file, so the generated moc code is included after
// it; without that its meta-object would be undefined at link time.
QTEST_MAIN(WindowTests)
#include "window_tests.moc"
