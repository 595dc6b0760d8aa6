#include "app/spielfeld_form.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>

#include "app/caption_fit.h"
#include "app/widgets/accessible_roles.h"
#include "app/window_font.h"
#include "app/window_placement.h"
#include "canvas/color.h"
#include "common/dimensions.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"
#include "run/recorded_run.h"

namespace {

using namespace dimensions;

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A label sizes itself to its caption, so a stand-in font never clips it.
// It names the control it labels to assistive technology.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, QWidget* labelled) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->move(left, top);
  label->resize(label->sizeHint());
  label->setBuddy(labelled);
  return label;
}

}  // namespace

TSpielfeldForm::TSpielfeldForm(RandomSource& random) : QWidget(nullptr, kWindowFlags), random_(random) {
  // The first run draws through this reference while the window is still
  // being built.
  SpielfeldForm = this;
  BuildLayout();
  FormCreate(this);
}

TSpielfeldForm::~TSpielfeldForm() {
  FlugTimer->stop();
  if (SpielfeldForm == this) SpielfeldForm = nullptr;
}

void TSpielfeldForm::BuildLayout() {
  setObjectName(QStringLiteral("SpielfeldForm"));
  setWindowTitle(QStringLiteral("Spielfeld"));
  setFont(WindowFont());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);

  FlugTimer = Named(new QTimer(this), "FlugTimer");
  FlugTimer->setTimerType(Qt::PreciseTimer);
  FlugTimer->setInterval(kTickMilliseconds);
  connect(FlugTimer, &QTimer::timeout, this, [this] { FlugTimerTimer(FlugTimer); });

  // Created bottom-most first: where the pictures share column 432 the field
  // lies above the diagram, and the panel and the selector above both.
  DiagrammImage = Named(new PictureView(this), "DiagrammImage");
  DiagrammImage->setGeometry(kDiagramLeft, kDiagramTop, kDiagramWidth, kDiagramHeight);
  SpielfeldImage = Named(new PictureView(this), "SpielfeldImage");
  SpielfeldImage->setGeometry(kFieldLeft, kFieldTop, kFieldWidth, kFieldHeight);
  SpielfeldMenu = new PictureMenu(SpielfeldImage, Recording, QStringLiteral("spielfeld.png"));
  DiagrammMenu = new PictureMenu(DiagrammImage, Recording, QStringLiteral("diagramm.png"));

  BuildPanel();

  DiagrammRadioGroup = Named(new TRadioGroup(QStringLiteral("Diagramm"),
                                             {QStringLiteral("x(t)"), QStringLiteral("y(t)"), QStringLiteral("vx(t)"),
                                              QStringLiteral("vy(t)"), QStringLiteral("v(t)")},
                                             this),
                             "DiagrammRadioGroup");
  DiagrammRadioGroup->setAutoFillBackground(true);
  DiagrammRadioGroup->setGeometry(kSelectorLeft, kSelectorTop, kSelectorWidth, kSelectorHeight);
  DiagrammRadioGroup->SetItemIndex(1);
  connect(DiagrammRadioGroup, &TRadioGroup::Click, this, [this] { DiagrammRadioGroupClick(DiagrammRadioGroup); });

  SetTabOrder();
  DescribeForScreenReaders();
  PlaceOnScreen();
  FlugTimer->start();
}

