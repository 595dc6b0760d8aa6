#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <vector>

// A captioned box of radio items laid out in one row. Click is emitted only
// when a different item becomes selected. The selected item is the group's
// one stop for Tab; the arrow keys move between the items.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

  // The selected item, or -1 when none is.
  int ItemIndex() const;
  void SetItemIndex(int index);

  QRadioButton* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  int ItemCount() const { return static_cast<int>(items_.size()); }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ArrangeItems();
  void MoveTabStopToSelection();

  QButtonGroup buttons_;
  std::vector<QRadioButton*> items_;
};
