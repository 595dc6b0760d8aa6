#include "app/pace_controls.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <string_view>
#include <utility>

#include "app/program_language.h"

PaceControls::PaceControls(QWidget& window, QTimer& timer, QWidget& field, std::function<void()> tick)
    : QObject(&window), window_(window), timer_(timer), field_(field), tick_(std::move(tick)) {
  // J, K and L side by side: slower, pause, step.
  PauseAction = MakeAction(PaceCommand::PauseOrResume, QKeySequence(Qt::ALT | Qt::Key_K));
  StepAction = MakeAction(PaceCommand::SingleStep, QKeySequence(Qt::ALT | Qt::Key_L));
  SlowMotionAction = MakeAction(PaceCommand::SlowMotion, QKeySequence(Qt::ALT | Qt::Key_J));
  StepAction->setText(LocalText(RunPace::kStepEntry));
  SlowMotionAction->setText(LocalText(RunPace::kSlowMotionEntry));
  SlowMotionAction->setCheckable(true);
  Show();
}

QAction* PaceControls::MakeAction(PaceCommand command, const QKeySequence& shortcut) {
  auto* action = new QAction(this);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setAutoRepeat(RunPace::Repeats(command));
  // A checkable entry toggles its own check first; Show sets it from the pace.
  connect(action, &QAction::triggered, this, [this, command] { Apply(command); });
  window_.addAction(action);
  return action;
}

void PaceControls::AddTo(QMenu& menu, QWidget& picture) {
  QAction* first = menu.actions().value(0);
  menu.insertActions(first, {PauseAction, StepAction, SlowMotionAction});
  if (first != nullptr) menu.insertSeparator(first);
  picture.installEventFilter(this);
}

void PaceControls::Apply(PaceCommand command, bool repeatedByHeldKey) {
  if (pace_.Apply(command, repeatedByHeldKey)) tick_();
  Show();
}

bool PaceControls::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (key->key() == Qt::Key_Space) {
    Apply(PaceCommand::PauseOrResume, key->isAutoRepeat());
    return true;
  }
  if (key->key() == Qt::Key_Right) {
    Apply(PaceCommand::SingleStep, key->isAutoRepeat());
    return true;
  }
  return false;
}

void PaceControls::Show() {
  // Changing the interval restarts a running timer: the next tick comes one
  // whole new interval later.
  if (timer_.interval() != pace_.TickMilliseconds()) timer_.setInterval(pace_.TickMilliseconds());
  if (timer_.isActive() != pace_.TimerRuns()) {
    if (pace_.TimerRuns()) {
      timer_.start();
    } else {
      timer_.stop();
    }
  }
  // Screen readers announce a change of either: the description raises
  // its event itself, a window's title does not.
  const QString title = QString::fromStdString(pace_.Title(ProgramLanguage()));
  if (title != window_.windowTitle()) {
    window_.setWindowTitle(title);
    QAccessibleEvent renamed(&window_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  field_.setAccessibleDescription(QString::fromStdString(pace_.FieldDescription(ProgramLanguage())));
  const std::string_view entry = pace_.PauseEntry(ProgramLanguage());
  PauseAction->setText(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
  SlowMotionAction->setChecked(pace_.SlowMotion());
}
