/*
 * Builds the window's controls from the layout tables and ties their events to ProgramSession. The
 * constructor prepares the session first, then BuildLayout creates and connects the controls, and
 * FormCreate makes the first full report. From then on data flows one way: a handler reports to
 * the session, calls the session's function of the same name and, after creation, a start or a
 * tick, hands the pictures to the screen. Controls are looked up again by object name, which
 * Placed sets, so the names used here and those in the layout tables have to agree.
 */
#include "app/spielfeld_form.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QShortcut>
#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "app/caption_fit.h"
#include "app/help_window.h"
#include "app/program_language.h"
#include "app/readout_tips.h"
#include "app/screen/wayland_repaint_rounding.h"
#include "app/spoken_run.h"
#include "app/widgets/accessible_roles.h"
#include "app/window_font.h"
#include "canvas/color.h"
#include "common/dimensions.h"
#include "common/layout.h"
#include "diagram/quantity.h"
#include "diagram/time_diagram.h"
#include "output/readout.h"
#include "output/screen_reader_texts.h"
#include "run/run_pace.h"

namespace {

using namespace dimensions;

// CustomizeWindowHint switches off the default decorations, so just the hints listed here apply. A
// maximize button is left out, which fits the fixed size BuildLayout sets.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

// The length comes from the view, so the text needs no terminating zero.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Names the control and puts it at its place from the layout table.
template <typename Widget>
Widget* Placed(Widget* widget, std::string_view name) {
  // A negative width in the table means that the widget keeps its own size and is only moved;
  // otherwise all four numbers apply. The object name set here is what findChild, the tab order
  // and the session's reports go by.
  const layout::Place& place = layout::Control(name);
  widget->setObjectName(Text(name));
  if (place.Width >= 0) {
    widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
  } else {
    widget->move(place.Left, place.Top);
  }
  return widget;
}

bool HasOwnAccessibleName(std::string_view name) {
  for (const layout::AccessibleText& text : layout::kAccessibleTexts) {
    if (text.Name == name) return true;
  }
  return false;
}

// A label sizes itself to its caption, so a stand-in font never clips it.
// It names the control it labels to assistive technology, unless that has
// a name of its own, which a screen reader would read after the label's.
QLabel* MakeLabel(QWidget* parent, std::string_view name, QWidget* labelled) {
  // The size hint replaces whatever size Placed gave, so it has to be applied after it. The
  // labelled control must already carry its object name, because the search for a name of its own
  // uses it; BuildPanel therefore makes each control before its label.
  auto* label = new QLabel(LocalText(layout::Control(name).Caption), parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Placed(label, name);
  label->resize(label->sizeHint());
  if (!HasOwnAccessibleName(labelled->objectName().toStdString())) label->setBuddy(labelled);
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
  // QIcon holds all the files added and picks a fitting one for each size asked for.
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
}

QCheckBox* MakeCheckBox(QWidget* parent, std::string_view name) {
  return Placed(new QCheckBox(LocalText(layout::Control(name).Caption), parent), name);
}

}  // namespace

TSpielfeldForm::TSpielfeldForm(RandomSource& random, int zoomPercent) : QWidget(nullptr, kWindowFlags) {
  // The first run draws through this reference while the window is still
  // being built.
  SpielfeldForm = this;
  // Has to come before FormCreate, since the first run already draws from this source.
  ProgramSession.DrawFrom(random);
  // A new window runs at normal speed.
  ProgramSession.Pace = RunPace();
  // The CSV a spreadsheet reads as numbers in the window's language.
  ProgramSession.OfferCsvFormFor(static_cast<unsigned char>(DecimalMarkOf(ProgramLanguage())));
  BuildLayout(zoomPercent);
  // Needs the finished layout: ReportControls reads through the control pointers without checking
  // them for null.
  FormCreate(this);
}

TSpielfeldForm::~TSpielfeldForm() {
  // Stopped first, so that no tick reaches a window being taken down. The global pointer is
  // cleared only if it still names this window, which leaves a newer window's entry alone. The
  // session then goes back to its own generator, because the source passed to the constructor
  // belongs to the caller and may end before the session does.
  FlugTimer->stop();
  if (SpielfeldForm == this) SpielfeldForm = nullptr;
  ProgramSession.DrawFrom(ProgramSession.Generator);
}

void TSpielfeldForm::BuildLayout(int zoomPercent) {
  setObjectName(Text(layout::kWindow));
  setWindowTitle(LocalText(layout::kCaption));
  setWindowIcon(ProgramIcon());
  setFont(WindowFont());
  // The theme's window colour, against which its check boxes and labels
  // keep their contrast, light or dark.
  setAutoFillBackground(true);
  setFixedSize(kClientWidth, kClientHeight);

  // Made before the rest because PaceControls takes it by reference further down.
  FlugTimer = new QTimer(this);
  FlugTimer->setObjectName(QStringLiteral("FlugTimer"));
  FlugTimer->setTimerType(Qt::PreciseTimer);
  FlugTimer->setInterval(kTimerMilliseconds);
  connect(FlugTimer, &QTimer::timeout, this, [this] { FlugTimerTimer(FlugTimer); });

  // Created in the table's order, bottom-most first: where the pictures
  // share column 432 the field lies above the diagram, and the panel and
  // the selector above both.
  DiagrammImage = Placed(new PictureView(ProgramRun.Diagramm, this), "DiagrammImage");
  SpielfeldImage = Placed(new PictureView(ProgramRun.Spielfeld, this), "SpielfeldImage");
  SpielfeldMenu = new PictureMenu(SpielfeldImage, ProgramSession, SessionPicture::Spielfeld,
                                  LocalText(layout::PictureFileName("SpielfeldImage")));
  DiagrammMenu = new PictureMenu(DiagrammImage, ProgramSession, SessionPicture::Diagramm,
                                 LocalText(layout::PictureFileName("DiagrammImage")));

  BuildPanel();

  QStringList items;
  // An item's index is its place in kQuantities. kFirstPlotted is cast straight to such an index
  // below, so the enumeration and the table must run in the same order.
  for (const QuantityNames& q : kQuantities) items << Text(q.Caption);
  DiagrammRadioGroup = Placed(new TRadioGroup(LocalText(layout::Control("DiagrammRadioGroup").Caption), items, this),
                              "DiagrammRadioGroup");
  DiagrammRadioGroup->setAutoFillBackground(true);
  // Chosen before Click is connected, so the initial choice cannot run DiagrammRadioGroupClick
  // while the window is still being built.
  DiagrammRadioGroup->SetItemIndex(static_cast<int>(kFirstPlotted));
  connect(DiagrammRadioGroup, &TRadioGroup::Click, this, [this] { DiagrammRadioGroupClick(DiagrammRadioGroup); });
  // Connected after the controls have their initial values, so setting those raises no report;
  // FormCreate makes the first one.
  ReportOnChange();

  new QShortcut(QKeySequence::HelpContents, this, [this] { ShowHelp(this); });
  new PictureToolTips(SpielfeldImage, DiagrammImage, ProgramRun, [] { return ProgramSession.Plotted(); });
  DescribeLevels(GravitationTrackBar, ReibungTrackBar);

  SetTabOrder();
  DescribeForScreenReaders();
  // The name must belong to a control built above, as the result is used unchecked.
  findChild<QWidget*>(Text(layout::kFirstFocus))->setFocus(Qt::OtherFocusReason);
  Placer = new WindowPlacer(*this, QPoint(kWindowLeft, kWindowTop));
  Placer->Place();
  // Timeouts are delivered by the event loop, so starting here brings no tick before the
  // constructor has run FormCreate.
  FlugTimer->start();

  // A single step is the timer's own tick.
  Pace = new PaceControls(
      *this, *FlugTimer, ProgramSession, [this] { ReportControls(); }, [this] { RepaintPictures(); });
  for (PictureMenu* menu : {SpielfeldMenu, DiagrammMenu}) menu->ReportControls = [this] { ReportControls(); };
  Pace->AddTo(*SpielfeldMenu->Menu(), *SpielfeldImage);
  Pace->AddTo(*DiagrammMenu->Menu(), *DiagrammImage);
  Zoom = new WindowZoom(*this, zoomPercent);
  if (QGuiApplication::platformName() == QLatin1String("wayland")) new WaylandRepaintRounding(*this);
  // OuterWidth returns the stored width once Zoom->FullScreen() is true. The current width is
  // therefore caught only if the signal arrives while that is still false.
  connect(Zoom, &WindowZoom::FullScreenEntered, this, [this] { outerWidthBeforeFullScreen_ = OuterWidth(); });
  for (PictureMenu* menu : {SpielfeldMenu, DiagrammMenu}) Zoom->AddTo(*menu->Menu());

  Announcements = new Announcer(*this);
  connect(Pace, &PaceControls::Announced, Announcements, &Announcer::Say);
  // No pointer is kept: SpokenRun makes the field's view its parent and is deleted with it. It
  // needs the pace and the announcer, so both are created first.
  auto* spoken = new SpokenRun(
      *SpielfeldImage, *DiagrammImage, ProgramRun, Pace->Pace(), [] { return ProgramSession.Plotted(); },
      *Announcements);
  spoken->AnnounceLevels(*GravitationTrackBar, GravityLevelText);
  spoken->AnnounceLevels(*ReibungTrackBar, FrictionLevelText);
}

void TSpielfeldForm::BuildPanel() {
  Panel1 = Placed(new TPanel(this), "Panel1");

  StartButton = Placed(new TButton(LocalText(layout::Control("StartButton").Caption), Panel1), "StartButton");
  // Taking the focus on a click makes a spin edit being typed in give up the
  // focus, and so pull its number into range, before the run reads it.
  StartButton->setFocusPolicy(Qt::StrongFocus);
  // Moving the focus makes the spin edit's focusOutEvent call PullIntoRange before
  // StartButtonClick reports the texts. In an edit that ends at 400, say, a typed 500 becomes 400
  // and the run starts with 400. Announcements is created after this connection, but no click can
  // arrive until BuildLayout is done.
  connect(StartButton, &QPushButton::clicked, this, [this] {
    StartButton->setFocus(Qt::MouseFocusReason);
    StartButtonClick(StartButton);
    Announcements->Say(Text(NewRunAnnouncement(ProgramLanguage())));
  });

  ReibungsrechteckCheckBox = MakeCheckBox(Panel1, "ReibungsrechteckCheckBox");
  VorgabeCheckBox = MakeCheckBox(Panel1, "VorgabeCheckBox");

  GroupBox1 = Placed(new QGroupBox(LocalText(layout::Control("GroupBox1").Caption), Panel1), "GroupBox1");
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
  // Links each control to the one before it; the first has no predecessor and only starts the
  // chain.
  const auto follow = [&previous](QWidget* control) {
    if (previous != nullptr) setTabOrder(previous, control);
    previous = control;
  };
  for (const std::string_view name : layout::kTabOrder) {
    auto* control = findChild<QWidget*>(Text(name));
    // The group is replaced by its items. With A, the group of three items and B in the table, the
    // order becomes A, item 0, item 1, item 2, B.
    if (control != DiagrammRadioGroup) {
      follow(control);
      continue;
    }
    // Entered at its items.
    for (int i = 0; i < DiagrammRadioGroup->ItemCount(); ++i) follow(DiagrammRadioGroup->Item(i));
  }
}

void TSpielfeldForm::DescribeForScreenReaders() {
  InstallAccessibleRoles();
  // Each name in this table must belong to a control that exists by now, since the pointer is used
  // unchecked. MakeLabel reads the same table and sets no buddy for these controls.
  for (const layout::AccessibleText& text : layout::kAccessibleTexts) {
    auto* control = findChild<QWidget*>(Text(text.Name));
    control->setAccessibleName(LocalText(text.AccessibleName));
  }
}

void TSpielfeldForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Later shows, such as after the window was hidden, leave captions and position as they are.
  if (shownBefore_) return;
  shownBefore_ = true;
  // Only now have the controls their final sizes.
  CondenseCaptionsToFit(*this);
  Placer->Place();
}

