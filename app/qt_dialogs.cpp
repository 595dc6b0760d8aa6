#include "app/qt_dialogs.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

void UseQtTexts(Language language) {
  static QPointer<QTranslator> installed;
  if (language == Language::English) {
    // Qt's own texts are English; only the locale would say otherwise.
    if (!installed.isNull()) QCoreApplication::removeTranslator(installed);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return;
  }
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  if (installed.isNull()) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qtbase holds the file dialog's and the message box's texts.
    if (!translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete translator;
      return;
    }
    installed = translator;
  }
  QCoreApplication::installTranslator(installed);
}

void KeepNoDialogSettings() {
  // A path under a file cannot become a folder: QSettings finds nothing to
  // read there and gives up writing before it creates anything, even for
  // root.
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  }
}
