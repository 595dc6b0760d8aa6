#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

// The steps of "Größer" and "Kleiner", in percent of the size the desktop
// gives the window. A scale between two steps (from --zoom) goes to the next
// step on either side; at the ends the entry is disabled.
inline constexpr int kZoomSteps[] = {100, 125, 150, 200, 250, 300};
// The next step above `percent`, or `percent` when there is none.
int ZoomStepAbove(int percent);
// The next step below `percent`, or `percent` when there is none.
int ZoomStepBelow(int percent);

// The window's scale on a projector: Ctrl++ (also Ctrl+=), Ctrl+- and Ctrl+0
// ("Größer", "Kleiner", "Originalgröße") step Qt's scale factor for the
// window's screen, so that the window, its menus, dialogs and tooltips grow
// alike and the screen outputs put every picture pixel as a block of device
// pixels; F11 ("Vollbild") shows the whole window full screen at the largest
// scale that fits, centred, and F11 or Esc leaves it. The window keeps its
// layout: at every scale its controls are where the layout table puts them,
// in window pixels.
class WindowZoom : public QObject {
  Q_OBJECT

 public:
  // `startPercent` is the scale the program started at (--zoom), which Qt's
  // factors already hold.
  WindowZoom(QWidget& window, int startPercent);

  QAction* LargerAction = nullptr;
  QAction* SmallerAction = nullptr;
  QAction* OriginalAction = nullptr;
  QAction* FullScreenAction = nullptr;

  // Adds the entries to a picture's menu, before its last entry (the help).
  void AddTo(QMenu& menu);

  int Percent() const { return percent_; }
  void SetPercent(int percent);
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool on);

  // The window's pixel (0, 0) in the window as shown: a border of the
  // screen around it in full screen, (0, 0) otherwise.
  QPoint ContentOrigin() const { return origin_; }

 signals:
  // Just before the window leaves its normal size for full screen.
  void FullScreenEntered();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* MakeAction(const QList<QKeySequence>& keys);
  QScreen* Screen() const;
  // Sets Qt's factor for the window's screen (the global one included).
  void SetFactor(double factor);
  // Qt's factor at percent_.
  double PercentFactor() const;
  // Qt's factor at the largest scale at which the whole window fits on its
  // screen and the screen's device pixels are all the window's.
  double FitFactor() const;
  // Moves the window's controls so that its pixel (0, 0) lies at `origin`.
  void MoveContentTo(QPoint origin);
  void Centre();
  void Show();

  QWidget& window_;
  const int startPercent_;
  int percent_;
  bool fullScreen_ = false;
  // The window has been full screen since SetFullScreen(true).
  bool shownFullScreen_ = false;
  QPoint origin_;
  // In window pixels, before full screen.
  QRect normalGeometry_;
  // Qt's factor for the screen at the start (--zoom and the desktop's).
  double startFactor_ = 1;
  // Esc, in full screen only.
  QAction* leaveAction_ = nullptr;
};
