#include "app/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include "app/program_language.h"
#include "common/texts.h"

namespace {

constexpr const char* kTitles[] = {"## Using the program", "## For teachers"};

QString ReadmeText() {
  QFile readme(QStringLiteral(":/help/README.md"));
  if (!readme.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(readme.readAll());
}

}  // namespace

QString HelpSections(const QString& markdown) {
  QStringList kept;
  bool keeping = false;
  for (const QString& line : markdown.split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("## "))) {
      keeping = false;
      for (const char* title : kTitles) keeping |= line.startsWith(QLatin1String(title));
    }
    if (keeping) kept << line;
  }
  return kept.join(QLatin1Char('\n'));
}

void ShowHelp(QWidget* parent) {
  static QPointer<QTextBrowser> shown;
  if (shown.isNull()) {
    auto* browser = new QTextBrowser(parent);
    shown = browser;
    shown->setWindowFlag(Qt::Window);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setObjectName(QStringLiteral("HelpWindow"));
    shown->setWindowTitle(LocalText(texts::kHelpTitle));
    shown->setOpenExternalLinks(true);
    // Closed as it was opened, from the keyboard.
    new QShortcut(QKeySequence::Cancel, browser, browser, &QWidget::close);
    shown->document()->setDocumentMargin(12);
    shown->setMarkdown(HelpSections(ReadmeText()));
    QSize size(720, 640);
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
      size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    }
    shown->resize(size);
  }
  shown->show();
  shown->raise();
  shown->activateWindow();
}
