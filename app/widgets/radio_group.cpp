#include "app/widgets/radio_group.h"

#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "common/layout.h"

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  buttons_.setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_.addButton(button, i);
    items_.push_back(button);
  }
  // idToggled fires for the newly checked item only when its state really
  // changes, so a click on the selected item raises nothing.
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) return;
    MoveTabStopToSelection();
    emit Click();
  });
  ArrangeItems();
  MoveTabStopToSelection();
}

int TRadioGroup::ItemIndex() const { return buttons_.checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < ItemCount()) {
    Item(index)->setChecked(true);
    return;
  }
  if (QAbstractButton* checked = buttons_.checkedButton()) {
    buttons_.setExclusive(false);
    checked->setChecked(false);
    buttons_.setExclusive(true);
  }
  MoveTabStopToSelection();
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
  if (items_.empty()) return;
  // Equal columns across the frame's inside, all in one row.
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
  const int left = inside.left() + layout::kLook.ItemIndent;
  const int columnWidth = std::max(1, (inside.right() + 1 - left) / ItemCount());
  for (int i = 0; i < ItemCount(); ++i) {
    Item(i)->setGeometry(left + i * columnWidth, inside.top(), columnWidth, inside.height());
  }
}

void TRadioGroup::MoveTabStopToSelection() {
  // Qt leaves the stop on whichever item had the focus last, the first item
  // at the start. With nothing selected the first item stays reachable.
  const int stop = std::max(0, ItemIndex());
  for (int i = 0; i < ItemCount(); ++i) {
    const Qt::FocusPolicy policy = Item(i)->focusPolicy();
    Item(i)->setFocusPolicy(i == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                      : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}
