#pragma once

#include <QPushButton>
#include <QString>

// A push button that Return and Enter click while it has the focus, as Space
// does, also outside a dialog.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
