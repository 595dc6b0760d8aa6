/*
 * Sets Qt's process-wide application name and desktop file name, the latter from a string macro
 * that the build must define.
 */
#include "app/program_identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#ifndef SPIELFELD_APP_ID
#error "SPIELFELD_APP_ID must be defined"
#endif

void SetProgramIdentity() {
  // Must equal StartupWMClass in data/spielfeld.desktop.in.
  QCoreApplication::setApplicationName(QStringLiteral("Spielfeld"));
  QGuiApplication::setDesktopFileName(QStringLiteral(SPIELFELD_APP_ID));
}