int TSpielfeldForm::OuterWidth() const {
  // The diagram's sweep restarts past it: full screen leaves the run as it is.
  if (Zoom != nullptr && Zoom->FullScreen()) return outerWidthBeforeFullScreen_;
  // The client width is the lower bound for when the frame's width is not known or is smaller.
  return std::max(frameGeometry().width(), width());
}

void TSpielfeldForm::ReportControls() {
  // Object names serve as the keys under which the session files each value. The spin edits hand
  // over their raw text, not Value(), so unfinished or unreadable input reaches the session as
  // typed.
  for (const TTrackBar* bar : {GravitationTrackBar, ReibungTrackBar})
    ProgramSession.ReportLevel(bar->objectName().toStdString(), bar->Position());
  for (const QCheckBox* box : {ReibungsrechteckCheckBox, VorgabeCheckBox})
    ProgramSession.ReportSwitch(box->objectName().toStdString(), box->isChecked());
  for (const TSpinEdit* edit : {XposSpinEdit, YposSpinEdit, VxSpinEdit, VySpinEdit})
    ProgramSession.ReportText(edit->objectName().toStdString(), edit->Text().toStdU16String());
  ProgramSession.Settings.PlottedItem = DiagrammRadioGroup->ItemIndex();
  ProgramSession.Settings.WindowWidth = OuterWidth();
  ReportPictureSizes();
}

