#pragma once

#include <QString>
#include <QStringList>

class QWidget;

struct SaveDialogChoice {
  QString Path;    // empty: cancelled
  int Filter = 0;  // the file type chosen, an index into the filters
};

// The toolkit's save dialog, its file list's columns wide enough for their
// German headings and for the names and dates in them.
SaveDialogChoice ChooseFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                                  const QStringList& filters, int selected, const QString& suffix);
