#include "app/spielfeld_form.h"

#include <QDirIterator>
#include <QIcon>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/caption_fit.h"
#include "app/help_window.h"
#include "app/readout_tips.h"
#include "app/widgets/accessible_roles.h"
#include "app/window_font.h"
#include "canvas/color.h"
#include "common/dimensions.h"
#include "common/layout.h"
#include "common/tick_length.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"

namespace {

using namespace dimensions;

constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Names the control and puts it at its place from the layout table.
template <typename Widget>
Widget* Placed(Widget* widget, std::string_view name) {
  const layout::Place& place = layout::Control(name);
  widget->setObjectName(Text(name));
  if (place.Width >= 0) {
    widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
  } else {
    widget->move(place.Left, place.Top);
  }
  return widget;
}

// A label sizes itself to its caption, so a stand-in font never clips it.
// It names the control it labels to assistive technology.
QLabel* MakeLabel(QWidget* parent, std::string_view name, QWidget* labelled) {
  auto* label = new QLabel(Text(layout::Control(name).Caption), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Placed(label, name);
  label->resize(label->sizeHint());
  label->setBuddy(labelled);
  return label;
}

TSpinEdit* MakeSpinEdit(QWidget* parent, std::string_view name) {
  const layout::NumberRange& range = layout::Numbers(name);
  return Placed(new TSpinEdit(range.Min, range.Max, range.Initial, parent), name);
}

TTrackBar* MakeTrackBar(QWidget* parent, std::string_view name) {
  const layout::NumberRange& range = layout::Numbers(name);
  return Placed(new TTrackBar(range.Min, range.Max, range.Initial, parent), name);
}

// Every size of the icon that the program's resources hold.
QIcon ProgramIcon() {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
}

QCheckBox* MakeCheckBox(QWidget* parent, std::string_view name) {
  return Placed(new QCheckBox(Text(layout::Control(name).Caption), parent), name);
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
  setObjectName(Text(layout::kWindow));
  setWindowTitle(Text(layout::kCaption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  // The theme's window colour, against which its check boxes and labels
  // keep their contrast, light or dark.
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);

  FlugTimer = new QTimer(this);
  FlugTimer->setObjectName(QStringLiteral("FlugTimer"));
  FlugTimer->setTimerType(Qt::PreciseTimer);
  FlugTimer->setInterval(kTickMilliseconds);
  connect(FlugTimer, &QTimer::timeout, this, [this] { FlugTimerTimer(FlugTimer); });

  // Created in the table's order, bottom-most first: where the pictures
  // share column 432 the field lies above the diagram, and the panel and
  // the selector above both.
  DiagrammImage = Placed(new PictureView(ProgramRun.Diagramm, this), "DiagrammImage");
  SpielfeldImage = Placed(new PictureView(ProgramRun.Spielfeld, this), "SpielfeldImage");
  SpielfeldMenu =
      new PictureMenu(SpielfeldImage, ProgramRun.Recording, Text(layout::PictureFileName("SpielfeldImage")));
  DiagrammMenu = new PictureMenu(DiagrammImage, ProgramRun.Recording, Text(layout::PictureFileName("DiagrammImage")));

  BuildPanel();

  QStringList items;
  for (const QuantityNames& q : kQuantities) items << Text(q.Caption);
  DiagrammRadioGroup =
      Placed(new TRadioGroup(Text(layout::Control("DiagrammRadioGroup").Caption), items, this), "DiagrammRadioGroup");
  DiagrammRadioGroup->setAutoFillBackground(true);
  DiagrammRadioGroup->SetItemIndex(static_cast<int>(kFirstPlotted));
  connect(DiagrammRadioGroup, &TRadioGroup::Click, this, [this] { DiagrammRadioGroupClick(DiagrammRadioGroup); });

  new QShortcut(QKeySequence::HelpContents, this, [this] { ShowHelp(this); });
  new PictureToolTips(SpielfeldImage, DiagrammImage, ProgramRun, [this] { return Plotted(); });
  DescribeLevels(GravitationTrackBar, ReibungTrackBar);

  SetTabOrder();
  DescribeForScreenReaders();
  Placer = new WindowPlacer(*this, QPoint(kWindowLeft, kWindowTop));
  Placer->Place();
  FlugTimer->start();

  // A single step is the timer's own tick.
  Pace = new PaceControls(*this, *FlugTimer, *SpielfeldImage, [this] { FlugTimerTimer(FlugTimer); });
  Pace->AddTo(*SpielfeldMenu->Menu(), *SpielfeldImage);
  Pace->AddTo(*DiagrammMenu->Menu(), *DiagrammImage);
}

void TSpielfeldForm::BuildPanel() {
  Panel1 = Placed(new TPanel(this), "Panel1");

  StartButton = Placed(new TButton(Text(layout::Control("StartButton").Caption), Panel1), "StartButton");
  // Taking the focus on a click makes a spin edit being typed in give up the
  // focus, and so pull its number into range, before the run reads it.
  StartButton->setFocusPolicy(Qt::StrongFocus);
  connect(StartButton, &QPushButton::clicked, this, [this] {
    StartButton->setFocus(Qt::MouseFocusReason);
    StartButtonClick(StartButton);
  });

  ReibungsrechteckCheckBox = MakeCheckBox(Panel1, "ReibungsrechteckCheckBox");
  VorgabeCheckBox = MakeCheckBox(Panel1, "VorgabeCheckBox");

  GroupBox1 = Placed(new QGroupBox(Text(layout::Control("GroupBox1").Caption), Panel1), "GroupBox1");
  XposSpinEdit = MakeSpinEdit(GroupBox1, "XposSpinEdit");
  Label3 = MakeLabel(GroupBox1, "Label3", XposSpinEdit);
  YposSpinEdit = MakeSpinEdit(GroupBox1, "YposSpinEdit");
  Label4 = MakeLabel(GroupBox1, "Label4", YposSpinEdit);
  VxSpinEdit = MakeSpinEdit(GroupBox1, "VxSpinEdit");
  Label7 = MakeLabel(GroupBox1, "Label7", VxSpinEdit);
  VySpinEdit = MakeSpinEdit(GroupBox1, "VySpinEdit");
  Label8 = MakeLabel(GroupBox1, "Label8", VySpinEdit);

  GravitationTrackBar = MakeTrackBar(Panel1, "GravitationTrackBar");
  Label1 = MakeLabel(Panel1, "Label1", GravitationTrackBar);
  ReibungTrackBar = MakeTrackBar(Panel1, "ReibungTrackBar");
  Label2 = MakeLabel(Panel1, "Label2", ReibungTrackBar);
}

void TSpielfeldForm::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const std::string_view name : layout::kTabOrder) {
    auto* control = findChild<QWidget*>(Text(name));
    if (control == DiagrammRadioGroup) break;  // entered at its items
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  }
  for (int i = 0; i < DiagrammRadioGroup->ItemCount(); ++i) {
    setTabOrder(previous, DiagrammRadioGroup->Item(i));
    previous = DiagrammRadioGroup->Item(i);
  }
}

void TSpielfeldForm::DescribeForScreenReaders() {
  InstallAccessibleRoles();
  for (const layout::AccessibleText& text : layout::kAccessibleTexts) {
    auto* control = findChild<QWidget*>(Text(text.Name));
    control->setAccessibleName(Text(text.AccessibleName));
    if (!text.Description.empty()) control->setAccessibleDescription(Text(text.Description));
  }
}

void TSpielfeldForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  // Only now have the controls their final sizes.
  CondenseCaptionsToFit(*this);
  Placer->Place();
}