void TSpielfeldForm::ReportOnChange() {
  const auto report = [this] { ReportControls(); };
  for (const TTrackBar* bar : {GravitationTrackBar, ReibungTrackBar})
    connect(bar, &QSlider::valueChanged, this, report);
  for (const QCheckBox* box : {ReibungsrechteckCheckBox, VorgabeCheckBox})
    connect(box, &QCheckBox::toggled, this, report);
  for (const TSpinEdit* edit : {XposSpinEdit, YposSpinEdit, VxSpinEdit, VySpinEdit})
    connect(edit, &TSpinEdit::TextChanged, this, report);
  // Moving the choice toggles two buttons, the one left and the one entered, so one choice can
  // report twice. Each report reads all the controls anew, so the last one stands.
  for (int i = 0; i < DiagrammRadioGroup->ItemCount(); ++i)
    connect(DiagrammRadioGroup->Item(i), &QRadioButton::toggled, this, report);
}

void TSpielfeldForm::ReportPictureSizes() {
  // The run takes the pictures' sizes from the controls at each use.
  SpielfeldImage->Picture();
  DiagrammImage->Picture();
}

void TSpielfeldForm::RepaintPictures() {
  SpielfeldImage->RepaintMarked();
  DiagrammImage->RepaintMarked();
}

void TSpielfeldForm::FormCreate(QObject* /*Sender*/) {
  // The order matters in the handlers: the session must have the controls' state before it acts,
  // and the pictures are handed on after it has drawn.
  ReportControls();
  ProgramSession.FormCreate();
  RepaintPictures();
}

void TSpielfeldForm::StartButtonClick(QObject* /*Sender*/) {
  ReportControls();
  ProgramSession.StartButtonClick();
  RepaintPictures();
}

void TSpielfeldForm::FlugTimerTimer(QObject* /*Sender*/) {
  // Only the sizes are needed here, because changes of the controls were reported when they
  // happened.
  ReportPictureSizes();
  ProgramSession.FlugTimerTimer();
  RepaintPictures();
}

void TSpielfeldForm::DiagrammZeichnen(QObject* /*Sender*/) {
  ReportControls();
  ProgramSession.DiagrammZeichnen();
}

void TSpielfeldForm::DiagrammRadioGroupClick(QObject* /*Sender*/) {
  // The index reaches the session twice, as Settings.PlottedItem in the report and then as the
  // argument; both come from the same ItemIndex().
  ReportControls();
  ProgramSession.DiagrammRadioGroupClick(DiagrammRadioGroup->ItemIndex());
}
