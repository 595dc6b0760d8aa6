#include "app/program_identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

void SetProgramIdentity() {
  // Must equal StartupWMClass in data/spielfeld.desktop.
  QCoreApplication::setApplicationName(QStringLiteral("Spielfeld"));
  QGuiApplication::setDesktopFileName(QStringLiteral("spielfeld"));
}
