#pragma once

#include <QAbstractSpinBox>
#include <QString>

// An edit field with up and down arrows for a whole number in MinValue ..
// MaxValue. A key or a paste that would leave a text that can no longer
// become a whole number is refused, with a tooltip that says why; the range
// is enforced only when the focus leaves the edit and when stepping.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  // Under these names Qt's accessibility exposes the number as the value.
  Q_PROPERTY(int value READ Value WRITE SetValue)
  Q_PROPERTY(int minimum READ MinValue CONSTANT)
  Q_PROPERTY(int maximum READ MaxValue CONSTANT)

 public:
  TSpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

  int MinValue() const { return minValue_; }
  int MaxValue() const { return maxValue_; }

  // The text as a whole number, unclamped; MinValue when the text is not a
  // whole number or does not fit an int. The text is left as it is.
  int Value() const;
  // Shows the value pulled into the range.
  void SetValue(int value);

  QString Text() const;
  // Replaces the text without any check.
  void SetText(const QString& text);

  // A typed whole number beyond the range becomes the nearest bound; a text
  // that is no whole number becomes the minimum.
  void PullIntoRange();

  void stepBy(int steps) override;

 signals:
  // Whenever the text changes, typed or set.
  void TextChanged();

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int minValue_;
  int maxValue_;
  bool settingText_ = false;  // the line edit validates what SetText puts in too
};
