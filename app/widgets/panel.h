#pragma once

#include <QFrame>

// A strip of controls with a raised bevel of one pixel. Assistive technology
// sees it as a pane (see accessible_roles.h).
class TPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
  }
};
