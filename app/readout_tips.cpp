/*
 * Supplies the explanatory texts for pictures and sliders. For the pictures an event filter
 * answers each tooltip request with a text worked out for the point under the mouse, while a
 * slider's text is set in advance and replaced whenever its value changes.
 */
#include "app/readout_tips.h"

#include <QHelpEvent>
#include <QString>
#include <QToolTip>
#include <string>

#include "app/program_language.h"
#include "app/widgets/picture_view.h"
#include "app/widgets/track_bar.h"
#include "output/readout.h"
#include "run/run_state.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

void Describe(TTrackBar* slider, std::string (*meaning)(int, Language)) {
  const auto update = [slider, meaning](int level) {
    const QString text = Text(meaning(level, ProgramLanguage()));
    slider->setToolTip(text);
    slider->setAccessibleDescription(text);
  };
  // valueChanged comes only with a change, so the starting level needs this call.
  update(slider->Position());
  QObject::connect(slider, &QSlider::valueChanged, slider, update);
}

}  // namespace

// The run is held by reference and read at each tooltip, so it must outlive this object, which the
// field owns.
PictureToolTips::PictureToolTips(PictureView* field, PictureView* diagram, const RunState& run,
                                 std::function<std::optional<Quantity>()> plotted)
    : QObject(field), field_(field), diagram_(diagram), run_(run), plotted_(std::move(plotted)) {
  field_->installEventFilter(this);
  diagram_->installEventFilter(this);
}

bool PictureToolTips::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip || (watched != field_ && watched != diagram_)) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const QPoint at = help->pos();
  QString text;
  if (watched == field_) {
    text = Text(FieldPointText(at.x(), at.y(), ProgramLanguage()));
  } else if (const auto reading = ReadDiagramColumn(run_, at.x(), plotted_())) {
    text = Text(DiagramReadingText(*reading, ProgramLanguage()));
  }
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched));
  }
  // The event ends here even without a text, so the picture's own tooltip handling does not run.
  return true;
}

void DescribeLevels(TTrackBar* gravitation, TTrackBar* reibung) {
  Describe(gravitation, GravityLevelText);
  Describe(reibung, FrictionLevelText);
}
