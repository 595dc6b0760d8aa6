#include "app/widgets/announcer.h"

#include "app/program_language.h"
#include "common/texts.h"

Announcer::Announcer(QWidget& window) : QWidget(&window) {
  setObjectName(QStringLiteral("Announcer"));
  setAccessibleName(LocalText(texts::kNewsName));
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  show();
}

void Announcer::Say(const QString& text) {
  if (notice_ == nullptr) {
    notice_ = new Announcement(this);
    notice_->setObjectName(QStringLiteral("Announcement"));
    notice_->setGeometry(0, 0, 0, 0);
  }
  // Hidden, renamed and shown again: the showing is what is spoken, also
  // when the same text comes twice.
  notice_->hide();
  notice_->setAccessibleName(text);
  notice_->show();
}

QString Announcer::Said() const { return notice_ != nullptr ? notice_->accessibleName() : QString(); }