void TSpielfeldForm::BuildPanel() {
  Panel1 = Named(new TPanel(this), "Panel1");
  Panel1->setGeometry(0, 0, kClientWidth, kPanelHeight);

  StartButton = Named(new TButton(QStringLiteral("NeuStart"), Panel1), "StartButton");
  StartButton->setGeometry(16, 24, 75, 25);
  // Taking the focus on a click makes a spin edit being typed in give up the
  // focus, and so pull its number into range, before the run reads it.
  StartButton->setFocusPolicy(Qt::StrongFocus);
  connect(StartButton, &QPushButton::clicked, this, [this] {
    StartButton->setFocus(Qt::MouseFocusReason);
    StartButtonClick(StartButton);
  });

  ReibungsrechteckCheckBox =
      Named(new QCheckBox(QStringLiteral("Reibungsrechteck"), Panel1), "ReibungsrechteckCheckBox");
  ReibungsrechteckCheckBox->setGeometry(112, 12, 113, 17);
  VorgabeCheckBox = Named(new QCheckBox(QStringLiteral("Startwerte vorgeben"), Panel1), "VorgabeCheckBox");
  VorgabeCheckBox->setGeometry(112, 40, 129, 17);

  BuildStartValues();

  GravitationTrackBar = Named(new TTrackBar(0, 10, 5, Panel1), "GravitationTrackBar");
  GravitationTrackBar->setGeometry(437, 24, 100, 30);
  Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("Gravitation"), 462, 10, GravitationTrackBar);
  ReibungTrackBar = Named(new TTrackBar(0, 10, 0, Panel1), "ReibungTrackBar");
  ReibungTrackBar->setGeometry(554, 24, 100, 30);
  Label2 = MakeLabel(Panel1, "Label2", QStringLiteral("Reibung"), 584, 10, ReibungTrackBar);
}

void TSpielfeldForm::BuildStartValues() {
  // Four blanks between the words place each heading over its column.
  GroupBox1 = Named(new QGroupBox(QStringLiteral("Startposition    Geschwindigkeit"), Panel1), "GroupBox1");
  GroupBox1->setGeometry(256, 2, 161, 68);

  XposSpinEdit = Named(new TSpinEdit(21, 667, 21, GroupBox1), "XposSpinEdit");
  XposSpinEdit->setGeometry(24, 16, 49, 22);
  Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("X:"), 8, 21, XposSpinEdit);
  YposSpinEdit = Named(new TSpinEdit(21, 359, 21, GroupBox1), "YposSpinEdit");
  YposSpinEdit->setGeometry(24, 40, 49, 22);
  Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("Y:"), 8, 44, YposSpinEdit);
  VxSpinEdit = Named(new TSpinEdit(-10, 10, 0, GroupBox1), "VxSpinEdit");
  VxSpinEdit->setGeometry(104, 16, 49, 22);
  Label7 = MakeLabel(GroupBox1, "Label7", QStringLiteral("X:"), 88, 21, VxSpinEdit);
  VySpinEdit = Named(new TSpinEdit(-10, 10, 0, GroupBox1), "VySpinEdit");
  VySpinEdit->setGeometry(104, 40, 49, 22);
  Label8 = MakeLabel(GroupBox1, "Label8", QStringLiteral("Y:"), 88, 44, VySpinEdit);
}

void TSpielfeldForm::SetTabOrder() {
  QWidget* const chain[] = {GravitationTrackBar, ReibungTrackBar, StartButton,  ReibungsrechteckCheckBox,
                            VorgabeCheckBox,     XposSpinEdit,    YposSpinEdit, VxSpinEdit,
                            VySpinEdit};
  for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
  QWidget* previous = VySpinEdit;
  for (int i = 0; i < DiagrammRadioGroup->ItemCount(); ++i) {
    setTabOrder(previous, DiagrammRadioGroup->Item(i));
    previous = DiagrammRadioGroup->Item(i);
  }
}

void TSpielfeldForm::DescribeForScreenReaders() {
  InstallAccessibleRoles();
  // The panel's controls are the settings; a screen reader names the pane
  // on the way into it.
  Panel1->setAccessibleName(QStringLiteral("Einstellungen"));
  // The labels "X:" and "Y:" alone do not tell the four edits apart.
  XposSpinEdit->setAccessibleName(QStringLiteral("Startposition X"));
  YposSpinEdit->setAccessibleName(QStringLiteral("Startposition Y"));
  VxSpinEdit->setAccessibleName(QStringLiteral("Geschwindigkeit X"));
  VySpinEdit->setAccessibleName(QStringLiteral("Geschwindigkeit Y"));
  SpielfeldImage->setAccessibleName(QStringLiteral("Spielfeld"));
  SpielfeldImage->setAccessibleDescription(
      QStringLiteral("Der Ball fliegt und prallt von den Wänden ab. Schwarze Punkte zeigen seine Bahn, "
                     "ein rotes Rechteck den Bereich, in dem allein Reibung wirkt."));
  DiagrammImage->setAccessibleName(QStringLiteral("Diagramm"));
  DiagrammImage->setAccessibleDescription(
      QStringLiteral("Die oben gewählte Größe über der Zeit, von links nach rechts gezeichnet. "
                     "Bei vx(t) und vy(t) markiert eine gepunktete Linie die Null."));
}

