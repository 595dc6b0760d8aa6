#include "app/picture_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>

#include "app/help_window.h"
#include "app/picture_export.h"
#include "app/save_dialog.h"
#include "app/window_font.h"
#include "common/layout.h"

namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The file types of "Messwerte speichern…", in the order of kCsvForms.
const QStringList& CsvFilters() {
  static const QStringList filters = [] {
    QStringList f;
    for (const CsvFormRules& rules : kCsvForms) {
      f << (rules.Form == CsvForm::Spreadsheet ? QStringLiteral("CSV mit Semikolon und Dezimalkomma (*.csv)")
                                               : QStringLiteral("CSV mit Komma und Dezimalpunkt (*.csv)"));
    }
    return f;
  }();
  return filters;
}

int IndexOf(CsvForm form) {
  for (int i = 0; i < static_cast<int>(std::size(kCsvForms)); ++i) {
    if (kCsvForms[i].Form == form) return i;
  }
  return 0;
}

bool IsMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

PictureMenu::PictureMenu(PictureView* view, const RunRecording& recording, const QString& pictureFileName)
    : QObject(view), view_(view), recording_(recording), pictureFileName_(pictureFileName), menu_(new QMenu(view)) {
  // A popup is a window of its own and would not take the window's font.
  menu_->setFont(WindowFont());
  CopyAction = menu_->addAction(Text(layout::kCopyPicture), this, &PictureMenu::Copy);
  SavePictureAction = menu_->addAction(Text(layout::kSavePicture), this, &PictureMenu::SavePicture);
  SaveCsvAction = menu_->addAction(Text(layout::kSaveMeasurements), this, &PictureMenu::SaveMeasurements);
  menu_->addSeparator();
  HelpAction = menu_->addAction(QStringLiteral("Hilfe"), view, [view] { ShowHelp(view->window()); });
  HelpAction->setShortcut(QKeySequence::HelpContents);

  QWidget* window = view->window();
  ChoosePath = [window](const QString& title, const QString& suggested, const QStringList& filters, int selected,
                        const QString& suffix) {
    const SaveDialogChoice choice = ChooseFileToSave(window, title, suggested, filters, selected, suffix);
    return Choice{choice.Path, choice.Filter};
  };
  ShowError = [window](const QString& message) {
    QMessageBox::warning(window, QStringLiteral("Speichern fehlgeschlagen"), message);
  };

  // Clicks give the picture the focus, for the keys; Tab still passes it by.
  view->setFocusPolicy(Qt::ClickFocus);
  view->setContextMenuPolicy(Qt::DefaultContextMenu);
  view->installEventFilter(this);
}

void PictureMenu::Open(const QPoint& at) {
  // A picture without a bitmap yet shows only the window's background.
  const ::Bitmap* bitmap = view_->Picture().Bitmap();
  shown_.reset();
  if (bitmap != nullptr) shown_ = *bitmap;
  CopyAction->setEnabled(shown_.has_value());
  SavePictureAction->setEnabled(shown_.has_value());
  // The entries run, dialog and all, before exec returns.
  menu_->exec(view_->mapToGlobal(at));
  shown_.reset();
}

const Bitmap* PictureMenu::Shown() const { return shown_ ? &*shown_ : view_->Picture().Bitmap(); }

CsvForm PictureMenu::DefaultCsvForm() {
  const QString mark = QLocale::system().decimalPoint();
  return CsvFormForDecimalMark(mark.isEmpty() ? U'.' : static_cast<char32_t>(mark.at(0).unicode()));
}

bool PictureMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return false;
  if (event->type() == QEvent::ContextMenu) {
    auto* request = static_cast<QContextMenuEvent*>(event);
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

void PictureMenu::SavePicture() {
  const Bitmap* shown = Shown();
  if (shown == nullptr) return;
  // Kept, since the run goes on while the dialog is open.
  const Bitmap picture = *shown;
  const Choice choice = ChoosePath(QStringLiteral("Bild speichern"), pictureFileName_,
                                   {QStringLiteral("PNG-Bilder (*.png)")}, 0, QStringLiteral("png"));
  if (!choice.Path.isEmpty()) Report(SavePng(picture, choice.Path, view_->window()));
}

void PictureMenu::SaveMeasurements() {
  const Choice choice = ChoosePath(QStringLiteral("Messwerte speichern"), Text(layout::kMeasurementsFile), CsvFilters(),
                                   IndexOf(DefaultCsvForm()), QStringLiteral("csv"));
  if (choice.Path.isEmpty()) return;
  const int filter = choice.Filter >= 0 && choice.Filter < static_cast<int>(std::size(kCsvForms)) ? choice.Filter : 0;
  Report(SaveCsv(recording_, choice.Path, kCsvForms[filter].Form, view_->window()));
}

void PictureMenu::Report(const QString& error) {
  if (!error.isEmpty()) ShowError(error);
}