int TSpielfeldForm::OuterWidth() const { return std::max(frameGeometry().width(), width()); }

NewRunSettings TSpielfeldForm::ReadNewRunSettings() const {
  NewRunSettings settings;
  if (VorgabeCheckBox->isChecked()) {
    settings.GivenStart =
        StartValues{XposSpinEdit->Value(), YposSpinEdit->Value(), VxSpinEdit->Value(), VySpinEdit->Value()};
  }
  settings.ZoneSwitch = ReibungsrechteckCheckBox->isChecked();
  settings.WindowWidth = OuterWidth();
  return settings;
}

StepSettings TSpielfeldForm::ReadStepSettings() const {
  StepSettings settings;
  settings.GravityLevel = static_cast<std::uint8_t>(GravitationTrackBar->Position());
  settings.FrictionLevel = static_cast<std::uint8_t>(ReibungTrackBar->Position());
  settings.ZoneSwitch = ReibungsrechteckCheckBox->isChecked();
  return settings;
}

std::optional<Quantity> TSpielfeldForm::Plotted() const { return QuantityAtItem(DiagrammRadioGroup->ItemIndex()); }

void TSpielfeldForm::SyncPictureSizes() {
  // The run takes the pictures' sizes from the controls at each use.
  SpielfeldImage->Picture();
  DiagrammImage->Picture();
}

void TSpielfeldForm::RepaintPictures() {
  SpielfeldImage->RepaintMarked();
  DiagrammImage->RepaintMarked();
}

void TSpielfeldForm::FormCreate(QObject* /*Sender*/) {
  SyncPictureSizes();
  ProgramRun.StartNewRun(ReadNewRunSettings(), random_);
  RepaintPictures();
}

void TSpielfeldForm::StartButtonClick(QObject* /*Sender*/) {
  SyncPictureSizes();
  ProgramRun.NeuStart(ReadNewRunSettings(), random_);
  RepaintPictures();
}

void TSpielfeldForm::FlugTimerTimer(QObject* /*Sender*/) {
  SyncPictureSizes();
  ProgramRun.Tick(ReadStepSettings(), Plotted());
  RepaintPictures();
}

// The tick plots through the run directly; this is the window's own entry
// to the same step, with the selector read now.
void TSpielfeldForm::DiagrammZeichnen(QObject* /*Sender*/) {
  SyncPictureSizes();
  ::DiagrammZeichnen(ProgramRun.Diagramm, DiagrammX, Plotted(), Ball, ProgramRun.Spielfeld.Width(),
                     ProgramRun.Spielfeld.Height());
}

void TSpielfeldForm::DiagrammRadioGroupClick(QObject* /*Sender*/) { ProgramRun.RequestDiagramRestart(OuterWidth()); }
