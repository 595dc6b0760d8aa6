#include "app/caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

// Below this the text would be harder to read than a clipped one.
constexpr int kNarrowestStretch = 60;

int TextWidth(const QFontMetrics& metrics, const QString& text) {
  // The advance, or the ink where a glyph reaches beyond it.
  return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

std::optional<CaptionRoom> MeasureButton(const QAbstractButton& button) {
  if (button.text().isEmpty()) return std::nullopt;
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button) != nullptr) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button) != nullptr) contents = QStyle::SE_RadioButtonContents;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  return CaptionRoom{TextWidth(button.fontMetrics(), button.text()), room.width()};
}

std::optional<CaptionRoom> MeasureGroupBox(const QGroupBox& box) {
  if (box.title().isEmpty()) return std::nullopt;
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  // The title is drawn into the label's rectangle and clipped at the box's
  // right edge.
  const int needed = std::max(label.right() + 1, label.left() + TextWidth(box.fontMetrics(), box.title()));
  return CaptionRoom{needed, box.width()};
}

std::optional<CaptionRoom> MeasureLabel(const QLabel& label) {
  if (label.text().isEmpty()) return std::nullopt;
  return CaptionRoom{TextWidth(label.fontMetrics(), label.text()), label.contentsRect().width()};
}

void Condense(QWidget& control) {
  std::optional<CaptionRoom> room = MeasureCaption(control);
  if (!room || room->Fits() || room->needed <= 0) return;
  QFont font = control.font();
  // Glyph widths do not scale exactly with the stretch, so narrow step by
  // step from the estimate.
  for (int stretch = std::min(99, 100 * room->available / room->needed); stretch >= kNarrowestStretch; --stretch) {
    font.setStretch(stretch);
    control.setFont(font);
    room = MeasureCaption(control);
    if (room && room->Fits()) return;
  }
}

}  // namespace

std::optional<CaptionRoom> MeasureCaption(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return MeasureButton(*button);
  if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return MeasureGroupBox(*box);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return MeasureLabel(*label);
  return std::nullopt;
}

void CondenseCaptionsToFit(QWidget& window) {
  // A group box hands its font on to what it holds; those keep the
  // unstretched one, set explicitly so that it is not inherited.
  for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
    QFont unstretched = box->font();
    Condense(*box);
    if (box->font() == unstretched) continue;
    unstretched.setStretch(QFont::Unstretched);
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setFont(unstretched);
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) Condense(*button);
}
