/*
 * Funnels the pace shortcuts, menu entries and picture keys into Apply, the one place where a
 * command runs. Apply reports the controls, lets the session change its pace, repaints if asked
 * to, and then calls Show and announces the result. The pace itself lives in the session. Show
 * derives the timer, the title and the entries from it, so these follow the pace and do not decide
 * it.
 */
#include "app/pace_controls.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <string_view>
#include <utility>

#include "app/program_language.h"
#include "output/screen_reader_texts.h"

namespace {

// The size goes along because a string_view need not end in a zero byte.
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

PaceControls::PaceControls(QWidget& window, QTimer& timer, Session& session, std::function<void()> reportControls,
                           std::function<void()> repaint)
    : QObject(&window),
      window_(window),
      timer_(timer),
      session_(session),
      reportControls_(std::move(reportControls)),
      repaint_(std::move(repaint)) {
  // The table has to hold all three commands: an action it leaves out stays null, and the lines
  // below use them without a check.
  for (const PaceKey& key : kPaceKeys) {
    // Qt's letter keys are their upper-case characters.
    QAction* action = MakeAction(key.Command, QKeySequence(Qt::ALT | static_cast<Qt::Key>(key.AltLetter)));
    (key.Command == PaceCommand::PauseOrResume ? PauseAction
     : key.Command == PaceCommand::SingleStep  ? StepAction
                                               : SlowMotionAction) = action;
  }
  StepAction->setText(LocalText(RunPace::kStepEntry));
  SlowMotionAction->setText(LocalText(RunPace::kSlowMotionEntry));
  SlowMotionAction->setCheckable(true);
  // Gives the pause entry its first text and starts the timer at once if the pace already says
  // that it runs.
  Show();
}

QAction* PaceControls::MakeAction(PaceCommand command, const QKeySequence& shortcut) {
  auto* action = new QAction(this);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  // An action repeats by default while its key is held, so commands that must not do so have to
  // switch it off.
  action->setAutoRepeat(RunPace::Repeats(command));
  // A checkable entry toggles its own check first; Show sets it from the pace.
  connect(action, &QAction::triggered, this, [this, command] { Apply(command); });
  // A shortcut works only once its action belongs to a widget; on the window it answers even while
  // the menus are closed.
  window_.addAction(action);
  return action;
}

void PaceControls::AddTo(QMenu& menu, QWidget& picture) {
  // Null for an empty menu: the entries are then appended, and no separator is needed.
  QAction* first = menu.actions().value(0);
  menu.insertActions(first, {PauseAction, StepAction, SlowMotionAction});
  if (first != nullptr) menu.insertSeparator(first);
  picture.installEventFilter(this);
}

void PaceControls::Apply(PaceCommand command, bool repeatedByHeldKey) {
  reportControls_();
  if (session_.ApplyPace(command, repeatedByHeldKey)) repaint_();
  // Needed even when nothing was repainted, since a click may have toggled a check that the pace
  // does not share.
  Show();
  // Worded from the pace after the command; an empty text means there is nothing to say.
  const std::string_view news = PaceAnnouncement(command, repeatedByHeldKey, session_.Pace, ProgramLanguage());
  if (!news.empty()) emit Announced(Text(news));
}

bool PaceControls::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // The keypad flag is ignored, so Right on the keypad steps too, while Shift+Space or Ctrl+Right
  // goes on to the picture.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  for (const PicturePaceKey& paceKey : kPicturePaceKeys) {
    if (key->key() != (paceKey.Key == PictureKey::Space ? Qt::Key_Space : Qt::Key_Right)) continue;
    Apply(paceKey.Command, key->isAutoRepeat());
    return true;
  }
  return false;
}

void PaceControls::Show() {
  // Changing the interval restarts a running timer: the next tick comes one
  // whole new interval later.
  const RunPace& pace = session_.Pace;
  if (timer_.interval() != pace.TimerMilliseconds()) timer_.setInterval(pace.TimerMilliseconds());
  // Starting a running timer would restart its interval, so only a change of state touches it.
  if (timer_.isActive() != pace.TimerRuns()) {
    if (pace.TimerRuns()) {
      timer_.start();
    } else {
      timer_.stop();
    }
  }
  // A window's title raises no event of its own.
  const QString title = QString::fromStdString(pace.Title(ProgramLanguage()));
  if (title != window_.windowTitle()) {
    window_.setWindowTitle(title);
    QAccessibleEvent renamed(&window_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  PauseAction->setText(Text(pace.PauseEntry(ProgramLanguage())));
  // Emits toggled at most, not triggered, so this does not lead back into Apply.
  SlowMotionAction->setChecked(pace.SlowMotion());
}
