#include "app/lesson_link_window.h"

#include <QSignalBlocker>

#include "app/globals.h"
#include "app/pace_controls.h"
#include "app/widgets/picture_view.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/spin_edit.h"
#include "app/widgets/track_bar.h"

void OpenLinkInWindow(TSpielfeldForm& form, const LessonLink& link) {
  // Paused first, through the window's pace, so that the timer stops and
  // the title says so.
  if (!form.Pace->Pace().Paused()) form.Pace->Apply(PaceCommand::PauseOrResume);
  OpenLink(ProgramSession, link);

  // The controls as the session has them now; set quietly, since none of
  // them is a teacher's move to announce or to act on.
  const SessionSettings& settings = ProgramSession.Settings;
  for (const auto& [bar, level] :
       {std::pair{form.GravitationTrackBar, settings.GravityLevel}, {form.ReibungTrackBar, settings.FrictionLevel}}) {
    const QSignalBlocker quiet(bar);
    bar->setValue(level);
  }
  for (const auto& [box, on] :
       {std::pair{form.ReibungsrechteckCheckBox, settings.ZoneSwitch}, {form.VorgabeCheckBox, settings.GivenStart}}) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  }
  TSpinEdit* const edits[] = {form.XposSpinEdit, form.YposSpinEdit, form.VxSpinEdit, form.VySpinEdit};
  for (std::size_t i = 0; i < std::size(edits); ++i) {
    TSpinEdit* edit = edits[i];
    const QSignalBlocker quiet(edit);
    edit->SetText(QString::fromStdU16String(settings.StartTexts[i]));
  }
  {
    const QSignalBlocker quiet(form.DiagrammRadioGroup);
    form.DiagrammRadioGroup->SetItemIndex(settings.PlottedItem);
  }
  form.SpielfeldImage->RepaintMarked();
  form.DiagrammImage->RepaintMarked();
}
