#include "app/window_font.h"

#include "common/layout.h"

namespace {
constexpr const char* kFamily = "MS Sans Serif";
}  // namespace

QStringList WindowFontStandIns() {
  // Liberation Sans has the metrics of the fonts the layout was drawn with;
  // DejaVu Sans is wider, and the captions are condensed to fit it.
  return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

QFont WindowFont() {
  static const bool substituted = [] {
    QFont::insertSubstitutions(QString::fromLatin1(kFamily), WindowFontStandIns());
    return true;
  }();
  (void)substituted;

  QFont font(QString::fromLatin1(kFamily));
  font.setPixelSize(layout::kLook.FontPixels);
  font.setStyleHint(QFont::SansSerif);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}
