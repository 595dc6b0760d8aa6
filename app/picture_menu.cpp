#include "app/picture_menu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "app/picture_export.h"
#include "app/window_font.h"
#include "common/layout.h"

namespace {

QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString ChooseWithDialog(QWidget* parent, const QString& title, const QString& suggested, const QString& filter,
                         const QString& suffix) {
  QFileDialog dialog(parent, title, suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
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

  QWidget* window = view->window();
  ChoosePath = [window](const QString& title, const QString& suggested, const QString& filter, const QString& suffix) {
    return ChooseWithDialog(window, title, suggested, filter, suffix);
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
  const bool hasPicture = view_->Picture().HasBitmap();
  CopyAction->setEnabled(hasPicture);
  SavePictureAction->setEnabled(hasPicture);
  menu_->exec(view_->mapToGlobal(at));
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
  if (const Bitmap* bitmap = view_->Picture().Bitmap()) QGuiApplication::clipboard()->setImage(ImageOf(*bitmap));
}

void PictureMenu::SavePicture() {
  const QString path = ChoosePath(QStringLiteral("Bild speichern"), pictureFileName_,
                                  QStringLiteral("PNG-Bilder (*.png)"), QStringLiteral("png"));
  // The picture as it is once the dialog has closed: the run went on meanwhile.
  const Bitmap* bitmap = view_->Picture().Bitmap();
  if (!path.isEmpty() && bitmap != nullptr) Report(SavePng(*bitmap, path));
}

void PictureMenu::SaveMeasurements() {
  const QString path = ChoosePath(QStringLiteral("Messwerte speichern"), Text(layout::kMeasurementsFile),
                                  QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"));
  if (!path.isEmpty()) Report(SaveCsv(recording_, path));
}

void PictureMenu::Report(const QString& error) {
  if (!error.isEmpty()) ShowError(error);
}
