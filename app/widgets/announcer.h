#pragma once

#include <QString>
#include <QWidget>

// Tells a screen reader a short text at once, wherever the focus is. Qt 6.4
// sends no announcement of its own, and the text of a changed name or
// description does not reach AT-SPI; what a screen reader does speak is a
// notification being shown. So this is a status bar of no size, with one
// notification in it that is shown anew with each text. In a status bar a
// notification is read without its role: "angehalten", not "Benachrichtigung
// angehalten". Nothing shows on the screen.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget& window);

  void Say(const QString& text);
  // The last text said; empty before the first.
  QString Said() const;

 private:
  QWidget* notice_ = nullptr;  // made with the first text
};

// The notification in the announcer, a class of its own for its role.
class Announcement : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};
