#include "app/start_zoom.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

void ZoomAtStart(int percent) {
  if (percent == 100) return;
  // Qt's own scale factor for the whole program: every window, dialog and
  // tooltip grows alike, and the screen outputs already honour it. The
  // program starts no other program that would inherit it.
  const double factor = QtScaleFactorAtStart() * percent / 100.0;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 17));
}

double QtScaleFactorAtStart() {
  bool given = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
  return given && factor > 0 ? factor : 1.0;
}
