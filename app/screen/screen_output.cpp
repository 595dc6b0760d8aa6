/*
 * Chooses the output by Qt's platform name and falls back to Qt's painting on other platforms or
 * when the X11 or Wayland factory returns null.
 */
#include "app/screen/screen_output.h"

#include <QGuiApplication>

#include "app/screen/qt_paint_output.h"
#include "app/screen/wayland_output.h"
#include "app/screen/x11_output.h"

std::unique_ptr<ScreenOutput> MakeScreenOutput(QWidget& view, const Picture& picture) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) {
    if (auto output = X11Output::For(view, picture)) return output;
  } else if (platform == QLatin1String("wayland")) {
    if (auto output = WaylandOutput::For(view, picture)) return output;
  }
  return std::make_unique<QtPaintOutput>(view);
}
