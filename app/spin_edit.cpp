#include "app/spin_edit.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

#include "app/whole_number.h"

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
  });
  SetValue(value);
}

int TSpinEdit::Value() const {
  const WholeNumberText read = ReadWholeNumber(Text());
  return read.kind == WholeNumberText::Kind::Fits ? read.value : minValue_;
}

void TSpinEdit::SetValue(int value) { SetText(QString::number(Clamp(value))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

void TSpinEdit::PullIntoRange() {
  const WholeNumberText read = ReadWholeNumber(Text());
  switch (read.kind) {
    case WholeNumberText::Kind::NotANumber:
      return;
    case WholeNumberText::Kind::TooLarge:
      SetValue(maxValue_);
      return;
    case WholeNumberText::Kind::TooSmall:
      SetValue(minValue_);
      return;
    case WholeNumberText::Kind::Fits:
      // A number already in range keeps its spelling (blanks, a plus sign).
      if (Clamp(read.value) != read.value) SetValue(read.value);
      return;
  }
}

void TSpinEdit::stepBy(int steps) {
  SetValue(Clamp(static_cast<long long>(Value()) + steps));
  lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  // Enabled wherever a step changes what is shown, which includes pulling an
  // out-of-range number back to the nearer bound.
  const long long value = Value();
  StepEnabled enabled = StepNone;
  if (Clamp(value + 1) != value) enabled |= StepUpEnabled;
  if (Clamp(value - 1) != value) enabled |= StepDownEnabled;
  return enabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Switching to another window or opening the edit's context menu keeps the
  // focus here in effect; only a move to another control ends the input.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) PullIntoRange();
}

int TSpinEdit::Clamp(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, minValue_, maxValue_));
}
