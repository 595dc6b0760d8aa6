#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "app/widgets/picture_view.h"
#include "run/recording.h"

// The context menu of a picture: "Bild kopieren", "Bild speichern…" and
// "Messwerte speichern…". It opens on a right click, on the Menu key and on
// Shift+F10 while the picture has the focus (a click gives it the focus).
// The menu and the dialogs run their own event loops, so the tick goes on
// while they are open.
class PictureMenu : public QObject {
  Q_OBJECT

 public:
  PictureMenu(PictureView* view, const RunRecording& recording, const QString& pictureFileName);

  QMenu* Menu() const { return menu_; }
  QAction* CopyAction = nullptr;
  QAction* SavePictureAction = nullptr;
  QAction* SaveCsvAction = nullptr;

  // Asks for the file to save to; empty when the user cancels. Tests put
  // their own in place of the file dialog.
  std::function<QString(const QString& title, const QString& suggested, const QString& filter, const QString& suffix)>
      ChoosePath;
  // Shows why a save failed; tests put their own in place of the message box.
  std::function<void(const QString& message)> ShowError;

  // Opens the menu at a point of the picture and returns once it is closed.
  void Open(const QPoint& at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Copy();
  void SavePicture();
  void SaveMeasurements();
  void Report(const QString& error);

  PictureView* view_;
  const RunRecording& recording_;
  QString pictureFileName_;
  QMenu* menu_;
};
