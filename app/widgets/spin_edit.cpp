#include "app/widgets/spin_edit.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

#include "app/program_language.h"
#include "common/texts.h"
#include "session/spin_edit_rules.h"

namespace {

// The rules read and write UTF-16, as QString holds it.
std::u16string_view Units(const QString& text) {
  return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

QString FromUnits(const std::u16string& units) { return QString::fromStdU16String(units); }

}  // namespace

TSpinEdit::TSpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minValue_(minValue), maxValue_(maxValue) {
  setWrapping(false);
  setAccelerated(false);
  // The arrows' enabled state and the value a screen reader announces
  // follow the text.
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
    update();
    QAccessibleValueChangeEvent changed(this, Value());
    QAccessible::updateAccessibility(&changed);
    emit TextChanged();
  });
  SetValue(value);
}

int TSpinEdit::Value() const { return SpinEditValue(Units(Text()), minValue_); }

void TSpinEdit::SetValue(int value) { SetText(QString::number(std::clamp(value, minValue_, maxValue_))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text) {
  settingText_ = true;
  lineEdit()->setText(text);
  settingText_ = false;
}

void TSpinEdit::PullIntoRange() {
  const QString pulled = FromUnits(SpinEditTextAfterFocusLoss(Units(Text()), minValue_, maxValue_));
  if (pulled != Text()) SetText(pulled);
}

void TSpinEdit::stepBy(int steps) {
  SetText(FromUnits(SpinEditTextAfterStep(Units(Text()), steps, minValue_, maxValue_)));
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (SpinEditCanStep(Units(Text()), 1, minValue_, maxValue_)) enabled |= StepUpEnabled;
  if (SpinEditCanStep(Units(Text()), -1, minValue_, maxValue_)) enabled |= StepDownEnabled;
  return enabled;
}

QValidator::State TSpinEdit::validate(QString& input, int& /*pos*/) const {
  if (settingText_ || SpinEditTakesText(Units(input))) return QValidator::Acceptable;
  // The line edit keeps its text; the hint stands below the edit.
  QToolTip::showText(mapToGlobal(QPoint(0, height())), LocalText(texts::kSpinEditRefusedHint), lineEdit());
  return QValidator::Invalid;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Switching to another window or opening the edit's context menu keeps the
  // focus here in effect; only a move to another control ends the input.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) PullIntoRange();
}
