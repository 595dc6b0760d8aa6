#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "run/run_pace.h"
#include "session/session.h"

// The window's side of the run's pace. The entries "Anhalten"/"Weiter",
// "Einzelschritt" and "Zeitlupe" stand at the top of the pictures' menus and
// answer Alt+K, Alt+L and Alt+J wherever the focus is, which no control
// takes for itself; on a focused picture Space pauses or resumes and Right
// steps. The timer follows the pace, and the state shows without moving a
// control: in the window's title and in the entries; each command that acts
// is announced to screen readers.
class PaceControls : public QObject {
  Q_OBJECT

 public:
  // The session's pace rules; `reportControls` runs before a command, which
  // may tick, and `repaint` after a tick.
  PaceControls(QWidget& window, QTimer& timer, Session& session, std::function<void()> reportControls,
               std::function<void()> repaint);

  // Puts the entries at the top of a picture's menu and takes the keys that
  // reach the picture.
  void AddTo(QMenu& menu, QWidget& picture);

  void Apply(PaceCommand command, bool repeatedByHeldKey = false);
  const RunPace& Pace() const { return session_.Pace; }

  QAction* PauseAction = nullptr;
  QAction* StepAction = nullptr;
  QAction* SlowMotionAction = nullptr;

 signals:
  // What a command just did, in words for a screen reader to say.
  void Announced(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* MakeAction(PaceCommand command, const QKeySequence& shortcut);
  // Brings the timer, the title and the entries in line with the pace.
  void Show();

  QWidget& window_;
  QTimer& timer_;
  Session& session_;
  std::function<void()> reportControls_;
  std::function<void()> repaint_;
};
