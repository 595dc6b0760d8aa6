/*
 * Runs a picture's context menu from the opening event to the saved file or the clipboard. Open
 * brings the session up to date, has it hold the picture, enables the entries that have something
 * to work on, and blocks in exec until the menu closes. The entries' handlers run inside that
 * call, fetch the picture through Shown and pass it to the export functions. Save errors return as
 * texts and reach ShowError through Report.
 */
#include "app/picture_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "app/help_window.h"
#include "app/picture_export.h"
#include "app/program_language.h"
#include "app/save_dialog.h"
#include "app/window_font.h"
#include "common/layout.h"
#include "common/texts.h"
#include "output/readout.h"

namespace {

// The file types of "Messwerte speichern…", in the order of kCsvForms.
QStringList CsvFilters() {
  // An entry's position here is its index in kCsvForms, which SaveMeasurements relies on to turn
  // the chosen filter back into a form.
  QStringList filters;
  for (const CsvFormRules& rules : kCsvForms) {
    filters << LocalText(rules.Form == CsvForm::Spreadsheet ? texts::kSpreadsheetCsvFilter : texts::kPlainCsvFilter);
  }
  return filters;
}

// A form the table does not hold falls back to the first entry.
int IndexOf(CsvForm form) {
  for (int i = 0; i < static_cast<int>(std::size(kCsvForms)); ++i) {
    if (kCsvForms[i].Form == form) return i;
  }
  return 0;
}

bool IsMenuKey(const QKeyEvent& key) {
  // F10 counts with Shift alone, so Ctrl+Shift+F10 is left to others; the Menu key counts with any
  // modifiers.
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

PictureMenu::PictureMenu(PictureView* view, Session& session, SessionPicture picture, const QString& pictureFileName)
    : QObject(view),
      view_(view),
      session_(session),
      picture_(picture),
      pictureFileName_(pictureFileName),
      menu_(new QMenu(view)) {
  // A popup is a window of its own and would not take the window's font.
  menu_->setFont(WindowFont());
  CopyAction = menu_->addAction(LocalText(layout::kCopyPicture), this, &PictureMenu::Copy);
  SavePictureAction = menu_->addAction(LocalText(layout::kSavePicture), this, &PictureMenu::SavePicture);
  SaveCsvAction = menu_->addAction(LocalText(layout::kSaveMeasurements), this, &PictureMenu::SaveMeasurements);
  CopyLinkAction = menu_->addAction(LocalText(texts::kCopyLink), this, &PictureMenu::CopyLink);
  menu_->addSeparator();
  HelpAction = menu_->addAction(LocalText(texts::kHelp), view, [view] { ShowHelp(view->window()); });
  HelpAction->setShortcut(QKeySequence::HelpContents);

  // Looked up once and kept by both callbacks below, so the view must already sit in its final
  // window when the menu is built.
  QWidget* window = view->window();
  ChoosePath = [window](const QString& title, const QString& suggested, const QStringList& filters, int selected,
                        const QString& suffix) {
    const SaveDialogChoice choice = ChooseFileToSave(window, title, suggested, filters, selected, suffix);
    return Choice{choice.Path, choice.Filter};
  };
  ShowError = [window](const QString& message) {
    QMessageBox::warning(window, QStringLiteral("Speichern fehlgeschlagen"), message);
  };

  // Clicks and Tab give the picture the focus, for its keys.
  view->setFocusPolicy(Qt::StrongFocus);
  view->setContextMenuPolicy(Qt::DefaultContextMenu);
  // The filter sees the view's events before the view does, so Open can take them over.
  view->installEventFilter(this);
}

void PictureMenu::Open(const QPoint& at) {
  // A picture without a bitmap yet shows only the window's background.
  view_->Picture();
  // Comes before OpenMenu and LinkOf, which would otherwise work with control values from the last
  // tick.
  if (ReportControls) ReportControls();
  session_.OpenMenu(picture_);
  link_ = LinkOf(session_);
  CopyLinkAction->setEnabled(link_.has_value());
  CopyAction->setEnabled(Shown() != nullptr);
  SavePictureAction->setEnabled(Shown() != nullptr);
  // The entries run, dialog and all, before exec returns.
  menu_->exec(view_->mapToGlobal(at));
  // Must wait for exec to return, since Copy and SavePicture ask the session for the menu's
  // picture while it runs.
  session_.CloseMenu();
}

bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return false;
  if (event->type() == QEvent::ContextMenu) {
    auto* request = static_cast<QContextMenuEvent*>(event);
    // A request from the keyboard has no meaningful mouse position, so the menu opens at the
    // picture's centre.
    Open(request->reason() == QContextMenuEvent::Mouse ? request->pos() : view_->rect().center());
    return true;
  }
  if (event->type() == QEvent::KeyPress && IsMenuKey(*static_cast<QKeyEvent*>(event))) {
    Open(view_->rect().center());
    return true;
  }
  return false;
}

void PictureMenu::Copy() {
  if (const Bitmap* shown = Shown()) QGuiApplication::clipboard()->setImage(ImageOf(*shown));
}

void PictureMenu::CopyLink() {
  // Triggered without the menu (a test), the run now.
  if (!menu_->isVisible() && ReportControls) ReportControls();
  const std::optional<LessonLink> link = menu_->isVisible() ? link_ : LinkOf(session_);
  // Without a link the clipboard keeps what it held.
  if (link) QGuiApplication::clipboard()->setText(QString::fromStdString(LinkAddress(kInstalledPageAddress, *link)));
}

void PictureMenu::SavePicture() {
  const Bitmap* shown = Shown();
  if (shown == nullptr) return;
  // Kept, since the run goes on while the dialog is open.
  const Bitmap picture = *shown;
  // Read before the dialog like the picture, so that an annotation fits the pixels it is drawn
  // around and not a later state of the run.
  const std::optional<DiagramCurve> curve = session_.MenuCurve(picture_);
  const std::vector<PictureChoice> choices = PictureChoices(curve.has_value());
  QStringList filters;
  // Filters and choices share one order; the index the dialog returns is used on choices below.
  for (const PictureChoice& c : choices)
    filters << QString::fromStdString(PictureChoiceCaption(c, ProgramLanguage())) + QStringLiteral(" (*.png)");
  const Choice choice =
      ChoosePath(LocalText(texts::kSavePictureTitle), pictureFileName_, filters, 0, QStringLiteral("png"));
  if (choice.Path.isEmpty()) return;
  // The dialog can return -1 when its filter is not in the list. With four choices, -1 and 4 both
  // give the default choice, while 3 gives the last one.
  const bool known = choice.Filter >= 0 && choice.Filter < static_cast<int>(choices.size());
  const PictureChoice chosen = known ? choices[static_cast<std::size_t>(choice.Filter)] : PictureChoice{};
  Report(SavePng(SavedPicture(picture, chosen, curve), choice.Path, view_->window()));
}

void PictureMenu::SaveMeasurements() {
  // Unlike the picture, the recording is not copied first: it is read once the dialog has closed,
  // so ticks that ran meanwhile are in the file.
  const Choice choice = ChoosePath(LocalText(texts::kSaveMeasurementsTitle), LocalText(layout::kMeasurementsFile),
                                   CsvFilters(), IndexOf(session_.OfferedCsvForm), QStringLiteral("csv"));
  if (choice.Path.isEmpty()) return;
  // An index outside the table, such as -1, saves in the table's first form.
  const int filter = choice.Filter >= 0 && choice.Filter < static_cast<int>(std::size(kCsvForms)) ? choice.Filter : 0;
  Report(SaveCsv(session_.Run.Recording, choice.Path, kCsvForms[filter].Form, view_->window()));
}

void PictureMenu::Report(const QString& error) {
  if (!error.isEmpty()) ShowError(error);
}
