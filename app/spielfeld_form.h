#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "app/globals.h"
#include "app/pace_controls.h"
#include "app/picture_menu.h"
#include "app/widgets/announcer.h"
#include "app/widgets/panel.h"
#include "app/widgets/picture_view.h"
#include "app/widgets/push_button.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"
#include "app/window_placement.h"
#include "app/window_zoom.h"
#include "common/dimensions.h"
#include "simulation/random.h"

// The main window: the controls and the bindings of their events to the
// session's handlers. The controls hold the settings; each handler reports
// them to the session when it runs, then calls the session.
class TSpielfeldForm : public QWidget {
  Q_OBJECT

 public:
  // Sets SpielfeldForm to the new window, builds the layout and then runs
  // FormCreate, all before returning. Ball must exist. The new runs draw
  // from `random`. The window starts at `zoomPercent` (--zoom), which Qt's
  // scale factor already holds.
  explicit TSpielfeldForm(RandomSource& random = ProgramRandom, int zoomPercent = 100);
  ~TSpielfeldForm() override;

  // The controls; the window owns them.
  QTimer* FlugTimer = nullptr;
  TPanel* Panel1 = nullptr;
  TTrackBar* GravitationTrackBar = nullptr;
  TTrackBar* ReibungTrackBar = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  TButton* StartButton = nullptr;
  QCheckBox* ReibungsrechteckCheckBox = nullptr;
  QCheckBox* VorgabeCheckBox = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TSpinEdit* XposSpinEdit = nullptr;
  TSpinEdit* YposSpinEdit = nullptr;
  TSpinEdit* VxSpinEdit = nullptr;
  TSpinEdit* VySpinEdit = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  PictureView* DiagrammImage = nullptr;
  TRadioGroup* DiagrammRadioGroup = nullptr;
  PictureView* SpielfeldImage = nullptr;

  // The context menus of the two pictures.
  PictureMenu* SpielfeldMenu = nullptr;
  PictureMenu* DiagrammMenu = nullptr;
  // Pause, single step and slow motion; it starts and stops FlugTimer.
  PaceControls* Pace = nullptr;
  // Tells screen readers what just happened, wherever the focus is.
  Announcer* Announcements = nullptr;
  // Opens the window at the layout's position where the whole window fits
  // on the screen there, otherwise as near to it as the screen allows.
  WindowPlacer* Placer = nullptr;
  // "Größer", "Kleiner", "Originalgröße" and "Vollbild".
  WindowZoom* Zoom = nullptr;

  // The handlers. Each takes the object that raised its event and ignores it.
  void FormCreate(QObject* Sender);
  void FlugTimerTimer(QObject* Sender);
  void StartButtonClick(QObject* Sender);
  void DiagrammZeichnen(QObject* Sender);
  void DiagrammRadioGroupClick(QObject* Sender);

  // The outer width, frame included; never less than the client width. In
  // full screen, the width the window had before.
  int OuterWidth() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout(int zoomPercent);
  void BuildPanel();
  void SetTabOrder();
  void DescribeForScreenReaders();

  // The controls' state to the session, and the pictures' sizes to the
  // run, before a handler of the session runs.
  void ReportControls();
  // Each change of a control reports them all, so that the session's copy
  // is never behind what the window shows, and the tick need not report.
  void ReportOnChange();
  void ReportPictureSizes();
  // Hands what the handler drew to the screen; the screen catches up once
  // the handler has returned to the event loop.
  void RepaintPictures();

  bool shownBefore_ = false;
  int outerWidthBeforeFullScreen_ = dimensions::kClientWidth;
};
