#include "app/start_zoom.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void ZoomAtStart(int percent) {
  if (percent == 100) return;
  // Qt's own scale factor for the whole program: every window, dialog and
  // tooltip grows alike, and the screen outputs already honour it. The
  // program starts no other program that would inherit it.
  bool given = false;
  const double outside = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
  const double factor = (given && outside > 0 ? outside : 1.0) * percent / 100.0;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
}
