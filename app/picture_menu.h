#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/widgets/picture_view.h"
#include "canvas/bitmap.h"
#include "output/csv.h"
#include "output/picture_choices.h"
#include "session/lesson_link.h"
#include "session/session.h"

// The context menu of a picture: "Bild kopieren", "Bild speichern…",
// "Messwerte speichern…", "Link kopieren" and "Hilfe". It opens on a right
// click, on the Menu key and on Shift+F10 while the picture has the focus (a
// click gives it the focus). The menu and the dialogs run their own event loops, so the tick
// goes on while they are open; the picture copied or saved is the one of the
// moment the menu opened, and so is the run that "Link kopieren" copies the
// installed page's address of.
class PictureMenu : public QObject {
  Q_OBJECT

 public:
  PictureMenu(PictureView* view, Session& session, SessionPicture picture, const QString& pictureFileName);

  QMenu* Menu() const { return menu_; }
  QAction* CopyAction = nullptr;
  QAction* SavePictureAction = nullptr;
  QAction* SaveCsvAction = nullptr;
  QAction* CopyLinkAction = nullptr;
  QAction* HelpAction = nullptr;

  // The file to save to and the file type chosen (an index into `filters`);
  // an empty path when the user cancels.
  struct Choice {
    QString Path;
    int Filter = 0;
  };
  // Asks for the file to save to, `filters[selected]` chosen at first. Tests
  // put their own in place of the file dialog.
  std::function<Choice(const QString& title, const QString& suggested, const QStringList& filters, int selected,
                       const QString& suffix)>
      ChoosePath;
  // Shows why a save failed; tests put their own in place of the message box.
  std::function<void(const QString& message)> ShowError;
  // Tells the session what the controls show now, before the menu reads it:
  // the link holds the sliders and switches as they are, also when they
  // moved since the last tick.
  std::function<void()> ReportControls;

  // Opens the menu at a point of the picture and returns once it is closed.
  void Open(const QPoint& at);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Copy();
  void SavePicture();
  void SaveMeasurements();
  void CopyLink();
  void Report(const QString& error);
  // The picture when the menu opened; when an entry is triggered otherwise,
  // the picture now.
  const Bitmap* Shown() const { return session_.MenuPicture(picture_); }

  PictureView* view_;
  Session& session_;
  SessionPicture picture_;
  QString pictureFileName_;
  QMenu* menu_;
  // The run's link when the menu opened; none for a run too long to link.
  std::optional<LessonLink> link_;
};
