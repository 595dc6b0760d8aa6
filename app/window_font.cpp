#include "app/window_font.h"

#include <QStringList>

namespace {
constexpr const char* kFamily = "MS Sans Serif";
}  // namespace

QFont WindowFont() {
  static const bool substituted = [] {
    QFont::insertSubstitutions(QString::fromLatin1(kFamily),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    return true;
  }();
  (void)substituted;

  QFont font(QString::fromLatin1(kFamily));
  font.setPixelSize(11);
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}