void TSpielfeldForm::PlaceOnScreen() {
  const QPoint wanted(kWindowLeft, kWindowTop);
  const QScreen* screen = QGuiApplication::screenAt(wanted);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  move(screen != nullptr ? WindowPosition(frameGeometry().size(), screen->availableGeometry(), wanted) : wanted);
}

void TSpielfeldForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  // Only now have the controls their final sizes, and may the window know
  // its frame.
  CondenseCaptionsToFit(*this);
  PlaceOnScreen();
  placedWithFrame_ = !FrameMargins().isNull();
}

void TSpielfeldForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager frames the window only once it is mapped: the first
  // move that brings the frame places the window once more, frame included.
  // Later the user decides where the window is.
  if (!shownBefore_ || placedWithFrame_ || FrameMargins().isNull()) return;
  placedWithFrame_ = true;
  PlaceOnScreen();
}

QMargins TSpielfeldForm::FrameMargins() const {
  const QRect outer = frameGeometry();
  const QRect inner = geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

int TSpielfeldForm::OuterWidth() const { return std::max(frameGeometry().width(), width()); }

RunWorld TSpielfeldForm::World() {
  return RunWorld{SpielfeldImage->Picture(), DiagrammImage->Picture(), *Ball, Reibungsrechteck, DiagrammX};
}

NewRunSettings TSpielfeldForm::ReadNewRunSettings() const {
  NewRunSettings settings;
  settings.GivenStartValues = VorgabeCheckBox->isChecked();
  settings.X = XposSpinEdit->Value();
  settings.Y = YposSpinEdit->Value();
  settings.Vx = VxSpinEdit->Value();
  settings.Vy = VySpinEdit->Value();
  settings.WithFrictionZone = ReibungsrechteckCheckBox->isChecked();
  settings.WindowWidth = OuterWidth();
  return settings;
}

TickSettings TSpielfeldForm::ReadTickSettings() const {
  TickSettings settings;
  settings.GravityLevel = GravitationTrackBar->Position();
  settings.FrictionLevel = ReibungTrackBar->Position();
  settings.FrictionOnlyInZone = ReibungsrechteckCheckBox->isChecked();
  settings.Plotted = QuantityAtItem(DiagrammRadioGroup->ItemIndex());
  return settings;
}

void TSpielfeldForm::RepaintPictures() {
  SpielfeldImage->RepaintMarked();
  DiagrammImage->RepaintMarked();
}

void TSpielfeldForm::FormCreate(QObject* /*Sender*/) {
  StartNewRun(World(), ReadNewRunSettings(), random_, Recording);
  RepaintPictures();
}

void TSpielfeldForm::StartButtonClick(QObject* /*Sender*/) {
  NeuStart(World(), ReadNewRunSettings(), random_, Recording);
  RepaintPictures();
}

void TSpielfeldForm::FlugTimerTimer(QObject* /*Sender*/) {
  Tick(World(), ReadTickSettings(), Recording);
  RepaintPictures();
}

// The tick plots through the core directly; this is the window's own entry
// to the same step, with the selector read now.
void TSpielfeldForm::DiagrammZeichnen(QObject* /*Sender*/) {
  ::DiagrammZeichnen(DiagrammImage->Picture(), DiagrammX, QuantityAtItem(DiagrammRadioGroup->ItemIndex()), *Ball,
                     SpielfeldImage->Picture().Width(), SpielfeldImage->Picture().Height());
}

void TSpielfeldForm::DiagrammRadioGroupClick(QObject* /*Sender*/) { RequestDiagramRestart(DiagrammX, OuterWidth()); }
