#include "app/save_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace {

// The columns as wide as their headings and the entries shown need, the
// name taking what is left over.
void FitColumns(QFileDialog& dialog) {
  auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (list == nullptr) return;
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  // Room for a short heading and the sort arrow beside it: fitted to its
  // contents, a column of empty cells under a heading of four letters
  // (English "Size") comes out a pixel short of it.
  header->setMinimumSectionSize(5 * header->fontMetrics().height());
  for (int column = 1; column < header->count(); ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

}  // namespace

SaveDialogChoice ChooseFileToSave(QWidget* parent, const QString& title, const QString& suggested,
                                  const QStringList& filters, int selected, const QString& suffix) {
  QFileDialog dialog(parent, title, suggested);
  // Qt's own dialog on every desktop, in the window's language (German from
  // Qt's translations).
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setNameFilters(filters);
  if (selected >= 0 && selected < filters.size()) dialog.selectNameFilter(filters[selected]);
  dialog.setDefaultSuffix(suffix);
  FitColumns(dialog);
  dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 440)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {dialog.selectedFiles().constFirst(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}
