/*
 * Supplies the pictures with descriptions and sends key presses and slider moves to the announcer
 * as text. The descriptions are functions, so each request reads the run, the plotted quantity and
 * the language of that moment. The object keeps references only, so the run, pace and announcer
 * must outlive its use of them.
 */
#include "app/spoken_run.h"

#include <QKeyEvent>
#include <QString>
#include <string>
#include <utility>

#include "app/program_language.h"
#include "app/widgets/announcer.h"
#include "app/widgets/picture_view.h"
#include "app/widgets/track_bar.h"
#include "output/screen_reader_texts.h"
#include "run/run_pace.h"
#include "run/run_state.h"

SpokenRun::SpokenRun(PictureView& field, PictureView& diagram, const RunState& run, const RunPace& pace,
                     std::function<std::optional<Quantity>()> plotted, Announcer& announcer)
    : QObject(&field),
      field_(field),
      diagram_(diagram),
      run_(run),
      plotted_(std::move(plotted)),
      announcer_(announcer) {
  // The lambda refers to the caller's run and pace, not to the parameters, so it stays valid after
  // the constructor returns.
  field_.SetDescription(
      [&run, &pace] { return QString::fromStdString(FieldDescription(run, pace, ProgramLanguage())); });
  diagram_.SetDescription(
      [this] { return QString::fromStdString(DiagramDescription(run_, plotted_(), ProgramLanguage())); });
  field_.installEventFilter(this);
  diagram_.installEventFilter(this);
}

void SpokenRun::AnnounceLevels(TTrackBar& slider, std::string (*meaning)(int, Language)) {
  connect(&slider, &QSlider::valueChanged, this,
          [this, meaning](int level) { announcer_.Say(QString::fromStdString(meaning(level, ProgramLanguage()))); });
}

bool SpokenRun::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Enter on the number pad carries KeypadModifier and still counts; Shift+Return goes on to the
  // picture.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const std::string now =
      watched == &field_ ? FieldNowText(run_, ProgramLanguage()) : DiagramNowText(run_, plotted_(), ProgramLanguage());
  announcer_.Say(QString::fromStdString(now));
  return true;
}
